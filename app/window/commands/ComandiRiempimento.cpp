#include "window/commands/ComandiRiempimento.h"

#include "dictionaries/Punteggi.h"
#include "dictionaries/TestiDizionari.h"
#include "fill/Lettere.h"
#include "fill/MotivoBlocco.h"
#include "fill/Spazio.h"
#include "fill/Valutazione.h"
#include "grid/Cursore.h"
#include "window/Contesto.h"
#include "window/Interruttore.h"
#include "window/commands/ComandiModifica.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/DialogoStile.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>

#include <bit>
#include <chrono>
#include <cmath>

namespace selvra {

namespace {

const QString titoloRiempimento = QStringLiteral("Riempimento Automatico");

QString elenco(const std::vector<std::string>& nomi) {
    QStringList l;
    for (const auto& n : nomi)
        l << QString::fromStdString(n);
    return l.join(QStringLiteral(", "));
}

} // namespace

ComandiRiempimento::ComandiRiempimento(Contesto& contesto, ComandiModifica& modifica)
    : c_(contesto), modifica_(modifica), qualita_(Punteggi::qualitaPredefinita),
      liste_(contesto, [this] { paroleRiempimento(); }) {
    lettereInSfondo =
        std::make_unique<LettereInSfondo>([this](std::shared_ptr<const LettereInSfondo::Vista> v) {
            QMetaObject::invokeMethod(
                this, [this, v = std::move(v)]() mutable { lettereArrivate(std::move(v)); },
                Qt::QueuedConnection);
        });
}

ComandiRiempimento::~ComandiRiempimento() {
    // The engine's threads end before anything they answer to goes.
    fermaRiempimento_ = true;
    if (threadRiempimento_.joinable()) threadRiempimento_.join();
    lettereInSfondo.reset();
}

void ComandiRiempimento::costruisci(QMenu* visualizza, QMenu* strumenti) {
    visualizza->addSeparator();
    MostraLettere = voceMenu(visualizza, "MostraLettere", QStringLiteral("Mostra Lettere Possibili"));
    MostraLettere->setCheckable(true);
    MostraLettere->setChecked(true);
    connect(MostraLettere, &QAction::triggered, this, &ComandiRiempimento::MostraLettere_Click);

    strumenti->addSeparator();
    QAction* AccettaObbligate =
        voceMenu(strumenti, "AccettaObbligate", QStringLiteral("Accetta Lettere Obbligate"));
    QAction* Riempimento = voceMenu(strumenti, "Riempimento", QStringLiteral("Riempimento Automatico"));
    QAction* RiempiZona = voceMenu(strumenti, "RiempiZona", QStringLiteral("Riempi Zona"));
    QAction* Libero = voceMenu(strumenti, "SchemaLibero", QStringLiteral("Schema Libero..."));
    AltroRiempimento = voceMenu(strumenti, "AltroRiempimento", QStringLiteral("Altro Riempimento"));
    AltroRiempimento->setEnabled(false);
    connect(Libero, &QAction::triggered, this, &ComandiRiempimento::SchemaLibero_Click);
    connect(AccettaObbligate, &QAction::triggered, this, &ComandiRiempimento::AccettaObbligate_Click);
    connect(Riempimento, &QAction::triggered, this, &ComandiRiempimento::Riempimento_Click);
    connect(RiempiZona, &QAction::triggered, this, &ComandiRiempimento::RiempiZona_Click);
    connect(AltroRiempimento, &QAction::triggered, this, &ComandiRiempimento::AltroRiempimento_Click);

    QMenu* Sigle = strumenti->addMenu(QStringLiteral("Sigle Libere"));
    Sigle->setObjectName(QStringLiteral("Sigle"));
    auto* gruppoSigle = new QActionGroup(Sigle);
    for (const auto& [valore, testo] :
         {std::pair{0, "Nessuna"}, {2, "Fino a 2 Lettere"}, {3, "Fino a 3 Lettere"}}) {
        QAction* a = Sigle->addAction(QString::fromUtf8(testo));
        a->setObjectName(QStringLiteral("sigle%1").arg(valore));
        a->setCheckable(true);
        a->setChecked(valore == sigle);
        gruppoSigle->addAction(a);
        connect(a, &QAction::triggered, this, [this, v = valore] {
            sigle = v;
            paroleRiempimento();
        });
    }
    QMenu* TempoMassimo = strumenti->addMenu(QStringLiteral("Tempo Massimo di Riempimento"));
    TempoMassimo->setObjectName(QStringLiteral("TempoMassimo"));
    auto* gruppoTempo = new QActionGroup(TempoMassimo);
    for (int secondi : {10, 30, 60, 120}) {
        QAction* a = TempoMassimo->addAction(QStringLiteral("%1 secondi").arg(secondi));
        a->setObjectName(QStringLiteral("tempo%1").arg(secondi));
        a->setCheckable(true);
        a->setChecked(secondi == tempoRiempimento);
        gruppoTempo->addAction(a);
        connect(a, &QAction::triggered, this, [this, secondi] { tempoRiempimento = secondi; });
    }
    fili_.costruisci(strumenti);
    menuQualita_ = strumenti->addMenu(QStringLiteral("Qualità Minima delle Parole"));
    menuQualita_->setObjectName(QStringLiteral("QualitaMinima"));
    auto* gruppoQualita = new QActionGroup(menuQualita_);
    for (const auto& [valore, testo] : {std::pair{0, "Tutte le Parole"},
                                        {10, "Bassa (punteggio 10)"},
                                        {Punteggi::qualitaPredefinita, "Normale (punteggio %1)"},
                                        {40, "Alta (punteggio 40)"},
                                        {60, "Molto Alta (punteggio 60)"}}) {
        QString voce = QString::fromUtf8(testo);
        if (voce.contains(QLatin1String("%1"))) voce = voce.arg(valore);
        QAction* a = menuQualita_->addAction(voce);
        a->setObjectName(QStringLiteral("qualita%1").arg(valore));
        a->setCheckable(true);
        a->setChecked(valore == qualita_);
        gruppoQualita->addAction(a);
        connect(a, &QAction::triggered, this, [this, v = valore] { impostaQualita(v); });
    }
    QAction* Stile = voceMenu(strumenti, "StileRivista", QStringLiteral("Stile della Rivista..."));
    connect(Stile, &QAction::triggered, this, &ComandiRiempimento::StileRivista_Click);
    StesseRadici = voceMenu(strumenti, "StesseRadici", QStringLiteral("Ammetti Parole della Stessa Radice"));
    StesseRadici->setCheckable(true);
    StesseRadici->setChecked(false);

    TimerRiempimento.setInterval(1000);
    connect(&TimerRiempimento, &QTimer::timeout, this, [this] {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Riempimento: %1 s ").arg(++secondiRiempimento));
    });
    // A click on panel 2 stops a fill, as it stops a search.
    connect(c_.Stb1, &BarraStato::PanelClick, this, [this](int cliccato) {
        if (cliccato == pannello::esito && threadRiempimento_.joinable()) fermaRiempimento_ = true;
    });
}

// ---------------------------------------------------------------------------------------
// Live letters.

void ComandiRiempimento::paroleRiempimento() {
    std::array<bool, 7> attivi{};
    for (int k = 1; k <= 6; ++k)
        attivi[static_cast<std::size_t>(k)] = !c_.dizionari.nomeDiz[static_cast<std::size_t>(k)].empty() &&
                                              c_.Stb1->abilitato(pannello::dizionario(k));
    if (!c_.punteggi && !liste_.chiesti()) liste_.leggi(); // built again once they are read
    // With the usual minimum a fill may fall back on every word: so may the letters.
    lettereInSfondo->parole(c_.dizionari, attivi, sigle, massimeLettere, c_.punteggi,
                            qualita_ == Punteggi::qualitaPredefinita ? 0 : qualita_, liste_.filtro(),
                            QFile::encodeName(c_.dirDiz).toStdString());
    avvisoRidotto = true;
    grigliaChiesta = Schema{}; // the same grid needs its letters again
    aggiornaLettere();
}

void ComandiRiempimento::aggiornaLettere() {
    const Schema& griglia = c_.documento.griglia();
    if (!MostraLettere->isChecked() || griglia.nRighe == 0) return;
    if (griglia.nRighe == grigliaChiesta.nRighe && griglia.nColonne == grigliaChiesta.nColonne &&
        std::equal(griglia.schema.begin(), griglia.schema.begin() + griglia.nRighe,
                   grigliaChiesta.schema.begin()))
        return;
    grigliaChiesta = c_.documento.griglia();
    lettereInSfondo->chiedi(++richiestaLettere, c_.documento.griglia());
}

void ComandiRiempimento::attendiLettere() {
    lettereInSfondo->attendi();
    QCoreApplication::sendPostedEvents(this);
}

namespace {

// No letter and no black cell yet: a grid as "Nuovo..." leaves it.
bool intatta(const Schema& g) {
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c)
            if (const char b = g.cella(r, c); b != Schema::vuota && b != ' ') return false;
    return true;
}

} // namespace

void ComandiRiempimento::lettereArrivate(std::shared_ptr<const LettereInSfondo::Vista> vista) {
    if (vista->richiesta != richiestaLettere) return; // a newer change made it stale
    vistaLettere = std::move(vista);
    avvisaParoleRidotte(vistaLettere->ridotto);
    avvisaRadici();
    if (!MostraLettere->isChecked()) return;
    const LettereInSfondo::Vista& v = *vistaLettere;
    QString testo;
    if (!v.bloccati.empty() && intatta(v.griglia)) {
        // Rows longer than any word block every cell of a grid no one has touched yet: the
        // setter is told which lengths have no word, and the red waits for a first change.
        c_.Peri->togliLettere();
        if (const std::string t = testoSenzaParole(v.senzaParole); !t.empty())
            testo = QStringLiteral(" %1 ").arg(QString::fromStdString(t));
    } else {
        // Each cell of a blocked word, written or empty, names the words that block it.
        std::vector<QStringList> bloccate(v.possibili.size());
        for (std::size_t s = 0; s < v.bloccati.size() && s < v.celleBloccati.size(); ++s)
            for (const int k : v.celleBloccati[s])
                if (k >= 0 && static_cast<std::size_t>(k) < bloccate.size())
                    bloccate[static_cast<std::size_t>(k)] << QString::fromStdString(v.bloccati[s]);
        c_.Peri->mostraLettere(v.griglia.nRighe, v.griglia.nColonne, v.possibili, v.vuote,
                               std::move(bloccate));
        if (!v.bloccati.empty()) {
            testo = QStringLiteral(" %1 bloccata").arg(QString::fromStdString(v.bloccati.front()));
            // The first blocked slot the least score accounts for says so.
            for (std::size_t s = 0; s < v.bloccati.size() && s < v.motivi.size(); ++s)
                if (!v.motivi[s].empty()) {
                    testo += s == 0 ? QStringLiteral(": %1").arg(QString::fromStdString(v.motivi[s]))
                                    : QStringLiteral("; %1: %2")
                                          .arg(QString::fromStdString(v.bloccati[s]),
                                               QString::fromStdString(v.motivi[s]));
                    break;
                }
            testo += QLatin1Char(' ');
        }
    }
    if (!testo.isEmpty())
        c_.Stb1->setTesto(pannello::messaggio, testo);
    else if (!testoLettere_.isEmpty() && c_.Stb1->testo(pannello::messaggio) == testoLettere_)
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" ")); // the block is gone, so is its word
    testoLettere_ = testo;
}

void ComandiRiempimento::avvisaParoleRidotte(bool ridotto) {
    if (!ridotto || !avvisoRidotto) return;
    avvisoRidotto = false;
    c_.servizi.messaggio(QString::fromUtf8(testi::paroleRidotte), QString::fromUtf8(testi::titoloAvviso),
                         Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
}

void ComandiRiempimento::avvisaRadici() {
    const auto avvisi = lettereInSfondo->avvisi();
    if (avvisi.empty()) return;
    QStringList righe;
    for (const auto& a : avvisi)
        righe << QString::fromStdString(a);
    c_.servizi.messaggio(righe.join(QStringLiteral("\r\n")), QString::fromUtf8(testi::titoloAvviso),
                         Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
}

bool ComandiRiempimento::stesseRadici() const {
    return StesseRadici && StesseRadici->isChecked();
}

void ComandiRiempimento::MostraLettere_Click() {
    if (MostraLettere->isChecked()) {
        grigliaChiesta = Schema{};
        aggiornaLettere();
    } else {
        c_.Peri->togliLettere();
    }
}

std::shared_ptr<const Lessico> ComandiRiempimento::lessicoPronto() {
    // Without any scores yet a fill would take words the lists keep out.
    if (!c_.punteggi) liste_.attendi();
    lettereInSfondo->attendi(); // words just switched are being indexed: a moment at most
    return lettereInSfondo->lessico();
}

// ---------------------------------------------------------------------------------------
// Writing many cells as one change.

void ComandiRiempimento::AccettaObbligate_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    const auto lessico = lessicoPronto();
    if (!lessico) {
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" dizionari non pronti "));
        c_.servizi.beep();
        return;
    }
    // Worked out here and now: the letters shown may be a moment behind the grid.
    const Lettere lettere(*lessico, c_.documento.griglia());
    Schema nuova = c_.documento.griglia();
    int scritte = 0;
    for (int r = 0; r < c_.documento.griglia().nRighe; ++r)
        for (int c = 0; c < c_.documento.griglia().nColonne; ++c)
            if (const std::uint32_t m = lettere.possibili(r, c); std::popcount(m) == 1) {
                nuova.scrivi(r, c, static_cast<char>('A' + std::countr_zero(m)));
                ++scritte;
            }
    if (scritte == 0) {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" nessuna lettera obbligata "));
        c_.servizi.beep();
        return;
    }
    modifica_.scriviBlocco(nuova);
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" %1 lettere obbligate scritte ").arg(scritte));
}

// ---------------------------------------------------------------------------------------
// Automatic filling.

void ComandiRiempimento::Riempimento_Click() {
    avviaRiempimento(std::nullopt,
                     static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void ComandiRiempimento::RiempiZona_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    sceltaZona_ = true;
    zonaScelta_.reset();
    c_.Peri->setCursor(Qt::CrossCursor);
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Riempi Zona "));
    c_.Stb1->setTesto(pannello::messaggio,
                      QStringLiteral(" trascinare sullo schema la zona da riempire (Esc per annullare) "));
}

void ComandiRiempimento::AltroRiempimento_Click() {
    if (c_.occupato > 0) return;
    // Only while the last fill is the last change, as it left the grid.
    if (!c_.documento.riempimentoUltimo()) {
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" nessun riempimento da sostituire "));
        c_.servizi.beep();
        return;
    }
    altroRiempimento_ = true;
    avviaRiempimento(zonaUltimo_, semeUltimo_ + 1, liberoUltimo_);
}

void ComandiRiempimento::SchemaLibero_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0 || threadRiempimento_.joinable()) return;
    DialogoSchemaLibero dialogo(sceltaLibero_, c_.finestra);
    if (c_.servizi.eseguiDialogo(dialogo) != QDialog::Accepted) return;
    const auto s = dialogo.scelte();
    sceltaLibero_ = s;
    SchemaLibero::Opzioni opzioni;
    opzioni.nere = s.nere / 100.0;
    opzioni.affiancate = s.affiancate;
    opzioni.simmetria = s.simmetria;
    opzioni.tempo = std::chrono::seconds(s.secondi);
    avviaRiempimento(std::nullopt,
                     static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
                     opzioni);
}

bool ComandiRiempimento::mouseZona(QEvent* evento) {
    const auto tipo = evento->type();
    if (tipo == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        sceltaZona_ = false;
        zonaScelta_.reset();
        c_.Peri->setCursor(c_.cursorePeri);
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
        c_.rinfresca();
        return true;
    }
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonRelease &&
        tipo != QEvent::MouseButtonDblClick)
        return false;
    auto* m = static_cast<QMouseEvent*>(evento);
    const QPointF u = c_.Peri->daPixel(m->position());
    const int r = cellaSotto(u.y(), c_.documento.griglia().nRighe);
    const int c = cellaSotto(u.x(), c_.documento.griglia().nColonne);
    if (tipo == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
        zonaR_ = r;
        zonaC_ = c;
        zonaScelta_ = Riempitore::Zona{r, c, r, c};
    } else if (zonaScelta_ && (m->buttons() & Qt::LeftButton || tipo == QEvent::MouseButtonRelease)) {
        zonaScelta_ = Riempitore::Zona{std::min(zonaR_, r), std::min(zonaC_, c), std::max(zonaR_, r),
                                       std::max(zonaC_, c)};
    } else {
        return true;
    }
    const auto& z = *zonaScelta_;
    c_.rinfresca();
    c_.Peri->evidenzia(z.c1, z.r1, z.c2 - z.c1 + 1, z.r2 - z.r1 + 1, QColor(255, 140, 0));
    if (tipo == QEvent::MouseButtonRelease) {
        sceltaZona_ = false;
        c_.Peri->setCursor(c_.cursorePeri);
        avviaRiempimento(
            z, static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }
    return true;
}

void ComandiRiempimento::avviaRiempimento(std::optional<Riempitore::Zona> zona, std::uint64_t seme,
                                          std::optional<SchemaLibero::Opzioni> libero) {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0 || threadRiempimento_.joinable()) return;
    const auto lessico = lessicoPronto();
    if (!lessico) {
        altroRiempimento_ = false;
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" dizionari non pronti "));
        c_.servizi.beep();
        return;
    }
    avvisaParoleRidotte(lessico->ridotto());
    avvisaRadici();
    // "Altro Riempimento" starts from the grid as it was before the last fill.
    const Schema partenza = altroRiempimento_ ? c_.documento.primaDelRiempimento() : c_.documento.griglia();
    c_.occupato = 2;
    fermaRiempimento_ = false;
    secondiRiempimento = 0;
    orologioRiempimento_.start();
    c_.Peri->setCursor(Qt::WaitCursor);
    c_.Lists->setCursor(Qt::WaitCursor);
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Riempimento: 0 s "));
    c_.Stb1->setTesto(pannello::messaggio,
                      QStringLiteral(" ... attendere (click qui a sinistra per fermare) "));
    c_.Stb1->setSuggerimento(pannello::messaggio, QString());
    c_.Stb1->setRilievo(pannello::esito, BarraStato::Rilievo::Sporgente);
    TimerRiempimento.start();
    zonaUltimo_ = zona;
    semeUltimo_ = seme;
    liberoUltimo_ = libero;
    if (libero) {
        // The share reached so far, from the engine's own thread to the status bar.
        libero->seme = seme;
        libero->fili = fili_.fili();
        libero->ferma = [this] { return fermaRiempimento_.load(); };
        libero->qualita = qualita_;
        libero->ripiego = qualita_ == Punteggi::qualitaPredefinita;
        libero->stesseRadici = stesseRadici();
        libero->progresso = [this](double quota) {
            QMetaObject::invokeMethod(
                this,
                [this, quota] {
                    if (!threadRiempimento_.joinable()) return;
                    c_.Stb1->setTesto(
                        pannello::messaggio,
                        QStringLiteral(" Schema libero: finora %1 % di caselle nere (click qui a "
                                       "sinistra per fermare) ")
                            .arg(QLocale(QLocale::Italian).toString(quota * 100, 'f', 1)));
                },
                Qt::QueuedConnection);
        };
    }

    Riempitore::Opzioni opzioni;
    opzioni.zona = zona;
    opzioni.tempo = std::chrono::seconds(tempoRiempimento);
    opzioni.seme = seme;
    opzioni.ferma = [this] { return fermaRiempimento_.load(); };
    opzioni.qualita = qualita_;
    opzioni.ripiego = qualita_ == Punteggi::qualitaPredefinita;
    opzioni.fili = fili_.fili();
    opzioni.stesseRadici = stesseRadici();
    if (opzioni.ripiego) opzioni.fuoriStile = lettereInSfondo->fuoriStile();
    threadRiempimento_ = std::thread([this, lessico, partenza, opzioni, libero] {
        Riempitore::Risultato risultato;
        std::string quota;
        if (libero) {
            auto composto = SchemaLibero::componi(*lessico, partenza, *libero);
            risultato.esito = composto.esito;
            risultato.griglia = std::move(composto.griglia);
            risultato.ripiego = composto.ripiego;
            if (composto.esito == Riempitore::Esito::Riempito)
                quota = QLocale(QLocale::Italian).toString(composto.quota * 100, 'f', 1).toStdString() +
                        " % di caselle nere (" + std::to_string(composto.nere) + "); ";
        } else {
            risultato = Riempitore::riempi(*lessico, partenza, opzioni);
        }
        // The status panel gives the average and the two weakest words; its tooltip, five.
        std::string valutazione;
        if (risultato.esito == Riempitore::Esito::Riempito) {
            const Valutazione v = Valutazione::di(*lessico, risultato.griglia, 5);
            if (v.parole > 0) {
                valutazione = quota + "punteggio medio " + std::to_string(std::lround(v.media));
                for (std::size_t i = 0; i < v.deboli.size() && i < 2; ++i)
                    valutazione += (i == 0 ? "; più deboli: " : ", ") + v.deboli[i].parola + ' ' +
                                   std::to_string(v.deboli[i].punteggio);
                if (risultato.ripiego)
                    valutazione += " (anche parole sotto " + std::to_string(opzioni.qualita) + ")";
                for (std::size_t i = 0; i < risultato.fuoriStile.size(); ++i)
                    valutazione += (i == 0 ? " (fuori stile: " : ", ") + risultato.fuoriStile[i] +
                                   (i + 1 == risultato.fuoriStile.size() ? ")" : "");
                valutazione += '\n' + v.testo();
            }
        }
        // The slots that ran out because of the least score say so.
        std::vector<std::string> motivi;
        if (risultato.esito == Riempitore::Esito::Impossibile && !libero)
            for (const Spazio& s : Spazio::di(partenza))
                if (std::find(risultato.esauriti.begin(), risultato.esauriti.end(), s.nome()) !=
                    risultato.esauriti.end())
                    if (const std::string m = motivoBlocco(*lessico, partenza, s); !m.empty())
                        motivi.push_back(s.nome() + ": " + m);
        QMetaObject::invokeMethod(
            this,
            [this, r = std::move(risultato), v = std::move(valutazione), m = std::move(motivi)]() mutable {
                riempimentoFinito(std::move(r), v, m);
            },
            Qt::QueuedConnection);
    });
}

void ComandiRiempimento::riempimentoFinito(Riempitore::Risultato risultato, const std::string& valutazione,
                                           const std::vector<std::string>& motivi) {
    if (threadRiempimento_.joinable()) threadRiempimento_.join();
    TimerRiempimento.stop();
    c_.occupato = 0;
    c_.Peri->setCursor(c_.cursorePeri);
    c_.Lists->unsetCursor();
    const bool altro = std::exchange(altroRiempimento_, false);
    switch (risultato.esito) {
    case Riempitore::Esito::Riempito: {
        if (altro) {
            modifica_.annullaSilenzioso(); // the fill it replaces
            c_.documento.dimenticaRiempimento();
        }
        Schema prima = c_.documento.griglia();
        modifica_.scriviBlocco(risultato.griglia);
        c_.documento.segnaRiempimento(std::move(prima));
        c_.Stb1->setTesto(
            2, QStringLiteral(" Riempito in %1 s ")
                   .arg(QLocale(QLocale::Italian).toString(orologioRiempimento_.elapsed() / 1000.0, 'f', 1)));
        const QString v = QString::fromStdString(valutazione);
        c_.Stb1->setTesto(pannello::messaggio,
                          QStringLiteral(" %1 ").arg(v.section(QLatin1Char('\n'), 0, 0)));
        c_.Stb1->setSuggerimento(pannello::messaggio, v.section(QLatin1Char('\n'), 1));
        break;
    }
    case Riempitore::Esito::Impossibile: {
        c_.rinfresca();
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" impossibile "));
        c_.Stb1->setTesto(pannello::messaggio,
                          motivi.empty() ? QStringLiteral(" ") : QStringLiteral(" %1 ").arg(elenco(motivi)));
        QString perche;
        for (const std::string& m : motivi)
            perche += QStringLiteral("\r\n") + QString::fromStdString(m) + QLatin1Char('.');
        c_.servizi.messaggio(
            liberoUltimo_
                ? QStringLiteral("Nessuno schema con al massimo il %1 % di caselle nere tiene le lettere "
                                 "e le caselle nere scritte.\r\nLo schema non è cambiato.")
                      .arg(sceltaLibero_.nere)
                : QStringLiteral("Lo schema non si può riempire con le parole dei dizionari attivi:") +
                      QStringLiteral("\r\nrestano senza parole ") + elenco(risultato.esauriti) +
                      QLatin1Char('.') + perche + QStringLiteral("\r\nLo schema non è cambiato."),
            titoloRiempimento, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        break;
    }
    case Riempitore::Esito::TempoScaduto:
        c_.rinfresca();
        if (fermaRiempimento_) {
            c_.Stb1->setTesto(pannello::esito, QStringLiteral(" "));
            c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" Interruzione! "));
        } else {
            c_.Stb1->setTesto(pannello::esito, QStringLiteral(" tempo scaduto "));
            c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
            c_.servizi.messaggio(
                QStringLiteral("Nessun riempimento trovato in %1 secondi.\r\nLo schema non è cambiato.")
                    .arg(liberoUltimo_ ? sceltaLibero_.secondi : tempoRiempimento),
                titoloRiempimento, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        }
        break;
    }
    AltroRiempimento->setEnabled(c_.documento.riempimentoFatto());
}

// ---------------------------------------------------------------------------------------
// Scores.

void ComandiRiempimento::impostaQualita(int valore) {
    qualita_ = std::clamp(valore, 0, Punteggi::massimo);
    if (menuQualita_)
        for (QAction* a : menuQualita_->actions())
            a->setChecked(a->objectName() == QStringLiteral("qualita%1").arg(qualita_));
    paroleRiempimento();
}

void ComandiRiempimento::StileRivista_Click() {
    DialogoStile dialogo(stile(), c_.servizi, c_.finestra);
    if (c_.servizi.eseguiDialogo(dialogo) != QDialog::Accepted || dialogo.stile() == stile()) return;
    impostaStile(dialogo.stile());
    emit stileCambiato();
}

void ComandiRiempimento::impostaStile(const Stile& nuovo) {
    if (nuovo == stile()) return;
    // Whether black cells may touch is the check's alone: the fill's words stay as they are.
    Stile perParole = nuovo;
    perParole.nereVicine = stile().nereVicine;
    const bool parole = perParole != stile();
    liste_.impostaStile(nuovo);
    if (parole) paroleRiempimento();
}

} // namespace selvra

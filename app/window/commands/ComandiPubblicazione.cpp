#include "window/commands/ComandiPubblicazione.h"

#include "publish/Bozze.h"
#include "publish/Caratteri.h"
#include "publish/GrigliaSola.h"
#include "publish/ImmagineSchema.h"
#include "publish/PaginaWeb.h"
#include "publish/PagineCruciverba.h"
#include "publish/TestoDefinizioni.h"
#include "sistema/FileUscita.h"
#include "window/Contesto.h"
#include "window/commands/Sostituzione.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/DialogoPagine.h"
#include "window/widgets/DialogoProprieta.h"
#include "window/widgets/PannelloDefinizioni.h"
#include "window/widgets/QuadroSchema.h"
#include "wordlink/Tesauro.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QPrinter>
#include <QSettings>

namespace selvra {

namespace {

const QString titoloMessaggi = QStringLiteral("SelvraV7");
// The pages' settings among the user's, as an ipuz file holds them.
const QString chiavePagine = QStringLiteral("pagine/impostazioni");

// The file's name without its folder and extension, for the names the dialogs propose.
QString senzaEstensione(const std::string& nome) {
    QString proposta = QString::fromStdString(nome);
    if (const auto punto = proposta.lastIndexOf(QLatin1Char('.'));
        punto > proposta.lastIndexOf(QLatin1Char('/')))
        proposta.truncate(punto);
    return proposta;
}

// The answer of a slot as the thesaurus is asked for it: A-Z only, nothing when a cell is
// empty or holds anything else.
std::string parolaDi(const Definizioni::Voce& v) {
    for (const char c : v.risposta)
        if (c < 'A' || c > 'Z') return {};
    return v.risposta;
}

} // namespace

ComandiPubblicazione::ComandiPubblicazione(Contesto& contesto) : c_(contesto) {
    timerPagine_.setInterval(1000);
    connect(&timerPagine_, &QTimer::timeout, this, [this] {
        c_.Stb1->setTesto(pannello::esito,
                          QStringLiteral(" %1: %2 s ").arg(nomePagine_).arg(++secondiPagine_));
    });
}

ComandiPubblicazione::~ComandiPubblicazione() {
    // The pages' thread ends before anything it answers to goes.
    if (threadPagine_.joinable()) threadPagine_.join();
}

void ComandiPubblicazione::costruisci(QMainWindow* finestra, QMenu* file, QAction* esci, QMenu* visualizza) {
    // Before the separator that precedes "Esci".
    QAction* primaDiEsci = file->actions().at(file->actions().indexOf(esci) - 1);
    auto azione = [&](const QString& testo, const char* nome, void (ComandiPubblicazione::*clic)()) {
        auto* a = new QAction(testo, file);
        a->setObjectName(QString::fromLatin1(nome));
        a->setEnabled(false); // until there is a grid
        connect(a, &QAction::triggered, this, clic);
        return a;
    };
    proprieta_ = azione(QStringLiteral("Proprietà del Cruciverba..."), "Proprieta",
                        &ComandiPubblicazione::Proprieta_Click);
    esportaPdf_ =
        azione(QStringLiteral("Esporta PDF..."), "EsportaPdf", &ComandiPubblicazione::EsportaPdf_Click);
    esportaImmagine_ = azione(QStringLiteral("Esporta Immagine..."), "EsportaImmagine",
                              &ComandiPubblicazione::EsportaImmagine_Click);
    esportaWeb_ = azione(QStringLiteral("Esporta Pagina Web..."), "EsportaPaginaWeb",
                         &ComandiPubblicazione::EsportaPaginaWeb_Click);
    esportaTesto_ = azione(QStringLiteral("Esporta Definizioni in Testo..."), "EsportaDefinizioni",
                           &ComandiPubblicazione::EsportaDefinizioni_Click);
    esportaGriglia_ = azione(QStringLiteral("Esporta Schema per l'Impaginazione..."), "EsportaGriglia",
                             &ComandiPubblicazione::EsportaGriglia_Click);
    stampa_ = azione(QStringLiteral("Stampa..."), "Stampa", &ComandiPubblicazione::Stampa_Click);
    impostaPagine_ = new QAction(QStringLiteral("Pagine..."), file);
    impostaPagine_->setObjectName(QStringLiteral("ImpostaPagine"));
    connect(impostaPagine_, &QAction::triggered, this, &ComandiPubblicazione::Pagine_Click);

    // The pages' paper (by default the one of the setter's country) and the solution page. The
    // rest of their settings is kept as an ipuz file keeps it; the paper chosen in the menu
    // (kept as the menu's choice) is theirs too.
    if (const QString kept = c_.servizi.impostazioni().value(chiavePagine).toString(); !kept.isEmpty())
        pagine_ = impostazioni_pagine::daJson(kept.toStdString());
    else if (QLocale::system().measurementSystem() == QLocale::ImperialUSSystem)
        pagine_.carta = pagine_cruciverba::Carta::Letter;
    auto* pagine = new QMenu(QStringLiteral("Pagine"), file);
    pagine->setObjectName(QStringLiteral("MenuPagine"));
    auto* carta = new QActionGroup(pagine);
    const std::pair<QAction**, std::pair<const char*, pagine_cruciverba::Carta>> carte[] = {
        {&cartaA4_, {"A4", pagine_cruciverba::Carta::A4}},
        {&cartaLetter_, {"Letter", pagine_cruciverba::Carta::Letter}},
        {&cartaA5_, {"A5", pagine_cruciverba::Carta::A5}},
        {&cartaMisura_, {"Misura", pagine_cruciverba::Carta::Misura}},
    };
    for (const auto& [dove, quale] : carte) {
        const auto [nome, tipo] = quale;
        QAction* a = pagine->addAction(tipo == pagine_cruciverba::Carta::Misura
                                           ? QStringLiteral("Carta su Misura")
                                           : QStringLiteral("Carta ") + QString::fromLatin1(nome));
        a->setObjectName(QStringLiteral("Carta") + QString::fromLatin1(nome));
        a->setCheckable(true);
        a->setChecked(pagine_.carta == tipo);
        carta->addAction(a);
        connect(a, &QAction::triggered, this, [this, tipo = tipo] {
            pagine_.carta = tipo;
            salvaPagine();
            // The crossword's own settings, when it has them, are the ones the pages take.
            if (auto suoi = c_.documento.pagine(); suoi && suoi->carta != tipo) {
                suoi->carta = tipo;
                if (tipo == pagine_cruciverba::Carta::Misura) {
                    suoi->larghezza = pagine_.larghezza;
                    suoi->altezza = pagine_.altezza;
                }
                if (suoi->valide().empty()) c_.documento.impostaPagine(*suoi);
            }
        });
        *dove = a;
    }
    pagine->addSeparator();
    paginaSoluzione_ = pagine->addAction(QStringLiteral("Pagina della Soluzione"));
    paginaSoluzione_->setObjectName(QStringLiteral("PaginaSoluzione"));
    paginaSoluzione_->setCheckable(true);
    paginaSoluzione_->setChecked(true);
    // Drafts not accepted are no clues: printed only when asked, marked as drafts.
    bozzePagine_ = pagine->addAction(QStringLiteral("Bozze sulle Pagine"));
    bozzePagine_->setObjectName(QStringLiteral("BozzeSullePagine"));
    bozzePagine_->setCheckable(true);
    bozzePagine_->setChecked(false);

    file->insertSeparator(primaDiEsci);
    for (QAction* a : {proprieta_, esportaPdf_, esportaImmagine_, esportaWeb_, esportaTesto_, esportaGriglia_,
                       stampa_, impostaPagine_})
        file->insertAction(primaDiEsci, a);
    file->insertMenu(primaDiEsci, pagine);

    // Under the grid, across the whole window: beside it the panel would hide the request
    // buttons, which sit at fixed places. The divider above it sets its height.
    pannelloDefinizioni = new PannelloDefinizioni;
    dockDefinizioni = new QDockWidget(QStringLiteral("Definizioni"), finestra);
    dockDefinizioni->setObjectName(QStringLiteral("Definizioni"));
    dockDefinizioni->setAllowedAreas(Qt::BottomDockWidgetArea);
    dockDefinizioni->setWidget(pannelloDefinizioni);
    finestra->addDockWidget(Qt::BottomDockWidgetArea, dockDefinizioni);
    // Hidden at start: the grid's documented place is measured from the whole screen.
    dockDefinizioni->hide();
    connect(dockDefinizioni, &QDockWidget::visibilityChanged, this, [this, finestra](bool visibile) {
        static constexpr double quota = 0.36; // of the window's height, the first time it shows
        if (!visibile || dockDefinizioni->property("misurato").toBool() || dockDefinizioni->isFloating())
            return;
        dockDefinizioni->setProperty("misurato", true);
        finestra->resizeDocks({dockDefinizioni}, {static_cast<int>(finestra->height() * quota)},
                              Qt::Vertical);
    });
    QAction* mostra = dockDefinizioni->toggleViewAction();
    mostra->setObjectName(QStringLiteral("MostraDefinizioni"));
    visualizza->addAction(mostra);

    connect(pannelloDefinizioni, &PannelloDefinizioni::cambiata, this,
            [this](Definizioni::Chiave chiave, const QString& testo) {
                Definizioni& definizioni = c_.documento.definizioni();
                if (definizioni.testo(chiave) == testo.toStdString() && !definizioni.bozza(chiave)) return;
                definizioni.imposta(chiave, testo.toStdString()); // edited: no longer a draft
                c_.documento.segnaModificato(true);               // the save prompt covers clues too
                ridisegnaDefinizioni();
            });
    connect(pannelloDefinizioni, &PannelloDefinizioni::scelta, this,
            [this](Definizioni::Chiave chiave, int lunghezza) {
                mostraBozzeScelta();
                if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
                c_.rinfresca();
                c_.cx = chiave.colonna;
                c_.cy = chiave.riga;
                c_.LAX = chiave.verticale ? 1 : lunghezza;
                c_.LAY = chiave.verticale ? lunghezza : 1;
                c_.evidenzia();
            });
    connect(pannelloDefinizioni, &PannelloDefinizioni::bozzaScelta, this,
            [this](Definizioni::Chiave chiave, const QString& testo) {
                // Picked by the setter: a clue of theirs, no longer a draft.
                c_.documento.definizioni().imposta(chiave, testo.toStdString());
                c_.documento.segnaModificato(true);
                ridisegnaDefinizioni();
            });
    connect(pannelloDefinizioni, &PannelloDefinizioni::bozzeRichieste, this,
            &ComandiPubblicazione::BozzeDefinizioni_Click);
    connect(pannelloDefinizioni, &PannelloDefinizioni::bozzaAccettata, this,
            [this](Definizioni::Chiave chiave) {
                if (!c_.documento.definizioni().accetta(chiave)) return;
                c_.documento.segnaModificato(true);
                ridisegnaDefinizioni();
            });
    connect(pannelloDefinizioni, &PannelloDefinizioni::tutteAccettate, this,
            &ComandiPubblicazione::AccettaTutteLeBozze_Click);
}

void ComandiPubblicazione::aggiornaDefinizioni() {
    const Schema& griglia = c_.documento.griglia();
    const bool schema = griglia.nRighe > 0;
    for (QAction* a :
         {proprieta_, esportaPdf_, esportaImmagine_, esportaWeb_, esportaTesto_, esportaGriglia_, stampa_})
        a->setEnabled(schema);
    if (griglia.nRighe == grigliaDefinizioni_.nRighe && griglia.nColonne == grigliaDefinizioni_.nColonne &&
        std::equal(griglia.schema.begin(), griglia.schema.begin() + griglia.nRighe,
                   grigliaDefinizioni_.schema.begin()))
        return;
    grigliaDefinizioni_ = griglia;
    ridisegnaDefinizioni();
    mostraBozzeScelta();
}

void ComandiPubblicazione::ridisegnaDefinizioni() {
    pannelloDefinizioni->mostra(c_.documento.definizioni().voci(c_.documento.griglia()));
}

std::vector<std::string> ComandiPubblicazione::bozzeDi(const Definizioni::Voce& voce) {
    const std::string parola = parolaDi(voce);
    if (parola.empty()) return {};
    if (!fonteBozze_) {
        // The thesaurus and the dictionary folder's lemmas, read once (about half a second).
        c_.finestra->setCursor(Qt::WaitCursor);
        tesauro_ = std::make_unique<word::Tesauro>();
        std::vector<std::string> avvisi;
        bozze_ = std::make_unique<Bozze>(Bozze::carica(c_.dirDiz.toStdString(), *tesauro_, &avvisi));
        c_.finestra->unsetCursor();
        if (!tesauro_->errore().empty()) avvisi.insert(avvisi.begin(), tesauro_->errore());
        if (!avvisi.empty()) {
            QStringList righe;
            for (const std::string& a : avvisi)
                righe.append(QString::fromStdString(a));
            c_.servizi.messaggio(righe.join(QStringLiteral("\r\n")), titoloMessaggi,
                                 Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        }
        fonteBozze_ = [b = bozze_.get()](const std::string& p) { return b->di(p); };
    }
    return fonteBozze_(parola);
}

void ComandiPubblicazione::mostraBozzeScelta() {
    const auto scelta = pannelloDefinizioni->sceltaCorrente();
    QStringList elenco;
    std::vector<std::pair<QString, QString>> precedenti;
    if (scelta)
        for (const auto& v : c_.documento.definizioni().voci(c_.documento.griglia()))
            if (v.chiave == *scelta) {
                for (const std::string& b : bozzeDi(v))
                    elenco.append(QString::fromStdString(b));
                if (const std::string parola = parolaDi(v); fontePrecedenti_ && !parola.empty())
                    precedenti = fontePrecedenti_(parola);
                break;
            }
    pannelloDefinizioni->mostraBozze(elenco, precedenti);
}

void ComandiPubblicazione::BozzeDefinizioni_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    Definizioni& definizioni = c_.documento.definizioni();
    int date = 0, senza = 0;
    for (const auto& v : definizioni.voci(c_.documento.griglia())) {
        if (!QString::fromStdString(v.testo).trimmed().isEmpty()) continue;
        const std::vector<std::string> bozze = bozzeDi(v);
        if (bozze.empty()) {
            ++senza;
            continue;
        }
        definizioni.imposta(v.chiave, bozze.front(), true);
        ++date;
    }
    if (date > 0) {
        c_.documento.segnaModificato(true);
        ridisegnaDefinizioni();
        mostraBozzeScelta();
    }
    c_.Stb1->setTesto(pannello::esito,
                      QStringLiteral(" Bozze date: %1; senza bozza: %2 ").arg(date).arg(senza));
}

void ComandiPubblicazione::AccettaTutteLeBozze_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    const int bozze = pagine_cruciverba::bozzeNonRiviste(c_.documento.cruciverba());
    if (bozze == 0) {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Nessuna bozza da accettare "));
        return;
    }
    const QString domanda =
        bozze == 1
            ? QStringLiteral("Accettare come definizione l'unica bozza non rivista, così com'è?")
            : QStringLiteral("Accettare come definizioni tutte le %1 bozze non riviste, così come sono?")
                  .arg(bozze);
    if (c_.servizi.messaggio(domanda + QStringLiteral("\r\nSaranno stampate ed esportate come definizioni."),
                             titoloMessaggi, Servizi::Icona::Domanda,
                             Servizi::Pulsanti::SiNo) != Servizi::Risposta::Si)
        return;
    Definizioni& definizioni = c_.documento.definizioni();
    for (const auto& v : definizioni.voci(c_.documento.griglia()))
        if (v.bozza) definizioni.accetta(v.chiave);
    c_.documento.segnaModificato(true);
    ridisegnaDefinizioni();
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" Bozze accettate: %1 ").arg(bozze));
}

void ComandiPubblicazione::Proprieta_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    const Documento& d = c_.documento;
    DialogoProprieta dialogo({QString::fromStdString(d.titolo()), QString::fromStdString(d.autore()),
                              QString::fromStdString(d.copyright()), QString::fromStdString(d.note())},
                             QFileInfo(senzaEstensione(d.nomeFile())).fileName(), c_.finestra);
    if (c_.servizi.eseguiDialogo(dialogo) != QDialog::Accepted) return;
    const auto x = dialogo.dettagli();
    c_.documento.impostaDettagli(x.titolo.toStdString(), x.autore.toStdString(), x.copyright.toStdString(),
                                 x.note.toStdString());
}

bool ComandiPubblicazione::caratteriPronti(const QString& impossibile) {
    if (caratteri::utilizzabili()) return true;
    c_.servizi.messaggio(impossibile + QStringLiteral(": ") + QString::fromUtf8(caratteri::nessuno) +
                             QLatin1Char('.'),
                         titoloMessaggi, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
    return false;
}

bool ComandiPubblicazione::confermaMancanti() {
    const Cruciverba c = c_.documento.cruciverba();
    const int mancanti = pagine_cruciverba::definizioniMancanti(c);
    if (mancanti == 0) return true;
    const auto tutte = static_cast<int>(c.definizioni.voci(c.griglia).size());
    // Drafts count as missing: the setter hears how many of these are drafts to review.
    const int bozze = pagine_cruciverba::bozzeNonRiviste(c);
    const QString nonRiviste =
        bozze == 0 ? QString()
        : bozze == 1
            ? QStringLiteral("\r\n1 bozza non rivista: non è una definizione finché non la si accetta.")
            : QStringLiteral("\r\n%1 bozze non riviste: non sono definizioni finché non le si accetta.")
                  .arg(bozze);
    const QString testo =
        mancanti == 1
            ? QStringLiteral("Manca 1 definizione su %1: sulle pagine avrà una riga vuota su cui scriverla.")
                  .arg(tutte)
            : QStringLiteral(
                  "Mancano %1 definizioni su %2: sulle pagine avranno una riga vuota su cui scriverle.")
                  .arg(mancanti)
                  .arg(tutte);
    return c_.servizi.messaggio(testo + nonRiviste + QStringLiteral("\r\nContinuare?"), titoloMessaggi,
                                Servizi::Icona::Domanda, Servizi::Pulsanti::SiNo) == Servizi::Risposta::Si;
}

void ComandiPubblicazione::EsportaPdf_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    if (!caratteriPronti(QStringLiteral("Impossibile esportare il PDF"))) return;
    if (!confermaMancanti()) return;
    const QString proposta = senzaEstensione(c_.documento.nomeFile());
    QString scelto = c_.servizi.dialogoSalva(
        c_.finestra, QStringLiteral("Esporta il cruciverba in PDF"),
        proposta.isEmpty() ? QString() : proposta + QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"));
    if (QFileInfo(scelto.trimmed()).fileName().isEmpty()) return;
    if (!scelto.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) scelto += QStringLiteral(".pdf");
    if (!confermaSostituzione(c_.servizi, scelto)) return;
    const pagine_cruciverba::Opzioni opzioni = opzioniPagine();
    avviaPagine(
        QStringLiteral("PDF"),
        [scelto, cruciverba = c_.documento.cruciverba(), opzioni] {
            QString errore;
            return pagine_cruciverba::scriviPdf(scelto, cruciverba, opzioni, &errore) ? QString() : errore;
        },
        QStringLiteral(" PDF esportato "));
}

void ComandiPubblicazione::EsportaImmagine_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    if (!caratteriPronti(QStringLiteral("Impossibile esportare l'immagine"))) return;
    const int risposta =
        c_.servizi.scelta(QStringLiteral("Esportare lo schema vuoto, con i numeri delle definizioni, "
                                         "o la soluzione, con le lettere?"),
                          QStringLiteral("Esporta Immagine"), Servizi::Icona::Domanda,
                          {QStringLiteral("Schema Vuoto"), QStringLiteral("Soluzione")});
    if (risposta < 0) return;
    const bool soluzione = risposta == 1;
    const QString proposta = senzaEstensione(c_.documento.nomeFile());
    QString scelto =
        c_.servizi.dialogoSalva(c_.finestra, QStringLiteral("Esporta lo schema come immagine"),
                                proposta.isEmpty() ? QString()
                                                   : proposta + (soluzione ? QStringLiteral("-soluzione.svg")
                                                                           : QStringLiteral(".svg")),
                                QStringLiteral("Immagine SVG (*.svg);;Immagine PNG (*.png)"));
    if (QFileInfo(scelto.trimmed()).fileName().isEmpty()) return;
    const bool png = scelto.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    if (!png && !scelto.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        scelto += QStringLiteral(".svg");
    if (!confermaSostituzione(c_.servizi, scelto)) return;
    QString errore;
    const Schema& g = c_.documento.griglia();
    const Segni& segni = c_.documento.segni();
    const bool scritto = png ? immagine_schema::scriviPng(scelto, g, segni, soluzione,
                                                          immagine_schema::dpiPredefinito, &errore)
                             : immagine_schema::scriviSvg(
                                   scelto, g, segni, soluzione, &errore, immagine_schema::lato,
                                   QString::fromStdString(c_.documento.cruciverba().titolo).simplified());
    if (!scritto) {
        c_.servizi.messaggio(errore, titoloMessaggi, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        return;
    }
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" immagine esportata "));
}

void ComandiPubblicazione::EsportaPaginaWeb_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    esportaTesto(QStringLiteral("Esporta il cruciverba come pagina web"), QStringLiteral(".html"),
                 QStringLiteral("Pagina web (*.html *.htm)"), pagina_web::scrivi(c_.documento.cruciverba()),
                 QStringLiteral(" pagina web esportata "));
}

void ComandiPubblicazione::EsportaDefinizioni_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    const auto o = opzioniPagine();
    const Cruciverba c = c_.documento.cruciverba();
    esportaTesto(QStringLiteral("Esporta le definizioni come testo"), QStringLiteral(".txt"),
                 QStringLiteral("Testo (*.txt)"),
                 testo_definizioni::scrivi(c, o.disposizione == pagine_cruciverba::Disposizione::continua),
                 QStringLiteral(" definizioni esportate "));
}

void ComandiPubblicazione::esportaTesto(const QString& titolo, const QString& estensione,
                                        const QString& filtro, const std::string& testo,
                                        const QString& fatto) {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    const QString proposta = senzaEstensione(c_.documento.nomeFile());
    QString scelto = c_.servizi.dialogoSalva(c_.finestra, titolo,
                                             proposta.isEmpty() ? QString() : proposta + estensione, filtro);
    if (QFileInfo(scelto.trimmed()).fileName().isEmpty()) return;
    const bool htm =
        estensione == QLatin1String(".html") && scelto.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
    if (!scelto.endsWith(estensione, Qt::CaseInsensitive) && !htm) scelto += estensione;
    if (!confermaSostituzione(c_.servizi, scelto)) return;
    // Written as a saved crossword is: a temporary file renamed over the target.
    const std::string perche = scriviFile(fileUscita(QFile::encodeName(scelto).toStdString()), testo);
    if (!perche.empty()) {
        c_.servizi.messaggio(scelto + QStringLiteral(": ") + QString::fromStdString(perche), titoloMessaggi,
                             Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        return;
    }
    c_.Stb1->setTesto(pannello::esito, fatto);
}

void ComandiPubblicazione::Stampa_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    if (!caratteriPronti(QStringLiteral("Impossibile stampare"))) return;
    if (!confermaMancanti()) return;
    // Shared with the thread that draws on it, which lets it go when done.
    auto stampante = std::make_shared<QPrinter>(QPrinter::HighResolution);
    pagine_cruciverba::Opzioni opzioni = opzioniPagine();
    opzioni.grigio = false; // a printer has its own inks
    stampante->setPageSize(pagine_cruciverba::foglio(opzioni));
    stampante->setPageMargins(QMarginsF(opzioni.margine, opzioni.margine, opzioni.margine, opzioni.margine),
                              QPageLayout::Millimeter);
    stampante->setDocName(QString::fromStdString(c_.documento.cruciverba().titolo));
    if (!c_.servizi.dialogoStampa(c_.finestra, *stampante)) return;
    avviaPagine(
        QStringLiteral("Stampa"),
        [stampante, cruciverba = c_.documento.cruciverba(), opzioni]() mutable {
            const bool fatto = pagine_cruciverba::disegna(*stampante, cruciverba, opzioni);
            stampante.reset(); // the job goes to the printer with the last of it
            return fatto ? QString() : QStringLiteral("Impossibile stampare.");
        },
        QStringLiteral(" stampato "));
}

pagine_cruciverba::Opzioni ComandiPubblicazione::opzioniPagine() const {
    pagine_cruciverba::Opzioni o{c_.documento.pagine().value_or(pagine_), paginaSoluzione_->isChecked()};
    o.bozze = bozzePagine_->isChecked();
    return o;
}

void ComandiPubblicazione::salvaPagine() {
    c_.servizi.impostazioni().setValue(chiavePagine,
                                       QString::fromStdString(impostazioni_pagine::json(pagine_)));
}

void ComandiPubblicazione::Pagine_Click() {
    if (c_.occupato > 0) return;
    DialogoPagine dialogo(opzioniPagine(), c_.finestra);
    if (c_.servizi.eseguiDialogo(dialogo) != QDialog::Accepted) return;
    const ImpostazioniPagine scelte = dialogo.impostazioni();
    if (!scelte.valide().empty()) return;
    pagine_ = scelte;
    salvaPagine();
    for (QAction* a : {cartaA4_, cartaLetter_, cartaA5_, cartaMisura_})
        if (a->objectName() ==
            QStringLiteral("Carta") + (scelte.carta == pagine_cruciverba::Carta::Misura
                                           ? QStringLiteral("Misura")
                                           : QString::fromStdString(impostazioni_pagine::nomeCarta(scelte))))
            a->trigger(); // kept as the menu's choice too
    if (c_.documento.griglia().nRighe > 0 && c_.documento.impostaPagine(scelte)) c_.rinfresca();
}

void ComandiPubblicazione::EsportaGriglia_Click() {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    if (!caratteriPronti(QStringLiteral("Impossibile esportare lo schema"))) return;
    const int risposta =
        c_.servizi.scelta(QStringLiteral("Esportare lo schema vuoto, con i numeri delle definizioni, "
                                         "o la soluzione, con le lettere?"),
                          QStringLiteral("Esporta Schema per l'Impaginazione"), Servizi::Icona::Domanda,
                          {QStringLiteral("Schema Vuoto"), QStringLiteral("Soluzione")});
    if (risposta < 0) return;
    const bool soluzione = risposta == 1;
    const QString proposta = senzaEstensione(c_.documento.nomeFile());
    QString scelto =
        c_.servizi.dialogoSalva(c_.finestra, QStringLiteral("Esporta lo schema per l'impaginazione"),
                                proposta.isEmpty() ? QString()
                                                   : proposta + (soluzione ? QStringLiteral("-soluzione.pdf")
                                                                           : QStringLiteral("-schema.pdf")),
                                QStringLiteral("PDF (*.pdf);;SVG (*.svg);;EPS (*.eps)"));
    if (QFileInfo(scelto.trimmed()).fileName().isEmpty()) return;
    auto formato = griglia_sola::Formato::pdf;
    if (scelto.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        formato = griglia_sola::Formato::svg;
    else if (scelto.endsWith(QLatin1String(".eps"), Qt::CaseInsensitive))
        formato = griglia_sola::Formato::eps;
    else if (!scelto.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        scelto += QStringLiteral(".pdf");
    if (!confermaSostituzione(c_.servizi, scelto)) return;
    const pagine_cruciverba::Opzioni opzioni = opzioniPagine();
    QString errore;
    if (!griglia_sola::scrivi(scelto, formato, c_.documento.cruciverba(), soluzione,
                              opzioni.lato > 0 ? opzioni.lato : immagine_schema::lato, opzioni.grigio,
                              &errore)) {
        c_.servizi.messaggio(errore, titoloMessaggi, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        return;
    }
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" schema esportato "));
}

void ComandiPubblicazione::avviaPagine(const QString& nome, std::function<QString()> lavoro,
                                       const QString& fatto) {
    c_.occupato = 2;
    nomePagine_ = nome;
    secondiPagine_ = 0;
    messaggioPrima_ = c_.Stb1->testo(pannello::messaggio);
    c_.Peri->setCursor(Qt::WaitCursor);
    c_.Lists->setCursor(Qt::WaitCursor);
    c_.Stb1->setTesto(pannello::esito, QStringLiteral(" %1: 0 s ").arg(nome));
    c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" ... attendere "));
    timerPagine_.start();
    threadPagine_ = std::thread([this, lavoro = std::move(lavoro), fatto] {
        const QString errore = lavoro();
        QMetaObject::invokeMethod(
            this, [this, errore, fatto] { pagineFinite(errore, fatto); }, Qt::QueuedConnection);
    });
}

void ComandiPubblicazione::pagineFinite(const QString& errore, const QString& fatto) {
    if (threadPagine_.joinable()) threadPagine_.join();
    timerPagine_.stop();
    c_.occupato = 0;
    c_.Peri->setCursor(c_.cursorePeri);
    c_.Lists->unsetCursor();
    c_.Stb1->setTesto(pannello::messaggio, messaggioPrima_);
    if (!errore.isEmpty()) {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" "));
        c_.servizi.messaggio(errore, titoloMessaggi, Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
        return;
    }
    c_.Stb1->setTesto(pannello::esito, fatto);
}

} // namespace selvra

/*
 * Builds the fill menus and keeps the settings that the fill's pieces share. A menu choice either
 * goes straight to the piece that does the work or is stored in `impostazioni_`, which the pieces
 * receive when they are built. Settings that alter which words the engine may use are stored first
 * and then followed by `paroleRiempimento`; the time limit and the same-root switch are stored
 * alone. The house style lives in `liste_`, and a change to it rebuilds the words only when it
 * concerns them.
 */
#include "window/commands/ComandiRiempimento.h"

#include "dictionaries/Punteggi.h"
#include "window/Contesto.h"
#include "window/Interruttore.h"
#include "window/platform/Servizi.h"
#include "window/widgets/DialogoStile.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace selvra {

// The pieces receive references to one another, so they are built in the order the class declares
// them. The callback given to `liste_` reaches `lettere_`, which is built later, so it must not
// run before the constructor is done.
ComandiRiempimento::ComandiRiempimento(Contesto& contesto, ComandiModifica& modifica)
    : c_(contesto), liste_(contesto, [this] { paroleRiempimento(); }),
      lettere_(contesto, modifica, liste_, impostazioni_), libero_(contesto, impostazioni_),
      automatico_(contesto, modifica, lettere_, libero_, impostazioni_),
      suggerisci_(contesto, modifica, lettere_, liste_, automatico_, impostazioni_) {
    // Points at a member declared before the settings and the pieces, so it stays valid as long as
    // they do.
    impostazioni_.fili = &fili_;
}

ComandiRiempimento::~ComandiRiempimento() = default;

void ComandiRiempimento::costruisci(QMenu* visualizza, QMenu* strumenti) {
    lettere_.costruisci(visualizza);

    strumenti->addSeparator();
    QAction* AccettaObbligate =
        voceMenu(strumenti, "AccettaObbligate", QStringLiteral("Accetta Lettere Obbligate"));
    QAction* Riempimento = voceMenu(strumenti, "Riempimento", QStringLiteral("Riempimento Automatico"));
    QAction* RiempiZona = voceMenu(strumenti, "RiempiZona", QStringLiteral("Riempi Zona"));
    QAction* Libero = voceMenu(strumenti, "SchemaLibero", QStringLiteral("Schema Libero..."));
    QAction* AltroRiempimento = voceMenu(strumenti, "AltroRiempimento", QStringLiteral("Altro Riempimento"));
    // Starts disabled. The action is handed to `automatico_` at the end of this method, together
    // with no other menu entry.
    AltroRiempimento->setEnabled(false);
    QAction* Suggerisci = voceMenu(strumenti, "SuggerisciNere", QStringLiteral("Suggerisci Caselle Nere"));
    connect(Suggerisci, &QAction::triggered, &suggerisci_, &SuggerisciNere::SuggerisciNere_Click);
    connect(Libero, &QAction::triggered, &automatico_, &RiempimentoAutomatico::SchemaLibero_Click);
    connect(AccettaObbligate, &QAction::triggered, &lettere_, &LetterePossibili::AccettaObbligate_Click);
    connect(Riempimento, &QAction::triggered, &automatico_, &RiempimentoAutomatico::Riempimento_Click);
    connect(RiempiZona, &QAction::triggered, &automatico_, &RiempimentoAutomatico::RiempiZona_Click);
    connect(AltroRiempimento, &QAction::triggered, &automatico_,
            &RiempimentoAutomatico::AltroRiempimento_Click);

    QMenu* Sigle = strumenti->addMenu(QStringLiteral("Sigle Libere"));
    Sigle->setObjectName(QStringLiteral("Sigle"));
    // An action group is exclusive by default: checking one entry unchecks the one before.
    auto* gruppoSigle = new QActionGroup(Sigle);
    for (const auto& [valore, testo] :
         {std::pair{0, "Nessuna"}, {2, "Fino a 2 Lettere"}, {3, "Fino a 3 Lettere"}}) {
        QAction* a = Sigle->addAction(QString::fromUtf8(testo));
        a->setObjectName(QStringLiteral("sigle%1").arg(valore));
        a->setCheckable(true);
        a->setChecked(valore == impostazioni_.sigle);
        gruppoSigle->addAction(a);
        // The value is copied under a new name because a structured binding cannot be captured
        // directly before C++20. The setting is written before the rebuild, which has to see it.
        connect(a, &QAction::triggered, this, [this, v = valore] {
            impostazioni_.sigle = v;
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
        a->setChecked(secondi == impostazioni_.tempo);
        gruppoTempo->addAction(a);
        // The time bounds a run and not the words, so no rebuild follows.
        connect(a, &QAction::triggered, this, [this, secondi] { impostazioni_.tempo = secondi; });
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
        // Only the label of the default quality has a place for its number; calling `arg` on the
        // others would make Qt warn of a missing placeholder.
        if (voce.contains(QLatin1String("%1"))) voce = voce.arg(valore);
        QAction* a = menuQualita_->addAction(voce);
        a->setObjectName(QStringLiteral("qualita%1").arg(valore));
        a->setCheckable(true);
        a->setChecked(valore == impostazioni_.qualita);
        gruppoQualita->addAction(a);
        // Goes through `impostaQualita`, so a click and a call from code share the clamping, the
        // check marks and the rebuild.
        connect(a, &QAction::triggered, this, [this, v = valore] { impostaQualita(v); });
    }
    QAction* Stile = voceMenu(strumenti, "StileRivista", QStringLiteral("Stile della Rivista..."));
    connect(Stile, &QAction::triggered, this, &ComandiRiempimento::StileRivista_Click);
    impostazioni_.stesseRadici =
        voceMenu(strumenti, "StesseRadici", QStringLiteral("Ammetti Parole della Stessa Radice"));
    impostazioni_.stesseRadici->setCheckable(true);
    impostazioni_.stesseRadici->setChecked(false);

    automatico_.costruisci(AltroRiempimento);
    suggerisci_.costruisci();
}

// Before the menu is built there is no action to ask, and a null one reads as false: one entry a
// lemma.
bool ComandiRiempimento::stesseRadici() const {
    return impostazioni_.stesseRadici && impostazioni_.stesseRadici->isChecked();
}

// A value out of range is brought to the nearest bound, so -5 becomes 0 and checks "Tutte le
// Parole". The marks are set by object name because the value may come from code rather than a
// click; one without an entry leaves the menu with none checked.
void ComandiRiempimento::impostaQualita(int valore) {
    impostazioni_.qualita = std::clamp(valore, 0, Punteggi::massimo);
    if (menuQualita_)
        for (QAction* a : menuQualita_->actions())
            a->setChecked(a->objectName() == QStringLiteral("qualita%1").arg(impostazioni_.qualita));
    paroleRiempimento();
}

// A cancelled dialog or an unchanged style ends here. `stileCambiato` is emitted from this path
// alone, so a style set through `impostaStile` raises no signal.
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
    // Compared before `liste_` takes the new style, since `stile()` reads it from there. If only
    // `nereVicine` differs, `perParole` equals the old style: the new one is still stored, but no
    // words are rebuilt.
    const bool parole = perParole != stile();
    liste_.impostaStile(nuovo);
    if (parole) paroleRiempimento();
}

} // namespace selvra

/*
 * Links the window to a word processor through objects made by a replaceable factory. An
 * application object with a scratch document lives while the link is up; a separate global object,
 * made at the first lookup and then kept, answers the synonym and spelling requests. Both tools
 * read the word from the text box and write to the result list and two panels of the status bar.
 * Failures of the word processor arrive as one exception type and are caught here, so none of that
 * type reaches the menu or the buttons.
 */
#include "window/commands/ComandiWord.h"

#include "window/Contesto.h"
#include "window/Interruttore.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "wordlink/ElaboratoreTesti.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>

namespace selvra {

namespace {
constexpr int italiano = 1040;
}

ComandiWord::ComandiWord(Contesto& contesto) : c_(contesto), fabbricaWord(word::fabbricaItaliana()) {}

// Defined here because the header only declares the `word` classes, and the owning pointers need
// the full types to destroy them.
ComandiWord::~ComandiWord() = default;

void ComandiWord::costruisci(QMenu* strumenti) {
    FunWord = voceMenu(strumenti, "FunWord", QStringLiteral("Attivazione Funzioni MS Word"));
    collegaInterruttore(FunWord, this, [this] { FunWord_click(); });
}

bool ComandiWord::attivo() const {
    return FunWord->isChecked();
}

void ComandiWord::spegniInterruttore() {
    FunWord->setChecked(false);
}

// Objects already made by the earlier factory stay in use, the global one included, so a new
// factory has to be set before the first lookup or start.
void ComandiWord::impostaFabbrica(std::unique_ptr<word::Fabbrica> fabbrica) {
    fabbricaWord = std::move(fabbrica);
}

// This flips the check mark itself, so it has to be reached with the mark as it was before the
// click. While the program is busy it returns before the flip, and mark and link stay as they
// were.
void ComandiWord::FunWord_click() {
    if (c_.occupato > 0) return;
    FunWord->setChecked(!FunWord->isChecked());
    if (FunWord->isChecked())
        avviaWord();
    else
        chiudiword();
}

void ComandiWord::avviaWord() {
    try {
        wordApp = fabbricaWord->creaApplicazione();
        wordApp->setVisible(false);
        wordApp->DocumentsAdd();
        // The scratch document is saved under the name by which `chiudiword` later closes it.
        wordApp->SaveAs(1, c_.fileDoc.toStdString());
    } catch (const word::ErroreAutomazione&) {
        c_.servizi.messaggio(
            QStringLiteral("Impossibilità di usare MS Word direttamente da questo programma.\r\n"
                           "Potrebbe dipendere da MS Word già in uso. In tal caso uscire dal programma,\r\n"
                           "chiudere MS Word, quindi rilanciare questo programma."),
            QStringLiteral("Attenzione!"), Servizi::Icona::Nessuna, Servizi::Pulsanti::Ok);
        return;
    }
    // Reached only when all four calls above succeeded; a failure returns first and leaves both
    // buttons untouched.
    for (int i = 10; i <= 11; ++i)
        c_.pulsante(QStringLiteral("a%1").arg(i))->setEnabled(true);
}

// The buttons go off first, even when there is no application to close. Closing and quitting are
// caught separately, so a failed close still leads to the quit, and the object is released
// whatever happens.
void ComandiWord::chiudiword() {
    for (int i = 10; i <= 11; ++i)
        c_.pulsante(QStringLiteral("a%1").arg(i))->setEnabled(false);
    if (!wordApp) return;
    try {
        wordApp->Close(c_.fileDoc.toStdString(), 0);
    } catch (const word::ErroreAutomazione&) {
        // A document that cannot be closed does not keep the link up.
    }
    try {
        wordApp->Quit();
    } catch (const word::ErroreAutomazione&) {
    }
    wordApp.reset();
}

// A single space counts as no word, like an empty box.
void ComandiWord::sinonimi() {
    const QString parola = c_.textb->text();
    if (parola.isEmpty() || parola == QLatin1String(" ")) return;
    // Counts the words listed, not the two headings: 3 synonyms and 2 antonyms give " 5
    // Sin./Cont.".
    int righe = 0;
    try {
        if (!wordGlob) wordGlob = fabbricaWord->creaGlobale();
        const word::InfoSinonimi info = wordGlob->SynonymInfo(parola.toStdString(), italiano);
        // Cleared only after the lookup has answered, so a lookup that fails here leaves the
        // earlier list in place.
        c_.Lists->clear();
        c_.Lists->setToolTip(QString());
        c_.Stb1->setSuggerimento(pannello::esito, QString());
        if (info.MeaningCount == 0) {
            c_.Lists->addItem(QStringLiteral(" "));
            c_.Lists->addItem(QStringLiteral(" nessun Sin./Cont."));
            c_.Stb1->setTesto(pannello::esito, QStringLiteral(" nessun Sin./Cont. "));
            c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
            c_.servizi.beep();
            return;
        }
        c_.Lists->addItem(QStringLiteral("=         sinonimi         ="));
        // Only the synonyms of the first meaning are listed, even when the word has more.
        for (const std::string& s : info.SynonymList(1)) {
            c_.Lists->addItem(QStringLiteral("=") + QString::fromStdString(word::inMaiuscolo(s)));
            ++righe;
        }
        const word::InfoSinonimi contrari = wordGlob->SynonymInfo(parola.toStdString(), italiano);
        c_.Lists->addItem(QStringLiteral(">         contrari          <"));
        for (const std::string& a : contrari.AntonymList()) {
            c_.Lists->addItem(QStringLiteral(">") + QString::fromStdString(word::inMaiuscolo(a)));
            ++righe;
        }
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" %1 Sin./Cont.").arg(righe));
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
    } catch (const word::ErroreAutomazione&) {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" nessun Sin./Cont. "));
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
        c_.servizi.beep();
    }
}

// Unlike `sinonimi`, this clears nothing: its lines are added after those the list already holds.
void ComandiWord::ortografia() {
    const QString parola = c_.textb->text();
    if (parola.isEmpty() || parola == QLatin1String(" ")) return;
    // `?` and `*` mark a pattern rather than a word, so the text is turned down before any object
    // is created.
    if (parola.contains(QLatin1Char('?')) || parola.contains(QLatin1Char('*'))) {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" non valido "));
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
        return;
    }
    try {
        if (!wordGlob) wordGlob = fabbricaWord->creaGlobale();
        const word::Suggerimenti verdetto =
            wordGlob->GetSpellingSuggestions(parola.toStdString(), false, italiano);
        // Only type 1 is shown as an error, with the suggestions in capitals; every other value
        // gives the OK lines.
        if (verdetto.SpellingErrorType == 1) {
            c_.Stb1->setTesto(pannello::esito, QStringLiteral(" ERR. Ortografia "));
            c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
            const word::Suggerimenti proposte =
                wordGlob->GetSpellingSuggestions(parola.toStdString(), false, italiano);
            for (const auto& voce : proposte.voci)
                c_.Lists->addItem(QString::fromStdString(word::inMaiuscolo(voce.Name)));
        } else {
            c_.Stb1->setTesto(pannello::esito, QStringLiteral(" OK Ortografia "));
            c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
            c_.Lists->addItem(QStringLiteral(" "));
            c_.Lists->addItem(QStringLiteral(" OK Ortografia "));
        }
    } catch (const word::ErroreAutomazione&) {
        c_.Stb1->setTesto(pannello::esito, QStringLiteral(" nessuna "));
        c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
        c_.servizi.beep();
    }
}

} // namespace selvra

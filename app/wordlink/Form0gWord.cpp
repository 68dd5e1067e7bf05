// The main window's word-processor link and the synonym and spelling tools.
#include "main/BarraStato.h"
#include "main/Form0g.h"
#include "main/Servizi.h"
#include "wordlink/ElaboratoreTesti.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>

namespace selvra {

namespace {
constexpr int italiano = 1040;
}

void Form0g::FunWord_click() {
    if (occupato > 0) return;
    FunWord->setChecked(!FunWord->isChecked());
    if (FunWord->isChecked())
        avviaWord();
    else
        chiudiword();
}

void Form0g::avviaWord() {
    try {
        wordApp = fabbricaWord->creaApplicazione();
        wordApp->setVisible(false);
        wordApp->DocumentsAdd();
        wordApp->SaveAs(1, fileDoc.toStdString());
    } catch (const word::ErroreAutomazione&) {
        servizi_.messaggio(
            QStringLiteral("Impossibilità di usare MS Word direttamente da questo programma.\r\n"
                           "Potrebbe dipendere da MS Word già in uso. In tal caso uscire dal programma,\r\n"
                           "chiudere MS Word, quindi rilanciare questo programma."),
            QStringLiteral("Attenzione!"), Servizi::Icona::Nessuna, Servizi::Pulsanti::Ok);
        return;
    }
    for (int i = 10; i <= 11; ++i)
        pulsante(QStringLiteral("a%1").arg(i))->setEnabled(true);
}

void Form0g::chiudiword() {
    for (int i = 10; i <= 11; ++i)
        pulsante(QStringLiteral("a%1").arg(i))->setEnabled(false);
    if (!wordApp) return;
    try {
        wordApp->Close(fileDoc.toStdString(), 0);
    } catch (const word::ErroreAutomazione&) {
        // A document that cannot be closed does not keep the link up.
    }
    try {
        wordApp->Quit();
    } catch (const word::ErroreAutomazione&) {
    }
    wordApp.reset();
}

void Form0g::sinonimi() {
    const QString parola = textb->text();
    if (parola.isEmpty() || parola == QLatin1String(" ")) return;
    int righe = 0;
    try {
        if (!wordGlob) wordGlob = fabbricaWord->creaGlobale();
        const word::InfoSinonimi info = wordGlob->SynonymInfo(parola.toStdString(), italiano);
        Lists->clear();
        Lists->setToolTip(QString());
        Stb1->setSuggerimento(2, QString());
        if (info.MeaningCount == 0) {
            Lists->addItem(QStringLiteral(" "));
            Lists->addItem(QStringLiteral(" nessun Sin./Cont."));
            Stb1->setTesto(2, QStringLiteral(" nessun Sin./Cont. "));
            Stb1->setTesto(3, QStringLiteral(" "));
            servizi_.beep();
            return;
        }
        Lists->addItem(QStringLiteral("=         sinonimi         ="));
        for (const std::string& s : info.SynonymList(1)) {
            Lists->addItem(QStringLiteral("=") + QString::fromStdString(word::inMaiuscolo(s)));
            ++righe;
        }
        const word::InfoSinonimi contrari = wordGlob->SynonymInfo(parola.toStdString(), italiano);
        Lists->addItem(QStringLiteral(">         contrari          <"));
        for (const std::string& a : contrari.AntonymList()) {
            Lists->addItem(QStringLiteral(">") + QString::fromStdString(word::inMaiuscolo(a)));
            ++righe;
        }
        Stb1->setTesto(2, QStringLiteral(" %1 Sin./Cont.").arg(righe));
        Stb1->setTesto(3, QStringLiteral(" "));
    } catch (const word::ErroreAutomazione&) {
        Stb1->setTesto(2, QStringLiteral(" nessun Sin./Cont. "));
        Stb1->setTesto(3, QStringLiteral(" "));
        servizi_.beep();
    }
}

void Form0g::ortografia() {
    const QString parola = textb->text();
    if (parola.isEmpty() || parola == QLatin1String(" ")) return;
    if (parola.contains(QLatin1Char('?')) || parola.contains(QLatin1Char('*'))) {
        Stb1->setTesto(2, QStringLiteral(" non valido "));
        Stb1->setTesto(3, QStringLiteral(" "));
        return;
    }
    try {
        if (!wordGlob) wordGlob = fabbricaWord->creaGlobale();
        const word::Suggerimenti verdetto =
            wordGlob->GetSpellingSuggestions(parola.toStdString(), false, italiano);
        if (verdetto.SpellingErrorType == 1) {
            Stb1->setTesto(2, QStringLiteral(" ERR. Ortografia "));
            Stb1->setTesto(3, QStringLiteral(" "));
            const word::Suggerimenti proposte =
                wordGlob->GetSpellingSuggestions(parola.toStdString(), false, italiano);
            for (const auto& voce : proposte.voci)
                Lists->addItem(QString::fromStdString(word::inMaiuscolo(voce.Name)));
        } else {
            Stb1->setTesto(2, QStringLiteral(" OK Ortografia "));
            Stb1->setTesto(3, QStringLiteral(" "));
            Lists->addItem(QStringLiteral(" "));
            Lists->addItem(QStringLiteral(" OK Ortografia "));
        }
    } catch (const word::ErroreAutomazione&) {
        Stb1->setTesto(2, QStringLiteral(" nessuna "));
        Stb1->setTesto(3, QStringLiteral(" "));
        servizi_.beep();
    }
}

} // namespace selvra

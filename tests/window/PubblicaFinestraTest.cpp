// Clues, ipuz files, the PDF and printing on the real main window.
#include "FinestraFile.h"
#include "SenzaCaratteri.h"
#include "publish/PagineCruciverba.h"
#include "window/Form0g.h"
#include "window/commands/ComandiFile.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ComandiPubblicazione.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/DialogoProprieta.h"
#include "window/widgets/PannelloDefinizioni.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <filesystem>

using namespace selvra;

namespace {

const std::string N(1, Schema::nera);

// The text of a PDF, as pdftotext reads it.
QString testoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Finestra : test::FinestraFile {
    // The row of a list showing `numero`, or -1.
    int riga(QTableWidget* t, int numero) const {
        for (int i = 0; i < t->rowCount(); ++i)
            if (t->item(i, 0)->text() == QString::number(numero)) return i;
        return -1;
    }
    // Writes a clue in place, as a user typing into the list does.
    void scrivi(QTableWidget* t, int numero, const QString& testo) {
        const int i = riga(t, numero);
        QVERIFY(i >= 0);
        t->item(i, 2)->setText(testo);
    }
    QTableWidget* orizzontali() { return f.pubblicazione().pannello()->orizzontali(); }
    QTableWidget* verticali() { return f.pubblicazione().pannello()->verticali(); }
    // Waits for the pages being drawn off the window's thread.
    bool attendi() {
        return QTest::qWaitFor([this] { return f.contesto().occupato == 0; }, 60000);
    }
    void blackenOrWhiten(int r, int c) {
        f.modifica().sceltaModo(QStringLiteral("a0"));
        f.contesto().rigaCor = r;
        f.contesto().colCor = c;
        f.modifica().Peri_Click();
    }
};

} // namespace

class PubblicaFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    void theCluePanelFollowsTheGrid() {
        Finestra w;
        w.nuovo(3, 4);
        QVERIFY(!w.f.pubblicazione().dock()->isVisible()); // the documented layout at start
        QCOMPARE(w.orizzontali()->rowCount(), 3);
        QCOMPARE(w.verticali()->rowCount(), 4);
        w.scrivi(w.orizzontali(), 5, QStringLiteral("Città sul mare, «bella»"));
        QCOMPARE(w.f.documento().modificato(), true);
        QCOMPARE(w.f.documento().definizioni().testo({1, 0, false}), std::string("Città sul mare, «bella»"));

        // A black cell before it changes the numbers: the clue stays with its row.
        w.blackenOrWhiten(0, 1);
        const int i = w.riga(w.orizzontali(), 4);
        QVERIFY(i >= 0);
        QCOMPARE(w.orizzontali()->item(i, 2)->text(), QStringLiteral("Città sul mare, «bella»"));
        QCOMPARE(w.orizzontali()->item(i, 1)->text(), QStringLiteral(".... (4)"));

        // Its first cell blackened, the slot goes and its clue with it; whitened, both come back.
        w.blackenOrWhiten(1, 0);
        for (int k = 0; k < w.orizzontali()->rowCount(); ++k)
            QVERIFY(w.orizzontali()->item(k, 2)->text().isEmpty());
        w.blackenOrWhiten(1, 0);
        QCOMPARE(w.orizzontali()->item(w.riga(w.orizzontali(), 4), 2)->text(),
                 QStringLiteral("Città sul mare, «bella»"));

        // Choosing a row frames its slot.
        w.verticali()->setCurrentCell(w.riga(w.verticali(), 1), 0);
        QCOMPARE(w.f.contesto().cx, 0);
        QCOMPARE(w.f.contesto().cy, 0);
        QCOMPARE(w.f.contesto().LAX, 1);
        QCOMPARE(w.f.contesto().LAY, 3);
    }

    void cluesAreSavedAsIpuzAndComeBack() {
        Finestra w;
        w.nuovo(2, 3);
        w.f.documento().griglia().schema[0] = "RE" + N;
        w.f.rinfresca();
        w.scrivi(w.orizzontali(), 1, QStringLiteral("Il sovrano"));
        // Saved as .svr: the question offers ipuz; Yes writes the ipuz beside.
        w.servizi.fileScelti.enqueue(w.percorso("corona.svr"));
        w.servizi.risposte.enqueue(Servizi::Risposta::Si);
        w.f.file().Salvacome_Click();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QVERIFY(w.servizi.messaggi[0].testo.contains(QStringLiteral("ipuz")));
        QCOMPARE(QString::fromStdString(w.f.documento().nomeFile()), w.percorso("corona.ipuz"));
        QVERIFY(w.cartella.esiste("corona.ipuz"));
        QVERIFY(!w.cartella.esiste("corona.svr"));
        QCOMPARE(w.f.documento().modificato(), false);

        // Cancel writes nothing and keeps the changes; No writes the grid alone.
        w.nuovo(2, 3);
        w.scrivi(w.orizzontali(), 1, QStringLiteral("Tre lettere"));
        w.servizi.fileScelti.enqueue(w.percorso("solo.svr"));
        w.servizi.risposte.enqueue(Servizi::Risposta::Annulla);
        w.f.file().Salvacome_Click();
        QVERIFY(!w.cartella.esiste("solo.svr"));
        QCOMPARE(w.f.documento().modificato(), true);
        w.servizi.risposte.enqueue(Servizi::Risposta::No);
        w.f.file().Salva_Click();
        QCOMPARE(w.cartella.leggi("solo.svr"), std::string("2,3\r\n\"???\"\r\n\"???\"\r\n"));

        // The ipuz opens with its grid and clues, and shows the panel.
        w.f.documento().segnaModificato(false);
        w.servizi.fileScelti.enqueue(w.percorso("corona.ipuz"));
        w.f.file().menuApri_Click();
        QCOMPARE(w.f.documento().griglia().schema[0], "RE" + N);
        QCOMPARE(w.f.documento().definizioni().testo({0, 0, false}), std::string("Il sovrano"));
        QVERIFY(w.f.pubblicazione().dock()->isVisibleTo(&w.f));
        QCOMPARE(w.orizzontali()->item(w.riga(w.orizzontali(), 1), 2)->text(), QStringLiteral("Il sovrano"));
    }

    void aBadIpuzChangesNothing() {
        Finestra w;
        w.nuovo(2, 2);
        w.cartella.scrivi("rotto.ipuz", "{\"kind\": [\"http://ipuz.org/sudoku#1\"]}");
        w.servizi.fileScelti.enqueue(w.percorso("rotto.ipuz"));
        w.f.file().menuApri_Click();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QVERIFY(w.servizi.messaggi[0].testo.startsWith(QStringLiteral("Errori in Open/Save File.")));
        QVERIFY(w.servizi.messaggi[0].testo.contains(QStringLiteral("\r\n")));
        QCOMPARE(w.f.documento().griglia().nRighe, 2);
        QVERIFY(QString::fromStdString(w.f.documento().nomeFile()).isEmpty());
    }

    void pdfAndPrintGoThroughTheirDialogs() {
        Finestra w;
        w.nuovo(2, 3);
        w.scrivi(w.orizzontali(), 1, QStringLiteral("Prima riga"));
        // Four of the five clues are missing: the setter is told first, and No stops there.
        w.servizi.fileScelti.enqueue(w.percorso("pagine"));
        w.servizi.risposte.enqueue(Servizi::Risposta::No);
        w.f.azione(QStringLiteral("EsportaPdf"))->trigger();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi[0].testo,
                 QStringLiteral("Mancano 4 definizioni su 5: sulle pagine avranno una riga vuota su cui "
                                "scriverle.\r\nContinuare?"));
        QVERIFY(!w.cartella.esiste("pagine.pdf"));
        w.servizi.messaggi.clear();
        w.servizi.risposte.enqueue(Servizi::Risposta::Si);
        w.f.azione(QStringLiteral("EsportaPdf"))->trigger();
        QVERIFY(w.attendi());
        QVERIFY(w.cartella.leggi("pagine.pdf").rfind("%PDF", 0) == 0);
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" PDF esportato "));
        // Another export onto the same file asks first; No keeps the file as it was.
        w.cartella.scrivi("pagine.pdf", "vecchio");
        w.f.contesto().Stb1->setTesto(2, QStringLiteral(" "));
        w.servizi.messaggi.clear();
        w.servizi.fileScelti.enqueue(w.percorso("pagine.pdf"));
        w.servizi.risposte.enqueue(Servizi::Risposta::Si);
        w.servizi.risposte.enqueue(Servizi::Risposta::No);
        w.f.azione(QStringLiteral("EsportaPdf"))->trigger();
        QCOMPARE(w.servizi.messaggi.size(), 2);
        QVERIFY(w.servizi.messaggi[1].testo.endsWith(
            QStringLiteral(" esiste già.\r\nSostituirlo con questo cruciverba?")));
        QCOMPARE(w.cartella.leggi("pagine.pdf"), std::string("vecchio"));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" "));

        w.servizi.risposte.enqueue(Servizi::Risposta::Si);
        w.f.azione(QStringLiteral("Stampa"))->trigger(); // cancelled in the dialog: nothing printed
        QCOMPARE(w.servizi.stampeChieste, 1);
        w.servizi.stampaSuPdf = w.percorso("stampa.pdf");
        w.servizi.risposte.enqueue(Servizi::Risposta::Si);
        w.f.azione(QStringLiteral("Stampa"))->trigger();
        QVERIFY(w.attendi());
        QVERIFY(w.cartella.leggi("stampa.pdf").rfind("%PDF", 0) == 0);
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" stampato "));
    }

    // Pages of a big crossword are drawn off the window's thread: the window stays live (a
    // timer of its thread fires meanwhile), busy, with panel 2 counting seconds and another
    // export or print refused until they are done; then the file is there and panel 3 as it was.
    // A file that cannot be written is said so when they are done.
    void theWindowStaysLiveWhileThePagesAreDrawn() {
        Finestra w;
        w.nuovo(2, 3);
        w.scrivi(w.orizzontali(), 1, QStringLiteral("Prima riga"));
        std::string titolo;
        while (titolo.size() < 1'000'000)
            titolo += "parolalunga";
        w.f.documento().impostaDettagli(titolo, "", "", "");
        const struct {
            const char* azione;
            const char* file;
            QString contatore, fatto;
        } casi[] = {
            {"EsportaPdf", "grande.pdf", QStringLiteral(" PDF: 0 s "), QStringLiteral(" PDF esportato ")},
            {"Stampa", "stampa.pdf", QStringLiteral(" Stampa: 0 s "), QStringLiteral(" stampato ")},
        };
        for (const auto& c : casi) {
            w.servizi.stampaSuPdf = w.percorso(c.file);
            w.servizi.fileScelti.enqueue(w.percorso(c.file));
            w.servizi.risposte.enqueue(Servizi::Risposta::Si); // the missing clues
            w.f.contesto().Stb1->setTesto(3, QStringLiteral(" prima "));
            w.f.azione(QString::fromLatin1(c.azione))->trigger();
            QCOMPARE(w.f.contesto().occupato, 2);
            QCOMPARE(w.f.contesto().Stb1->testo(2), c.contatore);
            QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" ... attendere "));
            bool scattato = false, occupatoAlloScatto = false;
            QTimer::singleShot(0, [&] {
                scattato = true;
                occupatoAlloScatto = w.f.contesto().occupato == 2;
            });
            const int proposte = w.servizi.proposte.size(), stampe = w.servizi.stampeChieste;
            w.f.azione(QStringLiteral("EsportaPdf"))->trigger();
            w.f.azione(QStringLiteral("Stampa"))->trigger();
            QCOMPARE(w.servizi.proposte.size(), proposte);
            QCOMPARE(w.servizi.stampeChieste, stampe);
            QVERIFY(w.attendi());
            QVERIFY2(scattato && occupatoAlloScatto, c.azione);
            QVERIFY2(w.cartella.leggi(c.file).rfind("%PDF", 0) == 0, c.file);
            QCOMPARE(w.f.contesto().Stb1->testo(2), c.fatto);
            QCOMPARE(w.f.contesto().Stb1->testo(3), QStringLiteral(" prima "));
            QCOMPARE(w.servizi.messaggi.size(), 1); // the missing clues, nothing else
            w.servizi.messaggi.clear();
            w.servizi.fileScelti.clear(); // a print asks for no file
        }

        w.servizi.fileScelti.enqueue(w.percorso("manca/x.pdf"));
        w.servizi.risposte.enqueue(Servizi::Risposta::Si);
        w.f.azione(QStringLiteral("EsportaPdf"))->trigger();
        QVERIFY(w.attendi());
        QCOMPARE(w.servizi.messaggi.size(), 2);
        QVERIFY2(w.servizi.messaggi[1].testo.startsWith(QStringLiteral("Impossibile scrivere il file PDF ")),
                 qPrintable(w.servizi.messaggi[1].testo));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" "));
    }

    // On a system without fonts the pages and the image would have no word: each command says
    // so before asking anything, and writes and prints nothing.
    void withoutAUsableFontNothingIsMade() {
        if (!test::senzaCaratteri()) {
            const std::string esito = test::eseguiSenzaCaratteri("withoutAUsableFontNothingIsMade");
            QVERIFY2(esito.empty(), esito.c_str());
            return;
        }
        Finestra w;
        w.nuovo(2, 3);
        w.servizi.stampaSuPdf = w.percorso("stampa.pdf");
        const struct {
            const char* azione;
            QString messaggio;
        } casi[] = {
            {"EsportaPdf",
             QStringLiteral("Impossibile esportare il PDF: nessun carattere utilizzabile per il testo.")},
            {"EsportaImmagine",
             QStringLiteral("Impossibile esportare l'immagine: nessun carattere utilizzabile per il testo.")},
            {"Stampa", QStringLiteral("Impossibile stampare: nessun carattere utilizzabile per il testo.")},
        };
        for (const auto& c : casi) {
            w.servizi.messaggi.clear();
            w.servizi.fileScelti.enqueue(w.percorso("pagine.pdf"));
            w.f.azione(QString::fromLatin1(c.azione))->trigger();
            QCOMPARE(w.servizi.messaggi.size(), 1);
            QCOMPARE(w.servizi.messaggi[0].testo, c.messaggio);
            QCOMPARE(w.servizi.fileScelti.size(), 1); // no file dialog
            w.servizi.fileScelti.clear();
        }
        QCOMPARE(w.servizi.stampeChieste, 0);
        QVERIFY(std::filesystem::is_empty(w.cartella.percorso()));
    }

    void pagesAndImagesWaitForAGrid() {
        test::ServiziFinti servizi;
        Form0g f(servizi);
        for (const char* nome : {"Proprieta", "EsportaPdf", "EsportaImmagine", "EsportaPaginaWeb",
                                 "EsportaDefinizioni", "Stampa"})
            QVERIFY2(!f.azione(QString::fromLatin1(nome))->isEnabled(), nome);
        Finestra w;
        w.nuovo(2, 3);
        for (const char* nome : {"Proprieta", "EsportaPdf", "EsportaImmagine", "EsportaPaginaWeb",
                                 "EsportaDefinizioni", "Stampa"})
            QVERIFY2(w.f.azione(QString::fromLatin1(nome))->isEnabled(), nome);
    }

    void theDetailsAreSetInTheirDialogAndKept() {
        Finestra w;
        w.nuovo(2, 3);
        // Cancelled: nothing changes.
        w.f.azione(QStringLiteral("Proprieta"))->trigger();
        QCOMPARE(w.f.documento().modificato(), false);
        w.servizi.dialoghi.enqueue([](QDialog& d) {
            auto& p = static_cast<DialogoProprieta&>(d);
            p.titolo()->setText(QStringLiteral("  Onde  "));
            p.autore()->setText(QStringLiteral("Tecla Ciàmpoli"));
            p.copyright()->setText(QStringLiteral("© 2026 Tecla Ciàmpoli"));
            p.note()->setPlainText(QStringLiteral("Schema libero.\nNessuna sigla.\n\n"));
            return int(QDialog::Accepted);
        });
        w.f.azione(QStringLiteral("Proprieta"))->trigger();
        QCOMPARE(w.f.documento().titolo(), std::string("Onde"));
        QCOMPARE(w.f.documento().autore(), std::string("Tecla Ciàmpoli"));
        QCOMPARE(w.f.documento().copyright(), std::string("© 2026 Tecla Ciàmpoli"));
        QCOMPARE(w.f.documento().note(), std::string("Schema libero.\nNessuna sigla."));
        QCOMPARE(w.f.documento().modificato(), true);

        // A .svr file cannot hold them: the question says so, and No writes the grid alone.
        w.servizi.fileScelti.enqueue(w.percorso("onde.svr"));
        w.servizi.risposte.enqueue(Servizi::Risposta::No);
        w.f.file().Salvacome_Click();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(
            w.servizi.messaggi[0].testo,
            QStringLiteral("Il formato .svr non conserva il titolo, l'autore, il copyright e le note.\r\n"
                           "Salvare invece in formato ipuz, con tutto?"));
        QVERIFY(w.cartella.esiste("onde.svr"));
        // In ipuz they are kept, and the dialog shows them again.
        w.servizi.fileScelti.enqueue(w.percorso("onde.ipuz"));
        w.f.file().Salvacome_Click();
        w.nuovo(2, 2);
        w.servizi.fileScelti.enqueue(w.percorso("onde.ipuz"));
        w.f.file().menuApri_Click();
        QString visto;
        w.servizi.dialoghi.enqueue([&visto](QDialog& d) {
            auto& p = static_cast<DialogoProprieta&>(d);
            visto = p.titolo()->text() + "|" + p.autore()->text() + "|" + p.copyright()->text() + "|" +
                    p.note()->toPlainText();
            return int(QDialog::Rejected);
        });
        w.f.azione(QStringLiteral("Proprieta"))->trigger();
        QCOMPARE(visto,
                 QStringLiteral("Onde|Tecla Ciàmpoli|© 2026 Tecla Ciàmpoli|Schema libero.\nNessuna sigla."));
    }

    void theGridIsExportedAsAnImage() {
        Finestra w;
        w.nuovo(2, 3);
        w.f.documento().griglia().schema[0] = "RE" + N;
        w.f.rinfresca();
        const struct {
            int soluzione; // the button: "Schema Vuoto" or "Soluzione"
            const char* scelto;
            const char* file;
            const char* inizio;
        } casi[] = {
            {0, "vuoto", "vuoto.svg", "<?xml"},
            {1, "pieno.png", "pieno.png", "\x89PNG"},
        };
        for (const auto& c : casi) {
            w.servizi.scelte.enqueue(c.soluzione);
            w.servizi.fileScelti.enqueue(w.percorso(c.scelto));
            w.f.azione(QStringLiteral("EsportaImmagine"))->trigger();
            QVERIFY2(w.cartella.leggi(c.file).rfind(c.inizio, 0) == 0, c.file);
            QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" immagine esportata "));
        }
        QCOMPARE(w.servizi.scelteChieste.size(), 2);
        QCOMPARE(w.servizi.scelteChieste[0].pulsanti,
                 QStringList({QStringLiteral("Schema Vuoto"), QStringLiteral("Soluzione")}));
        QCOMPARE(w.servizi.messaggi.size(), 0); // no Sì/No box
        // Annulla at the question: no dialog, no file.
        w.servizi.scelte.enqueue(-1);
        w.servizi.fileScelti.enqueue(w.percorso("mai.svg"));
        w.f.azione(QStringLiteral("EsportaImmagine"))->trigger();
        QVERIFY(!w.cartella.esiste("mai.svg"));
    }

    void theCrosswordIsExportedAsAWebPage() {
        Finestra w;
        w.nuovo(2, 3);
        w.f.documento().griglia().schema[0] = "RE" + N;
        w.f.rinfresca();
        w.scrivi(w.orizzontali(), 1, QStringLiteral("Sovrano </script>"));
        // The name gets its extension; what the page holds is the crossword as it is now.
        w.servizi.fileScelti.enqueue(w.percorso("re"));
        w.f.azione(QStringLiteral("EsportaPaginaWeb"))->trigger();
        const std::string pagina = w.cartella.leggi("re.html");
        QVERIFY(pagina.rfind("<!DOCTYPE html>", 0) == 0);
        QVERIFY(pagina.find(R"("t":"Sovrano \u003c/script\u003e")") != std::string::npos);
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" pagina web esportata "));
        QVERIFY(w.servizi.messaggi.isEmpty());
        // A folder where the file would go: the reason, and nothing else changes.
        std::filesystem::create_directory(w.percorso("cartella.html").toStdString());
        w.servizi.fileScelti.enqueue(w.percorso("cartella.html"));
        w.servizi.risposte.enqueue(Servizi::Risposta::Si); // to the question of replacing it
        w.f.azione(QStringLiteral("EsportaPaginaWeb"))->trigger();
        QCOMPARE(w.servizi.messaggi.size(), 2);
        QCOMPARE(w.servizi.messaggi.back().testo,
                 w.percorso("cartella.html") + QStringLiteral(": è una cartella, non un file"));
        QVERIFY(std::filesystem::is_directory(w.percorso("cartella.html").toStdString()));
    }

    void theCluesAreExportedAsText() {
        Finestra w;
        w.nuovo(2, 3);
        w.f.documento().griglia().schema[0] = "RE" + N;
        w.f.rinfresca();
        w.scrivi(w.orizzontali(), 1, QStringLiteral("Sovrano"));
        w.servizi.fileScelti.enqueue(w.percorso("re"));
        w.f.azione(QStringLiteral("EsportaDefinizioni"))->trigger();
        const std::string testo = w.cartella.leggi("re.txt");
        QVERIFY2(testo.rfind("ORIZZONTALI\n1. Sovrano\n", 0) == 0, testo.c_str());
        QVERIFY(testo.find("VERTICALI\n") != std::string::npos);
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" definizioni esportate "));
        QVERIFY(w.servizi.messaggi.isEmpty());
    }

    void draftsComeFromTheirSourceAndStayDraftsUntilEdited() {
        Finestra w;
        w.f.pubblicazione().impostaFonteBozze([](const std::string& parola) -> std::vector<std::string> {
            if (parola == "RE") return {"sovrano", "monarca"};
            if (parola == "ORA") return {"adesso"};
            return {};
        });
        w.nuovo(2, 3);
        w.f.documento().griglia().schema[0] = "RE" + N;
        w.f.documento().griglia().schema[1] = "ORA";
        w.f.rinfresca();
        auto* pannello = w.f.pubblicazione().pannello();
        QVERIFY(!pannello->bozze()->isEnabled()); // no row chosen yet

        // A row's drafts to pick from; a pick is the setter's own clue.
        w.orizzontali()->setCurrentCell(w.riga(w.orizzontali(), 1), 0);
        QCOMPARE(pannello->bozze()->count(), 2);
        QCOMPARE(pannello->bozze()->itemText(1), QStringLiteral("monarca"));
        emit pannello->bozze()->activated(1);
        QCOMPARE(w.f.documento().definizioni().testo({0, 0, false}), std::string("monarca"));
        QVERIFY(!w.f.documento().definizioni().bozza({0, 0, false}));
        w.verticali()->setCurrentCell(w.riga(w.verticali(), 1), 0); // RO: no drafts
        QVERIFY(!pannello->bozze()->isEnabled());

        // Every empty clue gets its first draft, marked as one; the setter's clue stays.
        pannello->bozzeDefinizioni()->click();
        const Definizioni& d = w.f.documento().definizioni();
        QCOMPARE(d.testo({1, 0, false}), std::string("adesso"));
        QVERIFY(d.bozza({1, 0, false}));
        QCOMPARE(d.testo({0, 0, false}), std::string("monarca"));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" Bozze date: 1; senza bozza: 2 "));
        QTableWidgetItem* ora = w.orizzontali()->item(w.riga(w.orizzontali(), 3), 2);
        QVERIFY(ora->font().italic());
        // Edited, it is the setter's.
        ora->setText(QStringLiteral("Adesso, in breve"));
        QVERIFY(!d.bozza({1, 0, false}));
        QVERIFY(!w.orizzontali()->item(w.riga(w.orizzontali(), 3), 2)->font().italic());
    }

    // A draft is no clue until accepted: a click on "Accetta Bozza" for one, "Accetta Tutte le
    // Bozze" for all of them once the setter says yes; the pages are asked about with the
    // drafts counted as missing, and without them the PDF shows no draft.
    void draftsAreAcceptedByClickOrAllAtOnceAfterAsking() {
        Finestra w;
        w.f.pubblicazione().impostaFonteBozze([](const std::string& parola) -> std::vector<std::string> {
            if (parola == "RE") return {"Sovrano zzprima"};
            if (parola == "ORA") return {"Adesso zzseconda"};
            if (parola == "RO") return {"Rovigo zzterza"};
            return {};
        });
        w.nuovo(2, 3);
        w.f.documento().griglia().schema[0] = "RE" + N;
        w.f.documento().griglia().schema[1] = "ORA";
        w.f.rinfresca();
        auto* pannello = w.f.pubblicazione().pannello();
        pannello->bozzeDefinizioni()->click();
        w.f.documento().segnaModificato(false);
        const Definizioni& d = w.f.documento().definizioni();
        QVERIFY(d.bozza({0, 0, false}) && d.bozza({1, 0, false}) && d.bozza({0, 0, true}));
        QTableWidgetItem* re = w.orizzontali()->item(w.riga(w.orizzontali(), 1), 2);
        QVERIFY(re->font().italic());
        QVERIFY(!re->icon().isNull()); // the mark

        // The pages: three drafts count as missing, and the setter is told they are drafts.
        w.servizi.fileScelti.enqueue(w.percorso("bozze.pdf"));
        w.servizi.risposte.enqueue(Servizi::Risposta::Si);
        w.f.azione(QStringLiteral("EsportaPdf"))->trigger();
        QVERIFY(w.attendi());
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi[0].testo,
                 QStringLiteral("Mancano 4 definizioni su 4: sulle pagine avranno una riga vuota su cui "
                                "scriverle.\r\n3 bozze non riviste: non sono definizioni finché non le si "
                                "accetta.\r\nContinuare?"));
        QVERIFY(!testoPdf(w.percorso("bozze.pdf")).contains(QStringLiteral("zz")));
        // Asked for, they are printed under their mark.
        w.f.azione(QStringLiteral("BozzeSullePagine"))->trigger();
        w.servizi.fileScelti.enqueue(w.percorso("con-bozze.pdf"));
        w.servizi.risposte.enqueue(Servizi::Risposta::Si);
        w.f.azione(QStringLiteral("EsportaPdf"))->trigger();
        QVERIFY(w.attendi());
        const QString conBozze = testoPdf(w.percorso("con-bozze.pdf")).simplified();
        QVERIFY2(conBozze.contains(QStringLiteral("1. BOZZA Sovrano zzprima")), qPrintable(conBozze));
        w.f.azione(QStringLiteral("BozzeSullePagine"))->trigger();
        w.servizi.messaggi.clear();

        // One accepted by a click: the chosen row's.
        QVERIFY(!pannello->accettaBozza()->isEnabled()); // no row chosen
        w.orizzontali()->setCurrentCell(w.riga(w.orizzontali(), 1), 0);
        QVERIFY(pannello->accettaBozza()->isEnabled());
        pannello->accettaBozza()->click();
        QVERIFY(!d.bozza({0, 0, false}));
        QCOMPARE(d.testo({0, 0, false}), std::string("Sovrano zzprima"));
        QVERIFY(w.f.documento().modificato());
        QVERIFY(!w.orizzontali()->item(w.riga(w.orizzontali(), 1), 2)->font().italic());
        QVERIFY(!pannello->accettaBozza()->isEnabled());

        // All of them, only once the setter says yes.
        w.servizi.risposte.enqueue(Servizi::Risposta::No);
        pannello->accettaTutte()->click();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QVERIFY(w.servizi.messaggi[0].testo.startsWith(
            QStringLiteral("Accettare come definizioni tutte le 2 bozze non riviste")));
        QVERIFY(d.bozza({1, 0, false}) && d.bozza({0, 0, true}));
        w.servizi.risposte.enqueue(Servizi::Risposta::Si);
        pannello->accettaTutte()->click();
        QVERIFY(!d.bozza({1, 0, false}) && !d.bozza({0, 0, true}));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" Bozze accettate: 2 "));
        QCOMPARE(pagine_cruciverba::bozzeNonRiviste(w.f.documento().cruciverba()), 0);
        pannello->accettaTutte()->click();
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" Nessuna bozza da accettare "));
    }

    void draftsComeFromTheItalianThesaurus() {
        Finestra w;
        w.nuovo(2, 4);
        w.f.documento().griglia().schema[0] = "CASA";
        w.f.documento().griglia().schema[1] = N + N + N + N;
        w.f.rinfresca();
        w.orizzontali()->setCurrentCell(w.riga(w.orizzontali(), 1), 0);
        QComboBox* bozze = w.f.pubblicazione().pannello()->bozze();
        QVERIFY(bozze->isEnabled());
        QStringList viste;
        for (int i = 0; i < bozze->count(); ++i)
            viste << bozze->itemText(i);
        QVERIFY2(viste.contains(QStringLiteral("abitazione")), qPrintable(viste.join(QStringLiteral("; "))));
        QVERIFY(w.servizi.messaggi.isEmpty());
    }

    void theCluePanelSitsUnderTheGridAndWraps() {
        Finestra w;
        w.nuovo(3, 4);
        QDockWidget* dock = w.f.pubblicazione().dock();
        QCOMPARE(w.f.dockWidgetArea(dock), Qt::BottomDockWidgetArea);
        QCOMPARE(dock->allowedAreas(), Qt::BottomDockWidgetArea);
        QVERIFY(w.orizzontali()->wordWrap());
        QCOMPARE(w.orizzontali()->textElideMode(), Qt::ElideNone);
        Definizioni::Voce v;
        v.risposta = "C?S";
        v.risposta += Schema::vuota;
        v.lunghezza = 4;
        QCOMPARE(PannelloDefinizioni::risposta(v), QStringLiteral("C.S. (4)"));
    }
};

QTEST_MAIN(PubblicaFinestraTest)
#include "PubblicaFinestraTest.moc"

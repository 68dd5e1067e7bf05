// The setter's archive on the real main window: archiving, the earlier clues in the drafts
// list, the warnings on the status bar, the search window, and an archive refused.
#include "FinestraFile.h"
#include "publish/Ipuz.h"
#include "window/Form0g.h"
#include "window/commands/ComandiArchivio.h"
#include "window/commands/ComandiFile.h"
#include "window/commands/ComandiPubblicazione.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/DialogoArchivia.h"
#include "window/widgets/DialogoArchivio.h"
#include "window/widgets/PannelloDefinizioni.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QtTest>

using namespace selvra;

namespace {

struct Finestra : test::FinestraFile {
    Finestra() {
        f.archivio().impostaPercorso(percorso("a.sqlite"));
        f.pubblicazione().impostaFonteBozze([](const std::string& parola) -> std::vector<std::string> {
            if (parola == "CAMMINO") return {"dal tesauro"};
            return {};
        });
    }
    // A crossword of one entry with its clue, written as an ipuz file and opened.
    void apri(const std::string& nome, const std::string& titolo, const std::string& definizione) {
        Cruciverba c;
        c.griglia.nuovo(2, 7);
        for (int k = 0; k < 7; ++k) {
            c.griglia.scrivi(0, k, "CAMMINO"[k]);
            c.griglia.scrivi(1, k, Schema::nera);
        }
        c.titolo = titolo;
        c.definizioni.imposta({0, 0, false}, definizione);
        cartella.scrivi(nome, ipuz::scrivi(c));
        f.file().apri(percorso(nome));
    }
    void archivia(const QString& rivista) {
        servizi.dialoghi.enqueue([rivista](QDialog& d) {
            static_cast<DialogoArchivia&>(d).campoRivista()->setCurrentText(rivista);
            return int(QDialog::Accepted);
        });
        f.azione(QStringLiteral("ArchiviaCruciverba"))->trigger();
    }
    QString stato() { return f.contesto().Stb1->testo(pannello::esito); }
};

} // namespace

class ArchivioFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    void archiviatoDaDefinizioniDiPrimaERipetizioniInBarra() {
        Finestra w;
        w.apri("uno.ipuz", "Primo", "Percorso a piedi");
        QVERIFY(w.stato().trimmed().isEmpty()); // no archive yet: nothing said, nothing created
        QVERIFY(!w.cartella.esiste("a.sqlite"));
        w.archivia(QStringLiteral("Sett"));
        QVERIFY(w.cartella.esiste("a.sqlite"));
        QVERIFY(w.servizi.messaggi.isEmpty());
        QVERIFY2(w.stato().startsWith(QStringLiteral(" Archiviato (1); Nessuna ripetizione")),
                 qPrintable(w.stato()));

        w.apri("due.ipuz", "Secondo", "Altro testo");
        QCOMPARE(w.stato(), QStringLiteral(" Già usate di recente: 1 "));
        QVERIFY(w.f.contesto()
                    .Stb1->suggerimento(pannello::esito)
                    .startsWith(QStringLiteral("CAMMINO (1 Orizzontale): già in «Primo»")));

        // The earlier clue first, with where it was used; picked, it is the clue alone.
        auto* p = w.f.pubblicazione().pannello();
        p->orizzontali()->setCurrentCell(0, 0);
        QCOMPARE(p->bozze()->count(), 2);
        QVERIFY(p->bozze()->itemText(0).startsWith(QStringLiteral("Percorso a piedi  (Primo, ")));
        QCOMPARE(p->bozze()->itemText(1), QStringLiteral("dal tesauro"));
        emit p->bozze()->activated(0);
        QCOMPARE(w.f.documento().definizioni().testo({0, 0, false}), std::string("Percorso a piedi"));

        // The search window finds it by pattern and counts it.
        bool visto = false;
        w.servizi.dialoghi.enqueue([&visto](QDialog& d) {
            auto& a = static_cast<DialogoArchivio&>(d);
            a.schema()->setText(QStringLiteral("cam????"));
            a.cercaOra();
            visto = a.risultati()->rowCount() == 1 &&
                    a.risultati()->item(0, 4)->text() == QStringLiteral("CAMMINO") &&
                    a.risultati()->item(0, 5)->text() == QStringLiteral("Percorso a piedi") &&
                    a.statistiche()->toPlainText().startsWith(QStringLiteral("Cruciverba archiviati: 1"));
            return int(QDialog::Rejected);
        });
        w.f.azione(QStringLiteral("Archivio"))->trigger();
        QVERIFY(visto);
    }

    void unArchivioRifiutatoLasciaLaFinestraComeSenza() {
        Finestra w;
        const std::string guasto = "SQLite format 3" + std::string(5000, 'x');
        w.cartella.scrivi("a.sqlite", guasto);
        w.apri("uno.ipuz", "Primo", "Percorso a piedi");
        QCOMPARE(w.stato(), QStringLiteral(" Archivio non usato "));
        auto* p = w.f.pubblicazione().pannello();
        p->orizzontali()->setCurrentCell(0, 0);
        QCOMPARE(p->bozze()->count(), 1);
        QCOMPARE(p->bozze()->itemText(0), QStringLiteral("dal tesauro"));
        QVERIFY(w.servizi.messaggi.isEmpty());
        // Asked for, it says why in a message, and the file stays as it was.
        w.f.azione(QStringLiteral("ArchiviaCruciverba"))->trigger();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QVERIFY(w.servizi.messaggi[0].testo.contains(QStringLiteral("non viene usato né modificato")));
        QCOMPARE(w.cartella.leggi("a.sqlite"), guasto);
    }

    void unoSchemaNonSalvatoVaSalvatoPrima() {
        Finestra w;
        w.nuovo(3, 3);
        w.f.azione(QStringLiteral("ArchiviaCruciverba"))->trigger();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QVERIFY(w.servizi.messaggi[0].testo.startsWith(QStringLiteral("Salvare il cruciverba prima")));
        QVERIFY(!w.cartella.esiste("a.sqlite"));
    }
};

QTEST_MAIN(ArchivioFinestraTest)
#include "ArchivioFinestraTest.moc"

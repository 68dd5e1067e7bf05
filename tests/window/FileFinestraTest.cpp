// Open, save, save as, the save prompt, the exit and the view scale on the main window.
#include "FinestraFile.h"
#include "LimiteDimensioneFile.h"
#include "ProcessoFiglio.h"
#include "window/Form0g.h"
#include "window/commands/ComandiFile.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ComandiScala.h"
#include "window/platform/Twips.h"
#include "window/widgets/Form0a.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace selvra;

namespace {

using test::LimiteDimensioneFile;

using Finestra = test::FinestraFile;

const QString erroreFile = QStringLiteral("Errori in Open/Save File. Chiudere e riprovare.");

} // namespace

class FileFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    void openShowsTheGrid() {
        Finestra w;
        w.cartella.scrivi("prova.svr", "2,3\r\n\"?@?\"\r\n\"AB?\"\r\n");
        w.f.pulsante(QStringLiteral("a9"))->setEnabled(true);
        w.f.modifica().sceltaModo(QStringLiteral("a3"));
        w.servizi.fileScelti.enqueue(w.percorso("prova.svr"));
        w.f.azione(QStringLiteral("menuApri"))->trigger();
        QCOMPARE(w.f.documento().griglia().nRighe, 2);
        QCOMPARE(w.f.documento().griglia().schema[0], std::string("?\x10?")); // the redraw turned @ black
        QCOMPARE(QString::fromStdString(w.f.documento().nomeFile()), w.percorso("prova.svr"));
        QCOMPARE(test::didascalia(w.f), QStringLiteral("  SELVRA   ") + w.percorso("prova.svr"));
        QCOMPARE(w.f.documento().modificato(), false);
        QCOMPARE(w.f.contesto().modo, 9);
        QVERIFY(!w.f.pulsante(QStringLiteral("a3"))->isChecked());
        QVERIFY(w.f.azione(QStringLiteral("Salva"))->isEnabled());
        QVERIFY(w.f.azione(QStringLiteral("Salvacome"))->isEnabled());
        QCOMPARE(w.f.contesto().dirFile, QString::fromStdString(w.cartella.percorso().string()));

        // "Salva" writes to the same path with no dialog.
        w.f.documento().griglia().schema[1] = "ABC";
        w.f.documento().segnaModificato(true);
        w.f.azione(QStringLiteral("Salva"))->trigger();
        QCOMPARE(w.cartella.leggi("prova.svr"), std::string("2,3\r\n\"?\x10?\"\r\n\"ABC\"\r\n"));
        QCOMPARE(w.f.documento().modificato(), false);
    }

    void brokenFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("sizes 26 x 35") << QByteArray("26,35\r\n");
        QTest::newRow("fewer rows") << QByteArray("3,2\r\n\"AB\"\r\n\"CD\"\r\n");
        QTest::newRow("row too short") << QByteArray("2,3\r\n\"AB\"\r\n\"CDE\"\r\n");
        QTest::newRow("missing quote") << QByteArray("2,2\r\n\"AB\r\n\"CD\"\r\n");
        QTest::newRow("garbage") << QByteArray("\x00\x01\xff\xfe garbage", 12);
        QTest::newRow("vanished") << QByteArray("vanished");
    }
    void brokenFilesChangeNothing() {
        QFETCH(QByteArray, contenuto);
        Finestra w;
        w.cartella.scrivi("buono.svr", "2,2\r\n\"AB\"\r\n\"CD\"\r\n");
        w.servizi.fileScelti.enqueue(w.percorso("buono.svr"));
        w.f.file().menuApri_Click();
        const auto prima = w.f.documento().griglia().schema;
        const QString titolo = test::didascalia(w.f);

        if (contenuto != "vanished") w.cartella.scrivi("rotto.svr", contenuto.toStdString());
        w.servizi.fileScelti.enqueue(w.percorso("rotto.svr"));
        w.f.file().menuApri_Click();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        // The documented message, then which file and why.
        const QString perche = contenuto == "vanished" ? QStringLiteral("non esiste")
                                                       : QStringLiteral("non contiene uno schema valido");
        QCOMPARE(w.servizi.messaggi[0].testo, erroreFile + QStringLiteral("\r\n") + w.percorso("rotto.svr") +
                                                  QStringLiteral(": ") + perche);
        QVERIFY(w.f.documento().griglia().schema == prima);
        QCOMPARE(QString::fromStdString(w.f.documento().nomeFile()), w.percorso("buono.svr"));
        QCOMPARE(test::didascalia(w.f), titolo);
    }

    void cancellingTheOpenDialogEmptiesTheName() {
        Finestra w;
        w.nuovo(3, 3);
        w.f.file().menuApri_Click();
        QVERIFY(QString::fromStdString(w.f.documento().nomeFile()).isEmpty());
        QCOMPARE(w.f.documento().griglia().nRighe, 3);
    }

    // Ctrl+S writes the grid's own file once it has one, a new grid proposes no other grid's
    // file, and the caption marks unsaved changes until a save, an open or a new grid.
    void saveWritesTheGridsOwnFileAndTheCaptionShowsUnsavedChanges() {
        Finestra w;
        w.f.pulsante(QStringLiteral("a9"))->setEnabled(true);
        const QString conModifiche = QStringLiteral("  SELVRA   ") + w.percorso("mio.svr") + QLatin1Char('*');
        auto batti = [&](int colonna, char lettera) {
            w.f.contesto().rigaCor = 0;
            w.f.contesto().colCor = colonna;
            w.f.modifica().Peri_KeyDown(lettera, 0);
        };
        w.nuovo(2, 3);
        QVERIFY(w.f.azione(QStringLiteral("Salva"))->isEnabled());
        w.f.modifica().sceltaModo(QStringLiteral("a3"));
        batti(0, 'A');
        QCOMPARE(test::didascalia(w.f), QStringLiteral("  SELVRA   (nuovo file)*"));
        // "Salva" on a new grid asks for a name.
        w.servizi.fileScelti.enqueue(w.percorso("mio"));
        w.f.azione(QStringLiteral("Salva"))->trigger();
        QCOMPARE(w.cartella.leggi("mio.svr"), std::string("2,3\r\n\"A??\"\r\n\"???\"\r\n"));
        QCOMPARE(test::didascalia(w.f), QStringLiteral("  SELVRA   ") + w.percorso("mio.svr"));

        // From now on Ctrl+S writes that file, with no dialog.
        batti(1, 'B');
        QCOMPARE(test::didascalia(w.f), conModifiche);
        w.f.azione(QStringLiteral("Salva"))->trigger();
        QCOMPARE(w.cartella.leggi("mio.svr"), std::string("2,3\r\n\"AB?\"\r\n\"???\"\r\n"));
        QCOMPARE(w.servizi.proposte.size(), 1);
        QCOMPARE(test::didascalia(w.f), QStringLiteral("  SELVRA   ") + w.percorso("mio.svr"));

        // A new grid forgets the name: its save dialog proposes no other grid's file.
        batti(2, 'C');
        w.servizi.risposte.enqueue(Servizi::Risposta::No); // give up the C
        w.nuovo(2, 2);
        QCOMPARE(test::didascalia(w.f), QStringLiteral("  SELVRA   (nuovo file)"));
        QVERIFY(w.f.documento().nomeFile().empty());
        w.f.azione(QStringLiteral("Salva"))->trigger(); // cancelled
        QCOMPARE(w.servizi.proposte.last(), QStringLiteral(".svr"));
        QCOMPARE(w.cartella.leggi("mio.svr"), std::string("2,3\r\n\"AB?\"\r\n\"???\"\r\n"));

        // An open clears the mark.
        w.f.documento().segnaModificato(true);
        w.servizi.risposte.enqueue(Servizi::Risposta::No);
        w.servizi.fileScelti.enqueue(w.percorso("mio.svr"));
        w.f.file().menuApri_Click();
        QCOMPARE(test::didascalia(w.f), QStringLiteral("  SELVRA   ") + w.percorso("mio.svr"));
    }

    // Every save asks before it replaces another file that is there already.
    void aSaveAsksBeforeReplacingAnotherFile() {
        const std::string vecchio = "2,2\r\n\"AB\"\r\n\"CD\"\r\n";
        const struct {
            const char* scelto; // typed into the dialog
            const char* file;   // the file it names
            Servizi::Risposta risposta;
            bool sostituito;
        } casi[] = {
            {"vecchio.svr", "vecchio.svr", Servizi::Risposta::No, false},
            {"vecchio", "vecchio.svr", Servizi::Risposta::No, false}, // the extension comes after the dialog
            {"vecchio.ipuz", "vecchio.ipuz", Servizi::Risposta::Annulla, false},
            {"vecchio.svr", "vecchio.svr", Servizi::Risposta::Si, true},
        };
        for (const auto& caso : casi) {
            Finestra w;
            w.cartella.scrivi(caso.file, vecchio);
            w.nuovo(2, 2);
            w.servizi.fileScelti.enqueue(w.percorso(caso.scelto));
            w.servizi.risposte.enqueue(caso.risposta);
            w.f.file().Salvacome_Click();
            QCOMPARE(w.servizi.messaggi.size(), 1);
            QCOMPARE(w.servizi.messaggi[0].testo,
                     QStringLiteral("Il file ") + w.percorso(caso.file) +
                         QStringLiteral(" esiste già.\r\nSostituirlo con questo cruciverba?"));
            QCOMPARE(w.servizi.messaggi[0].pulsanti, Servizi::Pulsanti::SiNo);
            QCOMPARE(w.cartella.leggi(caso.file) == vecchio, !caso.sostituito);
            QCOMPARE(w.f.documento().fileProprio(), caso.sostituito);
        }

        // Saving the grid's own file again asks nothing; turning it into ipuz asks for the
        // ipuz file already there.
        Finestra w;
        w.cartella.scrivi("proprio.svr", vecchio);
        w.cartella.scrivi("proprio.ipuz", "{}");
        w.servizi.fileScelti.enqueue(w.percorso("proprio.svr"));
        w.f.file().menuApri_Click();
        w.servizi.fileScelti.enqueue(w.percorso("proprio.svr"));
        w.f.file().Salvacome_Click();
        QVERIFY(w.servizi.messaggi.isEmpty());
        w.f.documento().definizioni().imposta({0, 0, false}, "Una definizione");
        w.servizi.risposte.enqueue(Servizi::Risposta::Si); // save as ipuz
        w.servizi.risposte.enqueue(Servizi::Risposta::No); // but do not replace proprio.ipuz
        w.f.file().Salva_Click();
        QCOMPARE(w.servizi.messaggi.size(), 2);
        QCOMPARE(w.cartella.leggi("proprio.ipuz"), std::string("{}"));
        QCOMPARE(QString::fromStdString(w.f.documento().nomeFile()), w.percorso("proprio.svr"));
    }

    void saveAsAddsTheExtensionAndNewGridsNeverOverwriteAnotherFile() {
        Finestra w;
        w.cartella.scrivi("piano.SVR", "2,2\r\n\"AB\"\r\n\"CD\"\r\n");
        w.servizi.fileScelti.enqueue(w.percorso("piano.SVR"));
        w.f.file().menuApri_Click();
        QString proposta;
        w.servizi.fileScelti.enqueue(QString()); // cancelled
        w.f.file().Salvacome_Click();
        QCOMPARE(QString::fromStdString(w.f.documento().nomeFile()),
                 w.percorso("piano.SVR")); // no second extension

        // A new grid: "Salva" asks for a name instead of writing over piano.SVR.
        w.nuovo(2, 2);
        w.f.documento().griglia().schema[0] = "XY";
        w.servizi.fileScelti.enqueue(w.percorso("nuovo"));
        w.f.file().Salva_Click();
        QCOMPARE(w.cartella.leggi("piano.SVR"), std::string("2,2\r\n\"AB\"\r\n\"CD\"\r\n"));
        QCOMPARE(w.cartella.leggi("nuovo.svr"), std::string("2,2\r\n\"XY\"\r\n\"??\"\r\n"));
        QCOMPARE(QString::fromStdString(w.f.documento().nomeFile()), w.percorso("nuovo.svr"));
        QCOMPARE(test::didascalia(w.f), QStringLiteral("  SELVRA   ") + w.percorso("nuovo.svr"));
    }

    void aFailedSaveKeepsTheGridModified() {
        Finestra w;
        w.nuovo(2, 2);
        w.f.documento().segnaModificato(true);
        w.cartella.scrivi("file", "x");
        w.servizi.fileScelti.enqueue(w.percorso("file") +
                                     QStringLiteral("/sotto.svr")); // a path under a file
        w.f.file().Salvacome_Click();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QVERIFY(w.servizi.messaggi[0].testo.startsWith(erroreFile + QStringLiteral("\r\n") +
                                                       w.percorso("file") + QStringLiteral("/sotto.svr: ")));
        QCOMPARE(w.f.documento().modificato(), true);
        QCOMPARE(w.cartella.leggi("file"), std::string("x"));
    }

    // A save writes through a link to the file it leads to and keeps the link, keeps the
    // replaced file's permissions, refuses to replace what is no file, and takes the longest name.
    void aSaveWritesThroughLinksKeepsPermissionsAndTakesLongNames() {
        const std::string griglia = "2,2\r\n\"??\"\r\n\"??\"\r\n";
        Finestra w;
        w.nuovo(2, 2);
        w.cartella.scrivi("vero.svr", "vecchio");
        ::chmod((w.cartella / "vero.svr").c_str(), 0600);
        QVERIFY(QFile::link(w.percorso("vero.svr"), w.percorso("link.svr")));
        w.servizi.fileScelti.enqueue(w.percorso("link.svr"));
        w.servizi.risposte.enqueue(Servizi::Risposta::Si); // replace it
        w.f.file().Salvacome_Click();
        QCOMPARE(w.cartella.leggi("vero.svr"), griglia);
        QVERIFY(QFileInfo(w.percorso("link.svr")).isSymLink());
        struct stat info {};
        QCOMPARE(::stat((w.cartella / "vero.svr").c_str(), &info), 0);
        QCOMPARE(info.st_mode & 07777, 0600u);

        const QString lungo = w.percorso(std::string(251, 'n') + ".svr"); // 255 characters
        w.servizi.fileScelti.enqueue(lungo);
        w.f.file().Salvacome_Click();
        QVERIFY(w.servizi.messaggi.size() == 1);
        QCOMPARE(w.cartella.leggi(std::string(251, 'n') + ".svr"), griglia);

        QVERIFY(::mkfifo((w.cartella / "fifo.svr").c_str(), 0600) == 0);
        w.servizi.fileScelti.enqueue(w.percorso("fifo.svr"));
        w.servizi.risposte.enqueue(Servizi::Risposta::Si);
        w.f.file().Salvacome_Click();
        QCOMPARE(w.servizi.messaggi.last().testo, erroreFile + QStringLiteral("\r\n") +
                                                      w.percorso("fifo.svr") +
                                                      QStringLiteral(": è una FIFO, non un file"));
        QVERIFY(QFileInfo(w.percorso("fifo.svr")).isFile() == false);
    }

    void aSaveThatCannotWriteKeepsTheOldFileAndStopsWhatAskedForIt() {
        Finestra w;
        const std::string vecchio = "2,2\r\n\"AB\"\r\n\"CD\"\r\n";
        w.cartella.scrivi("pieno.svr", vecchio);
        w.servizi.fileScelti.enqueue(w.percorso("pieno.svr"));
        w.f.file().menuApri_Click();
        w.f.documento().griglia().schema[0] = "XY";
        w.f.documento().segnaModificato(true);
        {
            // A real failing write: the file size limit stops it part-way, as a full disk does.
            LimiteDimensioneFile limite(10);
            w.f.file().Salva_Click();
            QCOMPARE(w.servizi.messaggi.size(), 1);
            const QString nonScritto =
                erroreFile + QStringLiteral("\r\n") + w.percorso("pieno.svr") + QStringLiteral(": ");
            QVERIFY(w.servizi.messaggi[0].testo.startsWith(nonScritto));
            QVERIFY(w.servizi.messaggi[0].testo.size() > nonScritto.size()); // and why
            QCOMPARE(w.f.documento().modificato(), true);

            // Esci, Yes, the same name: the save fails and the program goes on.
            w.servizi.risposte.enqueue(Servizi::Risposta::Si);
            w.servizi.fileScelti.enqueue(w.percorso("pieno.svr"));
            w.f.file().menuEsci_Click();
            QCOMPARE(w.servizi.terminato, -1);
            QCOMPARE(w.f.documento().modificato(), true);
            QVERIFY(w.servizi.messaggi.last().testo.startsWith(nonScritto));

            // Nuovo..., Yes, the same name: no size dialog.
            w.servizi.risposte.enqueue(Servizi::Risposta::Si);
            w.servizi.fileScelti.enqueue(w.percorso("pieno.svr"));
            w.servizi.dialoghi.enqueue(test::dimensiona(3, 3));
            w.f.menuNuovo_Click();
            QCOMPARE(w.servizi.dialoghi.size(), 1);
            QCOMPARE(w.f.documento().griglia().nRighe, 2);
            QCOMPARE(w.f.documento().modificato(), true);
        }
        QCOMPARE(w.cartella.leggi("pieno.svr"), vecchio);
        QCOMPARE(QDir(QString::fromStdString(w.cartella.percorso().string()))
                     .entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("pieno.svr")}); // no temporary file left behind
        // With room again, the same save goes through.
        w.f.file().Salva_Click();
        QCOMPARE(w.cartella.leggi("pieno.svr"), std::string("2,2\r\n\"XY\"\r\n\"CD\"\r\n"));
        QCOMPARE(w.f.documento().modificato(), false);
    }

    // "Salva" and "Salva come..." never replace a file marked read-only, nor the one a link
    // leads to; the grid stays unsaved.
    void aReadOnlyFileIsNeverReplaced() {
        const std::string vecchio = "2,2\r\n\"AB\"\r\n\"CD\"\r\n";
        Finestra w;
        w.cartella.scrivi("finito.svr", vecchio);
        QVERIFY(QFile::link(w.percorso("finito.svr"), w.percorso("link.svr")));
        w.servizi.fileScelti.enqueue(w.percorso("finito.svr"));
        w.f.file().menuApri_Click();
        QCOMPARE(::chmod((w.cartella / "finito.svr").c_str(), 0444), 0);
        w.f.documento().griglia().schema[0] = "XY";
        w.f.documento().segnaModificato(true);
        w.f.file().Salva_Click();
        w.servizi.fileScelti.enqueue(w.percorso("link.svr")); // its own file again: nothing asked
        w.f.file().Salvacome_Click();
        const QString protetto = QStringLiteral(": il file è protetto dalla scrittura");
        QCOMPARE(w.servizi.messaggi.size(), 2);
        QCOMPARE(w.servizi.messaggi[0].testo,
                 erroreFile + QStringLiteral("\r\n") + w.percorso("finito.svr") + protetto);
        QCOMPARE(w.servizi.messaggi[1].testo,
                 erroreFile + QStringLiteral("\r\n") + w.percorso("link.svr") + protetto);
        QCOMPARE(w.cartella.leggi("finito.svr"), vecchio);
        QVERIFY(QFileInfo(w.percorso("link.svr")).isSymLink());
        QCOMPARE(w.f.documento().modificato(), true);
    }

    // "Salva come..." under a real file size limit, its signal at the default as `ulimit -f`
    // leaves it, in a window of its own process: the window says why and goes on with the grid
    // unsaved; the earlier file is whole and nothing is left beside it.
    void aFileSizeLimitIsAFailedSaveNotTheEnd() {
        const std::string vecchio = "2,2\r\n\"AB\"\r\n\"CD\"\r\n";
        Finestra w;
        w.cartella.scrivi("pieno.svr", vecchio);
        w.nuovo(20, 20);
        w.f.documento().segnaModificato(true);
        const test::Fine fine = test::inFiglio(test::Condizioni::limite(100), [&] {
            w.servizi.fileScelti.enqueue(w.percorso("pieno.svr"));
            w.servizi.risposte.enqueue(Servizi::Risposta::Si); // replace it
            w.f.file().Salvacome_Click();
            const bool detto = w.servizi.messaggi.size() == 2 &&
                               w.servizi.messaggi[1].testo ==
                                   erroreFile + QStringLiteral("\r\n") + w.percorso("pieno.svr") +
                                       QStringLiteral(": il file supera la dimensione massima consentita");
            return detto && w.f.documento().modificato() ? 0 : 1;
        });
        QCOMPARE(fine.segnale, 0);
        QCOMPARE(fine.codice, 0);
        QCOMPARE(w.cartella.leggi("pieno.svr"), vecchio);
        QCOMPARE(QDir(QString::fromStdString(w.cartella.percorso().string()))
                     .entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("pieno.svr")});
    }

    // The window program itself past the limit from its first write: a failed write, not the end.
    void theProgramIgnoresTheFileSizeSignal() {
        test::CartellaTemporanea cartella;
        test::Condizioni c = test::Condizioni::limite(4);
        c.uscitaSuFile = cartella / "versione.txt";
        const test::Fine fine = test::esegui(c, {SELVRA_FINESTRA, "--version"});
        QCOMPARE(fine.segnale, 0);
        QCOMPARE(cartella.leggi("versione.txt"), std::string("Selv"));
    }

    void specialFilesAreNeverOpened() {
        Finestra w;
        w.cartella.scrivi("buono.svr", "2,2\r\n\"AB\"\r\n\"CD\"\r\n");
        w.servizi.fileScelti.enqueue(w.percorso("buono.svr"));
        w.f.file().menuApri_Click();
        QVERIFY(::mkfifo((w.cartella / "x.svr").c_str(), 0600) == 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), w.percorso("zero.svr")));
        QVERIFY(QDir(w.cartella.percorso().c_str()).mkdir(QStringLiteral("cartella.svr")));
        w.cartella.scrivi("grande.svr", std::string(70000, '?'));
        const struct {
            const char* nome;
            const char* perche;
        } casi[] = {
            {"x.svr", "è una FIFO, non un file"},
            {"zero.svr", "è un dispositivo, non un file"},
            {"cartella.svr", "è una cartella, non un file"},
            {"grande.svr", "troppo grande per uno schema (più di 65536 byte)"},
        };
        for (const auto& caso : casi) {
            w.servizi.messaggi.clear();
            w.servizi.fileScelti.enqueue(w.percorso(caso.nome));
            w.f.file().menuApri_Click(); // returns: neither blocks nor reads without end
            QCOMPARE(w.servizi.messaggi.size(), 1);
            QCOMPARE(w.servizi.messaggi[0].testo, erroreFile + QStringLiteral("\r\n") +
                                                      w.percorso(caso.nome) + QStringLiteral(": ") +
                                                      QString::fromUtf8(caso.perche));
            QCOMPARE(w.f.documento().griglia().schema[0], std::string("AB"));
            QCOMPARE(QString::fromStdString(w.f.documento().nomeFile()), w.percorso("buono.svr"));
        }
        // A link to a regular file is fine.
        QVERIFY(QFile::link(w.percorso("buono.svr"), w.percorso("collegamento.svr")));
        w.servizi.fileScelti.enqueue(w.percorso("collegamento.svr"));
        w.f.file().menuApri_Click();
        QCOMPARE(QString::fromStdString(w.f.documento().nomeFile()), w.percorso("collegamento.svr"));
    }

    void aNameLeftByCancelledDialogsIsNeverWritten() {
        Finestra w;
        test::DirectoryCorrente qui(w.cartella.percorso()); // the dictionary folder
        w.cartella.scrivi("buono.svr", "2,2\r\n\"AB\"\r\n\"CD\"\r\n");
        w.servizi.fileScelti.enqueue(w.percorso("buono.svr"));
        w.f.file().menuApri_Click();
        w.f.file().menuApri_Click(); // cancelled
        w.f.file().Salva_Click();    // runs "Salva come...", cancelled
        QCOMPARE(QString::fromStdString(w.f.documento().nomeFile()), QStringLiteral(".svr"));
        w.f.file().Salva_Click(); // again the dialog, not a file named ".svr"
        QVERIFY(w.servizi.messaggi.isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral(".svr")));
        QVERIFY(!w.cartella.esiste(".svr"));
        // Only the extension, typed into the dialog, counts as cancelled too.
        w.servizi.fileScelti.enqueue(w.percorso(".svr"));
        w.f.file().Salvacome_Click();
        QVERIFY(!w.cartella.esiste(".svr"));
        QCOMPARE(w.cartella.leggi("buono.svr"), std::string("2,2\r\n\"AB\"\r\n\"CD\"\r\n"));
    }

    void thePromptGuardsNewOpenAndExit() {
        Finestra w;
        w.nuovo(2, 2);
        w.f.documento().segnaModificato(true);
        // Cancel: nothing happens.
        w.servizi.risposte.enqueue(Servizi::Risposta::Annulla);
        w.f.menuNuovo_Click();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi[0].testo,
                 QStringLiteral("Il file  è stato modificato ma non è stato salvato.\r\nSalvare ora?"));
        QCOMPARE(w.servizi.messaggi[0].titolo, QStringLiteral("ATTENZIONE !"));
        QCOMPARE(w.servizi.messaggi[0].icona, Servizi::Icona::Critica);
        QCOMPARE(w.servizi.messaggi[0].pulsanti, Servizi::Pulsanti::SiNoAnnulla);
        QVERIFY(w.servizi.dialoghi.isEmpty());
        QCOMPARE(w.f.documento().modificato(), true);

        // Esci, Yes, then cancelling the save dialog: the program stays.
        w.servizi.risposte.enqueue(Servizi::Risposta::Si);
        w.f.azione(QStringLiteral("menuEsci"))->trigger();
        QCOMPARE(w.servizi.terminato, -1);
        QCOMPARE(w.f.documento().modificato(), true);
        QCOMPARE(w.servizi.messaggi.size(), 2);

        // Closing the window: refused while a search runs, then Cancel keeps it open.
        w.f.contesto().occupato = 2;
        QVERIFY(w.f.file().Form_Unload());
        w.f.contesto().occupato = 0;
        w.servizi.risposte.enqueue(Servizi::Risposta::Annulla);
        QVERIFY(w.f.file().Form_Unload());
        // The cancelled save dialog left the name with its extension added.
        QVERIFY(w.servizi.messaggi.last().testo.startsWith(QStringLiteral("Il file .svr è stato")));

        // Esci, No: the program ends without writing anything.
        w.servizi.risposte.enqueue(Servizi::Risposta::No);
        w.f.file().menuEsci_Click();
        QCOMPARE(w.servizi.terminato, 0);
        QCOMPARE(w.f.documento().modificato(), false);
        QVERIFY(!QFile::exists(QStringLiteral(".svr")));
        QVERIFY(!w.f.file().Form_Unload());
    }

    void viewScale() {
        Finestra w;
        w.nuovo(5, 35);
        QCOMPARE(w.f.contesto().metriche.dimv, 360);
        w.f.azione(QStringLiteral("Ingrandisci"))->trigger();
        QCOMPARE(w.f.contesto().metriche.dimv, 396);
        w.f.scala().Ingrandisci_Click();
        QCOMPARE(w.f.contesto().metriche.dimv, 436);
        w.f.azione(QStringLiteral("Originali"))->trigger();
        QCOMPARE(w.f.contesto().metriche.dimv, 360);
        QCOMPARE(w.f.contesto().metriche.dimNum, 7.0);
        w.f.azione(QStringLiteral("Riduci"))->trigger();
        QCOMPARE(w.f.contesto().metriche.dimv, 324);
        QCOMPARE(twips::di(w.f.contesto().Peri).width(), 324 * 35 + 2);
        QVERIFY(w.f.contesto().Peri->altezzaTesto(QStringLiteral("A")) <= 1.0);

        // From 360: 396 ... 935, and the eleventh step would pass 32767 twips.
        w.f.scala().Originali_click();
        const int attesi[] = {396, 436, 480, 528, 581, 639, 703, 773, 850, 935};
        for (int d : attesi) {
            w.f.scala().Ingrandisci_Click();
            QCOMPARE(w.f.contesto().metriche.dimv, d);
        }
        QCOMPARE(twips::di(w.f.contesto().Peri).width(), 935 * 35 + 2);
        w.f.scala().Ingrandisci_Click();
        QCOMPARE(w.f.contesto().metriche.dimv, 1028); // already enlarged (1028.5, halves to even)
        QCOMPARE(twips::di(w.f.contesto().Peri).width(), 935 * 35 + 2); // the picture keeps its size

        // The keys: Ctrl with 0, + (or =, or + typed with Shift) and -, on the main keyboard or
        // the keypad; Shift with anything else, or Alt, does nothing.
        const struct {
            Qt::Key tasto;
            Qt::KeyboardModifiers modificatori;
            int dimv;
        } tasti[] = {
            {Qt::Key_0, Qt::ControlModifier, 360},
            {Qt::Key_Plus, Qt::ControlModifier, 396},
            {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 436},
            {Qt::Key_Equal, Qt::ControlModifier, 480},
            {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 528},
            {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 475},
            {Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier, 475},
            {Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier, 475},
            {Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, 360},
            {Qt::Key_Minus, Qt::ControlModifier, 324},
        };
        for (const auto& t : tasti) {
            QTest::keyClick(&w.f, t.tasto, t.modificatori);
            QCOMPARE(w.f.contesto().metriche.dimv, t.dimv);
        }

        // Reducing until the letters cannot fit ends the command; a new grid keeps the zoom
        // steps, and Ctrl 0 brings the default size back.
        for (int i = 0; i < 50; ++i)
            w.f.scala().Riduci_Click();
        QCOMPARE(w.f.contesto().metriche.dimv, 4);
        const int dopo = w.f.scala().passi();
        QVERIFY(dopo < 0);
        w.nuovo(3, 3);
        QCOMPARE(w.f.scala().passi(), dopo);
        QCOMPARE(w.f.contesto().metriche.dimv, 4);
        QTest::keyClick(&w.f, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(w.f.scala().passi(), 0);
        w.nuovo(3, 3);
        QCOMPARE(w.f.contesto().metriche.dimv, 360);
        QCOMPARE(w.f.contesto().metriche.dimNum, 7.0);
    }

    void aWideScreenStillGetsItsGridAtDefaultSize() {
        // 2560 pixels: 1152-twip cells make a 35-column picture wider than 32767 twips, in a
        // window as big as the screen (a smaller one has smaller cells).
        Finestra w;
        w.servizi.schermo = QSize(38400, 21600);
        w.f.resize(2560, 1440);
        w.nuovo(25, 35);
        QCOMPARE(w.f.contesto().metriche.dimv, 1152);
        QCOMPARE(twips::di(w.f.contesto().Peri).width(), 1152 * 35 + 2);
        w.f.scala().Ingrandisci_Click(); // enlarging stops there, as designed
        QCOMPARE(twips::di(w.f.contesto().Peri).width(), 1152 * 35 + 2);
        w.f.scala().Originali_click();
        QCOMPARE(twips::di(w.f.contesto().Peri).width(), 1152 * 35 + 2);
    }
};

QTEST_MAIN(FileFinestraTest)
#include "FileFinestraTest.moc"

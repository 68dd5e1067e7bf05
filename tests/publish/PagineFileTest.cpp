// The pages of a crossword as a PDF file: what cannot be drawn or written says why and leaves
// the folder as it was, a link writes its target, a file replaced keeps its permission bits.
#include "CartellaTemporanea.h"
#include "LimiteDimensioneFile.h"
#include "PagineProva.h"
#include "SenzaCaratteri.h"
#include "publish/PagineCruciverba.h"

#include <QPrinter>
#include <QtTest>

#include <filesystem>
#include <set>

#include <unistd.h>

using namespace selvra;
namespace fs = std::filesystem;

namespace {

using test::LimiteDimensioneFile;
using test::nomiIn;
using test::piccolo;

} // namespace

class PagineFileTest : public QObject {
    Q_OBJECT

  private slots:
    void aPdfThatCannotBeWrittenSaysSo() {
        QString errore;
        QVERIFY(!pagine_cruciverba::scriviPdf(QStringLiteral("/nessuna/cartella/x.pdf"), piccolo(), &errore));
        QVERIFY(errore.contains(QStringLiteral("PDF")));
    }

    // A PDF that cannot be written names the file and the reason; the folder is left as it was.
    void aPdfThatCannotBeWrittenNamesTheReason() {
        test::CartellaTemporanea cartella;
        cartella.scrivi("file", "non una cartella");
        fs::create_directory(cartella / "cartella.pdf");
        fs::create_directory(cartella / "bloccata");
        fs::permissions(cartella / "bloccata", fs::perms::owner_read | fs::perms::owner_exec);
        const struct {
            const char* nome;
            std::string percorso;
            QString motivo;
            bool ancheRoot; // root writes in a folder without write permission
        } casi[] = {
            {"no folder", cartella / "manca/x.pdf", QStringLiteral("la cartella non esiste"), true},
            {"a file as the folder", cartella / "file/x.pdf", QStringLiteral("non è una cartella"), true},
            {"a folder at the path", cartella / "cartella.pdf", QStringLiteral("è una cartella, non un file"),
             true},
            {"a read-only folder", cartella / "bloccata/x.pdf", QStringLiteral("permesso di scrivere"),
             false},
        };
        for (const auto& c : casi) {
            if (!c.ancheRoot && ::geteuid() == 0) continue;
            const auto prima = nomiIn(cartella.percorso());
            QString errore;
            const QString percorso = QString::fromStdString(c.percorso);
            QVERIFY2(!pagine_cruciverba::scriviPdf(percorso, piccolo(), &errore), c.nome);
            QVERIFY2(errore.startsWith(QStringLiteral("Impossibile scrivere il file PDF ") + percorso +
                                       QStringLiteral(": ")) &&
                         errore.contains(c.motivo),
                     qPrintable(QString::fromUtf8(c.nome) + QStringLiteral(": ") + errore));
            QCOMPARE(nomiIn(cartella.percorso()), prima);
        }
        fs::permissions(cartella / "bloccata", fs::perms::owner_all);
    }

    // A full disk (here a file size limit) leaves the earlier file whole and nothing beside it;
    // a PDF written over a file keeps that file's permission bits.
    void aFullDiskLeavesTheEarlierFile() {
        test::CartellaTemporanea cartella;
        cartella.scrivi("prova.pdf", "vecchio");
        fs::permissions(cartella / "prova.pdf",
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        const QString pdf = QString::fromStdString(cartella / "prova.pdf");
        QString errore;
        {
            const LimiteDimensioneFile limite(2048);
            QVERIFY(!pagine_cruciverba::scriviPdf(pdf, piccolo(), &errore));
        }
        QVERIFY2(errore == QStringLiteral("Impossibile scrivere il file PDF ") + pdf +
                               QStringLiteral(": il file supera la dimensione massima consentita."),
                 qPrintable(errore));
        QCOMPARE(cartella.leggi("prova.pdf"), std::string("vecchio"));
        QCOMPARE(nomiIn(cartella.percorso()), std::set<std::string>{"prova.pdf"});

        QVERIFY2(pagine_cruciverba::scriviPdf(pdf, piccolo(), &errore), qPrintable(errore));
        QVERIFY(cartella.leggi("prova.pdf").rfind("%PDF", 0) == 0);
        QCOMPARE(fs::status(cartella / "prova.pdf").permissions(),
                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        QCOMPARE(nomiIn(cartella.percorso()), std::set<std::string>{"prova.pdf"});
    }

    // A path that is a symbolic link writes the link's target and keeps the link, also when the
    // target does not exist yet or is named relative to the link.
    void aLinkWritesItsTarget() {
        const struct {
            const char* nome;
            std::string verso; // the link's content, "" for an absolute path to dentro/vero.pdf
            bool esiste;
        } casi[] = {
            {"absolute, existing", "", true},
            {"relative, existing", "dentro/vero.pdf", true},
            {"relative, not yet there", "dentro/vero.pdf", false},
            {"a link to a link", "collegamento2.pdf", true},
        };
        for (const auto& c : casi) {
            test::CartellaTemporanea cartella;
            fs::create_directory(cartella / "dentro");
            if (c.esiste) cartella.scrivi("dentro/vero.pdf", "vecchio");
            fs::create_symlink("dentro/vero.pdf", cartella / "collegamento2.pdf");
            fs::create_symlink(c.verso.empty() ? cartella / "dentro/vero.pdf" : c.verso,
                               cartella / "collegamento.pdf");
            QString errore;
            QVERIFY2(pagine_cruciverba::scriviPdf(QString::fromStdString(cartella / "collegamento.pdf"),
                                                  piccolo(), &errore),
                     qPrintable(QString::fromUtf8(c.nome) + QStringLiteral(": ") + errore));
            QVERIFY2(fs::is_symlink(cartella / "collegamento.pdf"), c.nome);
            QVERIFY2(cartella.leggi("dentro/vero.pdf").rfind("%PDF", 0) == 0, c.nome);
            QCOMPARE(nomiIn(cartella.percorso() / "dentro"), std::set<std::string>{"vero.pdf"});
        }
    }

    // On a system without fonts the pages would have no word: nothing is drawn or written, an
    // earlier file stays whole, and the message says why.
    void withoutAUsableFontNoPageIsMade() {
        if (!test::senzaCaratteri()) {
            const std::string esito = test::eseguiSenzaCaratteri("withoutAUsableFontNoPageIsMade");
            QVERIFY2(esito.empty(), esito.c_str());
            return;
        }
        test::CartellaTemporanea cartella;
        cartella.scrivi("vecchio.pdf", "vecchio");
        const auto prima = nomiIn(cartella.percorso());
        for (const char* nome : {"nuovo.pdf", "vecchio.pdf"}) {
            const QString pdf = QString::fromStdString(cartella / nome);
            QString errore;
            QVERIFY2(!pagine_cruciverba::scriviPdf(pdf, piccolo(), &errore), nome);
            QCOMPARE(errore,
                     QStringLiteral("Impossibile disegnare le pagine del file PDF %1: nessun carattere "
                                    "utilizzabile per il testo.")
                         .arg(pdf));
        }
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(QString::fromStdString(cartella / "stampa.pdf"));
        QVERIFY(!pagine_cruciverba::disegna(stampante, piccolo()));
        QCOMPARE(nomiIn(cartella.percorso()), prima);
        QCOMPARE(cartella.leggi("vecchio.pdf"), std::string("vecchio"));
    }
};

QTEST_MAIN(PagineFileTest)
#include "PagineFileTest.moc"

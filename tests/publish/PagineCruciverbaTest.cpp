// The pages of a crossword as a PDF, read back with pdftotext.
#include "publish/PagineCruciverba.h"
#include "CartellaTemporanea.h"
#include "LimiteDimensioneFile.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <set>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace selvra;
namespace fs = std::filesystem;

namespace {

using test::LimiteDimensioneFile;

// A 3 x 4 grid: row 1 is black but for its last cell, so 1 and 2 across, 3 down.
Cruciverba piccolo() {
    Cruciverba c;
    c.griglia.nuovo(3, 4);
    const std::string righe[] = {"CASA", std::string(3, Schema::nera) + "N", "RETE"};
    for (int r = 0; r < 3; ++r)
        c.griglia.schema[static_cast<std::size_t>(r)] = righe[r];
    c.definizioni.imposta({0, 0, false}, "Dimora, abitazione");
    c.definizioni.imposta({2, 0, false}, "Si tende per pescare");
    c.definizioni.imposta({0, 3, true}, "Un gioco di società, «antico»");
    c.titolo = "Schema di prova";
    c.autore = "Tecla Ciàmpoli";
    return c;
}

QString testoPdf(const QString& percorso, const QString& modo = QStringLiteral("-layout")) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {modo, percorso, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A grid of one across slot (row 2 all black) with its clue, and nothing down.
Cruciverba unaDefinizione(const std::string& testo) {
    Cruciverba c;
    c.griglia.nuovo(2, 3);
    c.griglia.schema[0] = "CAS";
    c.griglia.schema[1] = std::string(3, Schema::nera);
    c.definizioni.imposta({0, 0, false}, testo);
    return c;
}

// The words of a PDF's text, in the order drawn, blanks and page breaks between them.
QStringList paroleDi(const QString& pdf) {
    return testoPdf(pdf, QStringLiteral("-raw"))
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The words of `testo` missing from the PDF's words; a few, to be shown.
QStringList mancanti(const QString& testo, const QStringList& parole) {
    const std::set<QString> presenti(parole.begin(), parole.end());
    QStringList via;
    for (const QString& parola : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!presenti.count(parola) && via.size() < 5) via.append(parola);
    return via;
}

std::set<std::string> nomiIn(const fs::path& cartella) {
    std::set<std::string> nomi;
    for (const auto& voce : fs::directory_iterator(cartella))
        nomi.insert(voce.path().filename().string());
    return nomi;
}

} // namespace

class PagineCruciverbaTest : public QObject {
    Q_OBJECT

  private slots:
    void thePdfHoldsTitleGridNumbersCluesAndSolution() {
        test::CartellaTemporanea cartella;
        const QString pdf = QString::fromStdString(cartella / "prova.pdf");
        QString errore;
        QVERIFY2(pagine_cruciverba::scriviPdf(pdf, piccolo(), &errore), qPrintable(errore));
        const QString testo = testoPdf(pdf);
        QVERIFY2(!testo.isEmpty(), "pdftotext read nothing");
        for (const QString& atteso :
             {QStringLiteral("Schema di prova"), QStringLiteral("Tecla Ciàmpoli"),
              QStringLiteral("ORIZZONTALI"), QStringLiteral("VERTICALI"),
              QStringLiteral("1. Dimora, abitazione"), QStringLiteral("3. Si tende per pescare"),
              QStringLiteral("2. Un gioco di società, «antico»"), QStringLiteral("SOLUZIONE")})
            QVERIFY2(testo.contains(atteso), qPrintable(atteso + QStringLiteral(" not in:\n") + testo));
        // Two pages: the puzzle (no letters in its grid) and the solution (its letters).
        const QStringList pagine = testo.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pagine.size(), 2);
        QVERIFY(!pagine[0].contains(QStringLiteral("R E T E")) &&
                !pagine[0].contains(QStringLiteral("RETE")));
        QVERIFY(pagine[1].contains(QLatin1Char('R')) && pagine[1].contains(QLatin1Char('N')));
    }

    void manyCluesGoOnOverFurtherPages() {
        Cruciverba c;
        c.griglia.nuovo(25, 35);
        for (int r = 0; r < 25; ++r)
            for (int k = 0; k < 35; ++k)
                if ((r * 3 + k * 7) % 10 < 3) c.griglia.scrivi(r, k, Schema::nera);
        for (const auto& v : c.definizioni.voci(c.griglia))
            c.definizioni.imposta(v.chiave, "Definizione piuttosto lunga numero " + std::to_string(v.numero) +
                                                (v.chiave.verticale ? " in verticale" : " in orizzontale"));
        test::CartellaTemporanea cartella;
        const QString pdf = QString::fromStdString(cartella / "grande.pdf");
        QVERIFY(pagine_cruciverba::scriviPdf(pdf, c));
        const QString testo = testoPdf(pdf).simplified();
        QVERIFY(testo.contains(QStringLiteral("ORIZZONTALI (segue)")) ||
                testo.contains(QStringLiteral("VERTICALI (segue)")));
        for (const auto& v : c.definizioni.voci(c.griglia))
            QVERIFY2(testo.contains(QString::fromStdString(v.testo)), v.testo.c_str());
    }

    void aPdfThatCannotBeWrittenSaysSo() {
        QString errore;
        QVERIFY(!pagine_cruciverba::scriviPdf(QStringLiteral("/nessuna/cartella/x.pdf"), piccolo(), &errore));
        QVERIFY(errore.contains(QStringLiteral("PDF")));
    }

    // Every word of a clue of 100 KB is on some page: it goes on over the pages that follow.
    void aHugeClueGoesOnOverFurtherPages() {
        QString testo;
        for (int i = 0; testo.size() < 100 * 1024; ++i)
            testo += QStringLiteral("p%1q ").arg(i, 5, 10, QLatin1Char('0'));
        test::CartellaTemporanea cartella;
        const QString pdf = QString::fromStdString(cartella / "lunga.pdf");
        QString errore;
        QVERIFY2(pagine_cruciverba::scriviPdf(pdf, unaDefinizione(testo.toStdString()), &errore),
                 qPrintable(errore));
        const QString tutto = testoPdf(pdf, QStringLiteral("-raw"));
        QVERIFY(tutto.count(QLatin1Char('\f')) > 3);
        QVERIFY(tutto.contains(QStringLiteral("ORIZZONTALI (segue)")));
        const QStringList via = mancanti(testo, paroleDi(pdf));
        QVERIFY2(via.isEmpty(), qPrintable(QStringLiteral("missing: ") + via.join(QLatin1Char(' '))));
    }

    // A run with no blank for a line is broken anywhere, every character kept in order; so are
    // runs in a clue among others, in both columns.
    void runsWithoutBlanksAreBrokenAnywhere() {
        QString run;
        while (run.size() < 1500)
            run += QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz");
        const struct {
            const char* nome;
            QString testo;
        } casi[] = {
            {"a run alone", run},
            {"a run after words", QStringLiteral("Parole prima, poi ") + run + QStringLiteral(" e dopo")},
            {"a short run", run.left(120)},
        };
        for (const auto& c : casi) {
            Cruciverba cv = piccolo();
            cv.definizioni.imposta({0, 0, false}, c.testo.toStdString());
            cv.definizioni.imposta({0, 3, true}, c.testo.toStdString());
            test::CartellaTemporanea cartella;
            const QString pdf = QString::fromStdString(cartella / "run.pdf");
            QVERIFY2(pagine_cruciverba::scriviPdf(pdf, cv), c.nome);
            // Column by column: the words of each line as drawn, joined without blanks.
            const QString unito = paroleDi(pdf).join(QString());
            const QString atteso = QString(c.testo).remove(QLatin1Char(' '));
            QVERIFY2(unito.count(atteso) == 2,
                     qPrintable(QString::fromUtf8(c.nome) + QStringLiteral(": ") + unito));
        }
    }

    // A title of several lines, or too long for one, is drawn whole, on the first page and over
    // the solution; so is a long author.
    void titlesWrapAndKeepTheirLines() {
        QString lungo;
        for (int i = 0; i < 60; ++i)
            lungo += QStringLiteral("titolo%1 ").arg(i);
        const struct {
            const char* nome;
            QString titolo;
            QString autore;
        } casi[] = {
            {"two lines", QStringLiteral("Prima riga del titolo\nSeconda riga del titolo"), QString()},
            {"lines ended by CR LF", QStringLiteral("Uno\r\nDue\r\n\r\nTre"),
             QStringLiteral("Autrice\nSeconda")},
            {"too long for a line", lungo, lungo},
            {"a run too long for a line", QString(300, QLatin1Char('W')), QString()},
        };
        for (const auto& c : casi) {
            Cruciverba cv = piccolo();
            cv.titolo = c.titolo.toStdString();
            cv.autore = c.autore.toStdString();
            test::CartellaTemporanea cartella;
            const QString pdf = QString::fromStdString(cartella / "titolo.pdf");
            QVERIFY2(pagine_cruciverba::scriviPdf(pdf, cv), c.nome);
            const QString tutto = testoPdf(pdf, QStringLiteral("-raw"));
            const QStringList pagine = tutto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
            QVERIFY2(pagine.size() >= 2, c.nome);
            const QString soloParole =
                QStringLiteral(" ") + pagine.first().simplified() + QStringLiteral(" ");
            const QString soluzione = pagine.last().simplified().remove(QLatin1Char(' '));
            for (const QString& parola :
                 c.titolo.simplified().split(QLatin1Char(' ')) +
                     c.autore.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                QVERIFY2(parola.size() > 100 ||
                             soloParole.contains(QLatin1Char(' ') + parola + QLatin1Char(' ')),
                         qPrintable(QString::fromUtf8(c.nome) + QStringLiteral(": ") + parola +
                                    QStringLiteral(" in ") + soloParole));
            }
            QVERIFY2(pagine.first()
                         .simplified()
                         .remove(QLatin1Char(' '))
                         .contains(QString(c.titolo).remove(QRegularExpression(QStringLiteral("\\s")))),
                     c.nome);
            QVERIFY2(soluzione.contains(QStringLiteral("SOLUZIONE-") +
                                        QString(c.titolo).remove(QRegularExpression(QStringLiteral("\\s")))),
                     qPrintable(QString::fromUtf8(c.nome) + QStringLiteral(": ") + soluzione));
        }
    }

    // A clue in a right-to-left script keeps its number at the start (the left) of its line.
    void rightToLeftCluesKeepTheirNumberFirst() {
        const struct {
            const char* nome;
            QString testo;
        } casi[] = {
            {"Hebrew", QStringLiteral("שלום עולם גדול")},
            {"Arabic", QStringLiteral("مرحبا بالعالم الكبير")},
            {"Hebrew after a Latin word", QStringLiteral("Roma רומא עיר")},
        };
        for (const auto& c : casi) {
            Cruciverba cv = piccolo();
            cv.definizioni.imposta({2, 0, false}, c.testo.toStdString());
            test::CartellaTemporanea cartella;
            const QString pdf = QString::fromStdString(cartella / "rtl.pdf");
            QVERIFY2(pagine_cruciverba::scriviPdf(pdf, cv), c.nome);
            // Each word drawn with its box: the number's must lie left of every word of the
            // clue on its line.
            QProcess p;
            p.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                     QStringLiteral("1"), pdf, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(20000) && p.exitCode() == 0);
            const QString html = QString::fromUtf8(p.readAllStandardOutput());
            const QRegularExpression parola(
                QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                               "yMax=\"[0-9.]+\">([^<]*)</word>"));
            struct Box {
                double xMin, yMin, xMax;
                QString testo;
            };
            std::vector<Box> parole;
            for (auto it = parola.globalMatch(html); it.hasNext();) {
                const auto m = it.next();
                parole.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                                  m.captured(3).toDouble(), m.captured(4)});
            }
            const auto numero = std::find_if(parole.begin(), parole.end(),
                                             [](const Box& b) { return b.testo == QStringLiteral("3."); });
            QVERIFY2(numero != parole.end(), qPrintable(html));
            int sullaRiga = 0;
            for (const Box& b : parole) {
                if (&b == &*numero || std::abs(b.yMin - numero->yMin) > 2) continue;
                ++sullaRiga;
                QVERIFY2(b.xMin >= numero->xMax,
                         qPrintable(QString::fromUtf8(c.nome) + QStringLiteral(": ") + b.testo));
            }
            QVERIFY2(sullaRiga >= 2, qPrintable(html));
        }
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
};

QTEST_MAIN(PagineCruciverbaTest)
#include "PagineCruciverbaTest.moc"

// The files of other crossword programs in the window: an Across Lite or Crossword Compiler
// file opens with its clues, "Salva come..." writes one by its extension, and a grid a .puz
// cannot hold is refused with the reason, nothing written and the changes still to save.
#include "FinestraFile.h"
#include "publish/Jpz.h"
#include "publish/Puz.h"
#include "window/Form0g.h"
#include "window/commands/ComandiFile.h"

#include <QAction>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

using namespace selvra;

namespace {

using Finestra = test::FinestraFile;

const QString erroreFile = QStringLiteral("Errori in Open/Save File. Chiudere e riprovare.");

Cruciverba piccolo() {
    Cruciverba c;
    c.griglia.nuovo(2, 2);
    c.griglia.schema = {"AB", "CD", ""};
    c.definizioni.imposta({0, 0, false}, "Il primo è così");
    c.titolo = "Prova";
    return c;
}

// Drops one file on the window; whether the window took the drag.
bool lascia(Form0g& f, const QString& percorso) {
    QMimeData dati;
    dati.setUrls({QUrl::fromLocalFile(percorso)});
    QDragEnterEvent entra(QPoint(10, 10), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &entra);
    if (!entra.isAccepted()) return false;
    QDropEvent lascia(QPointF(10, 10), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &lascia);
    return true;
}

} // namespace

class AltriFormatiFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    void opensAndSavesEachFormat_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("Across Lite") << QStringLiteral("altro.puz");
        QTest::newRow("Crossword Compiler") << QStringLiteral("altro.jpz");
        QTest::newRow("upper case") << QStringLiteral("ALTRO.PUZ");
    }
    void opensAndSavesEachFormat() {
        QFETCH(QString, file);
        const bool comePuz = file.endsWith(QLatin1String("puz"), Qt::CaseInsensitive);
        Finestra w;
        w.cartella.scrivi(file.toStdString(), comePuz ? *puz::scrivi(piccolo()) : *jpz::scrivi(piccolo()));
        w.servizi.fileScelti.enqueue(w.percorso(file.toStdString()));
        w.f.file().menuApri_Click();
        QVERIFY2(w.servizi.messaggi.isEmpty(), qPrintable(w.servizi.messaggi.value(0).testo));
        QCOMPARE(w.f.documento().griglia().schema[1], std::string("CD"));
        QCOMPARE(w.f.documento().definizioni().testo({0, 0, false}), std::string("Il primo è così"));
        QCOMPARE(w.f.documento().titolo(), std::string("Prova"));

        // Saved as the other format, by the extension typed.
        const std::string altro = comePuz ? "copia.jpz" : "copia.puz";
        w.servizi.fileScelti.enqueue(w.percorso(altro));
        w.f.file().Salvacome_Click();
        QVERIFY2(w.servizi.messaggi.isEmpty(), qPrintable(w.servizi.messaggi.value(0).testo));
        const std::string scritto = w.cartella.leggi(altro);
        const auto riletto = comePuz ? jpz::leggi(scritto) : puz::leggi(scritto);
        QVERIFY(riletto);
        QCOMPARE(riletto->definizioni.testo({0, 0, false}), std::string("Il primo è così"));
        QVERIFY(!w.f.documento().modificato());
    }

    void aGridAPuzCannotHoldIsNotSaved() {
        Finestra w;
        w.nuovo(2, 2);
        w.f.documento().segnaModificato(true);
        w.servizi.fileScelti.enqueue(w.percorso("vuoto.puz"));
        w.f.file().Salvacome_Click();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi[0].testo,
                 erroreFile + QStringLiteral("\r\n") + w.percorso("vuoto.puz") +
                     QStringLiteral(": Lo schema ha 4 caselle vuote: un file .puz vuole una lettera in ogni "
                                    "casella bianca. Riempire lo schema e riprovare."));
        QVERIFY(!QFile::exists(w.percorso("vuoto.puz")));
        QVERIFY(w.f.documento().modificato());
    }

    void aDroppedFileOfEitherFormatOpens() {
        Finestra w;
        w.cartella.scrivi("caduto.puz", *puz::scrivi(piccolo()));
        w.cartella.scrivi("caduto.JPZ", *jpz::scrivi(piccolo()));
        QVERIFY(lascia(w.f, w.percorso("caduto.puz")));
        QCOMPARE(w.f.documento().griglia().schema[0], std::string("AB"));
        w.nuovo(3, 3);
        QVERIFY(lascia(w.f, w.percorso("caduto.JPZ")));
        QCOMPARE(w.f.documento().griglia().schema[1], std::string("CD"));
        QVERIFY(w.servizi.messaggi.isEmpty());
    }

    void aBadFileIsRefusedWithTheReason() {
        Finestra w;
        w.cartella.scrivi("bloccato.puz", "no");
        w.servizi.fileScelti.enqueue(w.percorso("bloccato.puz"));
        w.f.file().menuApri_Click();
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi[0].testo,
                 erroreFile + QStringLiteral("\r\n") + w.percorso("bloccato.puz") +
                     QStringLiteral(": Il file non è un cruciverba .puz: manca la firma «ACROSS&DOWN»."));
    }

    // An ipuz clue whose number is on no slot is dropped, and the setter is told once the
    // crossword is open.
    void aClueOfNoSlotIsNamedOnOpening() {
        Finestra w;
        w.cartella.scrivi("perse.ipuz",
                          "{\"kind\": [\"http://ipuz.org/crossword#1\"], \"dimensions\": {\"width\": 2, "
                          "\"height\": 2}, \"puzzle\": [[1, 2], [3, 0]], \"solution\": [[\"R\", \"E\"], "
                          "[\"E\", \"A\"]], \"clues\": {\"Across\": [[1, \"Sovrano\"]], \"Down\": "
                          "[[8, \"Fuori schema\"]]}}");
        w.servizi.fileScelti.enqueue(w.percorso("perse.ipuz"));
        w.f.file().menuApri_Click();
        QCOMPARE(w.f.documento().definizioni().testo({0, 0, false}), std::string("Sovrano"));
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi[0].testo,
                 w.percorso("perse.ipuz") +
                     QStringLiteral(":\r\nLa definizione 8 Verticale (\"Fuori schema\") non "
                                    "ha una parola nello schema: tralasciata."));
    }
};

QTEST_MAIN(AltriFormatiFinestraTest)
#include "AltriFormatiFinestraTest.moc"

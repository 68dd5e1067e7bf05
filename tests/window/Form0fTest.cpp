// The dictionary checker on a hand-made store: listing, the A-L / M-Z split of the main
// dictionary, the search box, double-click and the half switch.
#include "window/widgets/Form0f.h"
#include "dictionaries/Dizionari.h"
#include "window/platform/CediEventi.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <string>

using namespace selvra;

namespace {

// Builds small dictionaries in memory, opens the form on them and compares list rows, selection,
// labels and visibility with values worked out by hand. Choosing a row of List1 builds the lists
// before the call returns, so checks can follow at once, while timers can still fire during the
// build. A personal dictionary fills List2 alone; the main one is divided between List2 and List3,
// and the text in the box decides which of them shows. The two strings here are the hint rows,
// last in List2 and first in List3.
const QString avanti = QStringLiteral("...per proseguire premere  M-Z=> ");
const QString indietro = QStringLiteral("...per tornare all'inizio premere  A-L<= ");

// Eleven lines but nine entries: the one starting with an apostrophe and the one starting with #
// are left out. The ! after CAS and ROSS is a mark that the main list shows as (AE).
const std::string testoBase = "ABACO\r\n'APOSTROFO\r\nCAS!\r\n#nota\r\nLUPO\r\nMARE\r\nMELA\r\nNAVE\r\n"
                              "ROSS!\r\nROSSO\r\nZETA\r\n";
const std::string testoMio = "CANE\r\n#commento\r\nCASA\r\n";
// Covers what the other texts lack: blanks around a word, a mark outside the main dictionary, and
// the Latin-1 byte C0, which must show as an accented capital A.
const std::string testoAltro = "  CANE  \r\nCAR!\r\nCASA\r\nCAVA\r\nCITT\xC0\r\n";

// Slots count from 1 and index the arrays directly. Name, text and length are separate fields, so
// all three are set together; a test that wants a wrong length overwrites lunDiz afterwards.
void riempi(Dizionari& d, int slot, const std::string& nome, const std::string& testo) {
    const auto k = static_cast<std::size_t>(slot);
    d.nomeDiz[k] = nome;
    d.testoDiz[k] = testo;
    d.lunDiz[k] = static_cast<std::int32_t>(testo.size());
}

// Main dictionary in slot 1, "mie.dic" (CANE, CASA and a comment) in 2, "altre.dic" in 3.
Dizionari negozio() {
    Dizionari d;
    riempi(d, 1, "base.diz", testoBase);
    riempi(d, 2, "mie.dic", testoMio);
    riempi(d, 3, "altre.dic", testoAltro);
    return d;
}

// Reads the rows in display order, hint and notice rows included, so expected lists must contain
// those as well.
QStringList righe(const QListWidget* lista) {
    QStringList r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->text();
    return r;
}

// The selected line of a list; empty when none is both current and selected.
QString scelta(const QListWidget* lista) {
    const QListWidgetItem* voce = lista->currentItem();
    // Qt keeps the current row and the selection apart, and a row can be current without being
    // highlighted. Requiring both means a passing test saw an entry the user would see marked.
    return voce && voce->isSelected() ? voce->text() : QString();
}

// Chooses a dictionary as the user does, by selecting its line.
void scegli(Form0f& f, int slot) {
    // Slot 1 is row 0. The list signals only a change of row, so choosing the slot that is already
    // current would not build again.
    f.List1->setCurrentRow(slot - 1);
}

// Entries of `quante` upper-case words in order, spread over A to Z.
std::string generato(int quante) {
    std::string t;
    for (int i = 0; i < quante; ++i) {
        // The first letter climbs with i, and the other four spell i in base 26, lowest digit
        // first. With quante 50, i = 25 gives 25 * 26 / 50 = 13, so N, then Z, A, A, A. The words
        // differ up to 456976 entries, but only the first letters are sure to be in order.
        t += static_cast<char>('A' + i * 26 / quante);
        for (int p = 0, v = i; p < 4; ++p, v /= 26)
            t += static_cast<char>('A' + v % 26);
        t += "\r\n";
    }
    return t;
}

} // namespace

// The tests share no form or store, only the yield setting, which is global and is put back by
// init. Most leave the window unshown and therefore ask isHidden, since isVisible is false for any
// child of a window that is not shown.
class Form0fTest : public QObject {
    Q_OBJECT

  private slots:
    // Every yield runs the event loop, so a timer lands on the first line of a build.
    void init() { CediEventi::ogniChiamata(true); }

    // The list ends at the first empty name and holds six names at most. In the gap row dopo.dic
    // sits in slot 5 behind an empty slot 4, so it must not appear.
    void loadListsTheSlotsUpToTheFirstEmptyOne_data() {
        QTest::addColumn<QStringList>("nomi");
        QTest::addColumn<QStringList>("attese");
        QTest::newRow("gap after three") << QStringList{"base.diz", "mie.dic", "altre.dic", "", "dopo.dic"}
                                         << QStringList{"D1-base.diz", "D2-mie.dic", "D3-altre.dic"};
        QTest::newRow("seven filled, six listed")
            << QStringList{"base.diz", "a.dic", "b.dic", "c.dic", "d.dic", "e.dic", "f.dic"}
            << QStringList{"D1-base.diz", "D2-a.dic", "D3-b.dic", "D4-c.dic", "D5-d.dic", "D6-e.dic"};
        QTest::newRow("base only") << QStringList{"base.diz"} << QStringList{"D1-base.diz"};
    }
    void loadListsTheSlotsUpToTheFirstEmptyOne() {
        QFETCH(QStringList, nomi);
        QFETCH(QStringList, attese);
        Dizionari d;
        // The unnamed slot gets a text too, which shows that it is the empty name, not an empty
        // text, that ends the list.
        for (int i = 0; i < nomi.size(); ++i)
            riempi(d, i + 1, nomi[i].toStdString(), "CANE\r\n");
        Form0f f(d, QStringLiteral("/casa/diz"));
        QCOMPARE(righe(f.List1), attese);
        QCOMPARE(f.windowTitle(), QStringLiteral("  VERIFICA  DEI  DIZIONARI  PERSONALIZZATI"));
        QCOMPARE(f.Label1->text(), QStringLiteral("Cartella dei Dizionari =  /casa/diz"));
        QCOMPARE(f.Label2->text(),
                 QStringLiteral("I Dizionari devono stare nella stessa Cartella del Programma"));
        QCOMPARE(f.Label4->text(), QStringLiteral("Cerca  "));
        QCOMPARE(f.Command1->text(), QStringLiteral("Esci"));
        QCOMPARE(f.List2->count(), 0); // nothing shown until a dictionary is chosen
        QVERIFY(f.List3->isHidden());
        QVERIFY(f.Command2->isHidden());
        QCOMPARE(f.Command2->text(), QStringLiteral("M-Z=>"));
    }

    void personalListSkipsCommentLines() {
        // The text of slot 2 has three lines, and the one starting with # is neither listed nor
        // counted, hence a total of 2.
        const Dizionari d = negozio();
        Form0f f(d, QString());
        scegli(f, 2);
        QCOMPARE(f.n, 2);
        QCOMPARE(righe(f.List2), (QStringList{"CANE", "CASA"}));
        QCOMPARE(f.numE, 2);
        QCOMPARE(f.Label3->text(), QStringLiteral("Totale Voci = 2"));
        QVERIFY(!f.List2->isHidden());
        QVERIFY(f.List3->isHidden());
        QCOMPARE(f.List3->count(), 0);
        QVERIFY(f.Command2->isHidden());
        QVERIFY(f.List1->isEnabled());
        QCOMPARE(scelta(f.List2), QStringLiteral("CANE")); // the empty box finds the top
    }

    void aHugeListShowsItsFirstEntriesAndCountsTheRest() {
        Dizionari d = negozio();
        // One entry of 1048576 letters followed by 50 short ones makes 51. This tries both limits
        // at once: the length of a row and the number of rows.
        riempi(d, 2, "enorme.dic", std::string(1 << 20, 'C') + "\r\n" + generato(50));
        Form0f f(d, QString());
        // Has to be set before the choice, because the build happens inside scegli. With 20
        // allowed, 20 entries and one notice row give 21 rows, and the notice counts 51 - 20 = 31.
        f.massimeVoci = 20;
        scegli(f, 2);
        QCOMPARE(f.numE, 51);
        QCOMPARE(f.Label3->text(), QStringLiteral("Totale Voci = 51"));
        const QStringList mostrate = righe(f.List2);
        QCOMPARE(mostrate.size(), 21);
        QCOMPARE(mostrate.front(),
                 QString(static_cast<int>(Form0f::massimaVoce), u'C') + QStringLiteral("..."));
        QCOMPARE(mostrate.back(), QStringLiteral("... altre 31 voci, non mostrate"));
    }

    void personalListsKeepMarksAndShowLatin1() {
        const Dizionari d = negozio();
        Form0f f(d, QString());
        scegli(f, 3);
        // The blanks around CANE are gone, but CAR! keeps its mark, since marks are spelled out
        // only in the main dictionary.
        QCOMPARE(righe(f.List2), (QStringList{"CANE", "CAR!", "CASA", "CAVA", QStringLiteral("CITT\u00C0")}));
    }

    // The search trims the text, raises it to capitals and takes the first entry that does not
    // sort before it, or the last entry if there is none. In slot 3 CAT passes CASA and stops at
    // CAVA; in slot 2 nothing follows CASA, so CASA stays chosen.
    void searchInPersonalList_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("cerca");
        QTest::addColumn<QString>("attesa");
        QTest::newRow("prefix") << 2 << "CAS"
                                << "CASA";
        QTest::newRow("past the end takes the last") << 2 << "CAT"
                                                     << "CASA";
        QTest::newRow("next entry after") << 3 << "CAT"
                                          << "CAVA";
        QTest::newRow("lower case, blanks") << 2 << "  cas  "
                                            << "CASA";
        QTest::newRow("before the first") << 2 << "B"
                                          << "CANE";
        QTest::newRow("exact") << 2 << "CANE"
                               << "CANE";
        QTest::newRow("longer than every entry") << 3 << "CASAMENTO"
                                                 << "CAVA";
        // The ! sorts before letters, so CAR! comes before CARO and the search goes on to CASA. In
        // the main dictionary the mark would have matched the last letter.
        QTest::newRow("no mark expansion outside base") << 3 << "CARO"
                                                        << "CASA";
        QTest::newRow("mark kept as is") << 3 << "CAR"
                                         << "CAR!";
        QTest::newRow("accented") << 3 << QStringLiteral("citt\u00E0") << QStringLiteral("CITT\u00C0");
    }
    void searchInPersonalList() {
        QFETCH(int, slot);
        QFETCH(QString, cerca);
        QFETCH(QString, attesa);
        const Dizionari d = negozio();
        Form0f f(d, QString());
        scegli(f, slot);
        f.Text1->setText(cerca);
        QCOMPARE(scelta(f.List2), attesa);
        QVERIFY(f.List3->isHidden());
    }

    void mainDictionarySplitsAtM() {
        const Dizionari d = negozio();
        Form0f f(d, QString());
        scegli(f, 1);
        QCOMPARE(righe(f.List2), (QStringList{"ABACO", "CAS(AE)", "LUPO", avanti}));
        QCOMPARE(righe(f.List3),
                 (QStringList{indietro, "MARE", "MELA", "NAVE", "ROSS(AE)", "ROSSO", "ZETA"}));
        // riga2 holds the first entry of the second half, not the hint row above it.
        QCOMPARE(f.riga2, QStringLiteral("MARE"));
        // Three entries before M and six from M on; the two hint rows do not count.
        QCOMPARE(f.Label3->text(), QStringLiteral("Totale Voci = 9"));
        QVERIFY(!f.List2->isHidden());
        QVERIFY(f.List3->isHidden());
        QVERIFY(f.Command2->isHidden());
        QCOMPARE(f.List2->currentRow(), -1); // an empty box searches nothing in the main list
    }

    void everyMarkIsSpelledOut() {
        std::string testo;
        QStringList attese;
        // One entry is made for each mark in the table the program itself uses, so a new mark is
        // tried without a change here, though the total of 11 below must then follow.
        for (const auto& [marca, vocali] : marcheVocali) {
            testo += std::string("AB") + marca + "\r\n";
            attese << QStringLiteral("AB(") +
                          QString::fromLatin1(vocali.data(), static_cast<qsizetype>(vocali.size())) + u')';
        }
        attese.sort(); // the list keeps the text's order; compare as sets
        Dizionari d;
        riempi(d, 1, "base.diz", testo);
        Form0f f(d, QString());
        scegli(f, 1);
        QStringList viste = righe(f.List2);
        viste.sort();
        // The entries all begin with A and there is no second half, so List2 must not end with the
        // hint row either; an extra row would break this comparison.
        QCOMPARE(viste, attese);
        QCOMPARE(f.Label3->text(), QStringLiteral("Totale Voci = 11")); // "AB#" is no comment
    }

    void searchInMainDictionary_data() {
        QTest::addColumn<QString>("cerca");
        QTest::addColumn<int>("lista");
        QTest::addColumn<QString>("attesa");
        QTest::newRow("mark where the last letter is") << "ROSSA" << 3 << "ROSS(AE)";
        QTest::newRow("any last letter meets the mark") << "ROSSI" << 3 << "ROSS(AE)";
        // ROSSO has its own row, but ROSS(AE) stands above it and matches first.
        QTest::newRow("exact after a marked entry") << "ROSSO" << 3 << "ROSS(AE)";
        QTest::newRow("short prefix") << "ROS" << 3 << "ROSS(AE)";
        QTest::newRow("marked in the first half") << "CASE" << 2 << "CAS(AE)";
        QTest::newRow("M skips the hint line") << "M" << 3 << "MARE";
        QTest::newRow("lower case M word") << "mela" << 3 << "MELA";
        QTest::newRow("past the end") << "ZZZ" << 3 << "ZETA";
        // LZ sorts after LUPO, so the last row is taken, and in List2 that is the hint pointing to
        // the other half.
        QTest::newRow("past the first half") << "LZ" << 2 << avanti;
        QTest::newRow("first half top") << "A" << 2 << "ABACO";
    }
    void searchInMainDictionary() {
        QFETCH(QString, cerca);
        QFETCH(int, lista);
        QFETCH(QString, attesa);
        const Dizionari d = negozio();
        Form0f f(d, QString());
        scegli(f, 1);
        f.Text1->setText(cerca);
        QListWidget* vista = lista == 3 ? f.List3 : f.List2;
        QListWidget* altra = lista == 3 ? f.List2 : f.List3;
        QVERIFY(!vista->isHidden());
        QVERIFY(altra->isHidden());
        QCOMPARE(scelta(vista), attesa);
        // The caption follows the visible half even here, where the dictionary is too small for
        // the button to be offered.
        QCOMPARE(f.Command2->text(), lista == 3 ? QStringLiteral("A-L<=") : QStringLiteral("M-Z=>"));
    }

    void exactMatchOfAMarkedEntryStillFindsIt() {
        // "ROSSO" sorts after "ROSS(AE)" but the mark rule stops on the marked line first.
        const Dizionari d = negozio();
        Form0f f(d, QString());
        scegli(f, 1);
        // The text as displayed must be findable too, because a double-click copies exactly that
        // into the box.
        f.Text1->setText(QStringLiteral("ROSS(AE)"));
        QCOMPARE(scelta(f.List3), QStringLiteral("ROSS(AE)"));
    }

    void boxFilledBeforeChoosingIsSearchedAfterTheBuild() {
        const Dizionari d = negozio();
        Form0f f(d, QString());
        // No dictionary is chosen yet, so this only leaves text in the box. The build must pick it
        // up at its end and open the second half, which would otherwise stay hidden.
        f.Text1->setText(QStringLiteral("rossa"));
        scegli(f, 1);
        QVERIFY(f.List2->isHidden());
        QVERIFY(!f.List3->isHidden());
        QCOMPARE(scelta(f.List3), QStringLiteral("ROSS(AE)"));
        QCOMPARE(f.Command2->text(), QStringLiteral("A-L<="));
    }

    void choosingAnotherDictionaryStartsAfresh() {
        Dizionari d = negozio();
        riempi(d, 4, "vuoto.dic", "");
        Form0f f(d, QString());
        f.Text1->setText(QStringLiteral("M"));
        scegli(f, 1);
        QVERIFY(!f.List3->isHidden());
        // Going from the main dictionary to a personal one must undo the split: List3 emptied and
        // hidden, riga2 cleared. The M stays in the box and is searched again in the new list.
        scegli(f, 2);
        QVERIFY(f.List3->isHidden());
        QCOMPARE(f.List3->count(), 0);
        QCOMPARE(f.riga2, QString());
        QCOMPARE(righe(f.List2), (QStringList{"CANE", "CASA"}));
        QCOMPARE(scelta(f.List2), QStringLiteral("CASA")); // "M" is past every entry
        // A dictionary with a name but no text can still be chosen. The old rows must go and the
        // total must drop to 0.
        scegli(f, 4);
        QCOMPARE(f.List2->count(), 0);
        QCOMPARE(f.Label3->text(), QStringLiteral("Totale Voci = 0"));
    }

    void doubleClickPutsTheEntryInTheBox_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("prima");
        QTest::addColumn<int>("lista");
        QTest::addColumn<int>("riga");
        QTest::newRow("marked, second half") << 1 << "M" << 3 << 4;
        QTest::newRow("marked, first half") << 1 << "A" << 2 << 1;
        QTest::newRow("personal, accented") << 3 << "" << 2 << 4;
        // Row 5 of List3 is ROSSO. Typing that word would select ROSS(AE) in row 4, so this row
        // checks that a double-click keeps the row the user hit.
        QTest::newRow("after a marked entry") << 1 << "M" << 3 << 5;
        QTest::newRow("personal, second line") << 2 << "" << 2 << 1;
    }
    void doubleClickPutsTheEntryInTheBox() {
        QFETCH(int, slot);
        QFETCH(QString, prima);
        QFETCH(int, lista);
        QFETCH(int, riga);
        const Dizionari d = negozio();
        Form0f f(d, QString());
        f.show();
        // Row rectangles are reliable only once the window is laid out and shown, and the click
        // position below is taken from one.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        scegli(f, slot);
        f.Text1->setText(prima);
        QListWidget* vista = lista == 3 ? f.List3 : f.List2;
        QVERIFY(vista->isVisible());
        const QString voce = vista->item(riga)->text();
        const QPoint punto = vista->visualItemRect(vista->item(riga)).center();
        // A real double click: press, release, double click, release.
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, punto);
        QCOMPARE(f.Text1->text(), voce);
        QVERIFY(vista->isVisible());
        // Filling the box could start a search that moves the selection, so both the text and the
        // row number are compared after the click.
        QCOMPARE(scelta(vista), voce);
        QCOMPARE(vista->currentRow(), riga);
    }

    void doubleClickOnTheBackHintReturnsToTheFirstHalf() {
        const Dizionari d = negozio();
        Form0f f(d, QString());
        scegli(f, 1);
        f.Text1->setText(QStringLiteral("M"));
        f.List3->setCurrentRow(0);
        // Called directly, so no window or mouse position is needed. The hint text goes into the
        // box like an entry, and since it starts with a point, which sorts before the letters, it
        // leads to the first half and its top entry.
        f.List3_DblClick();
        QCOMPARE(f.Text1->text(), indietro);
        QVERIFY(f.List3->isHidden());
        QVERIFY(!f.List2->isHidden());
        QCOMPARE(scelta(f.List2), QStringLiteral("ABACO"));
    }

    void command2SwitchesHalves() {
        const Dizionari d = negozio();
        Form0f f(d, QString());
        scegli(f, 1);
        // The handler is called directly because the button stays hidden for nine entries. It
        // leaves m or a in the box, and the row selected is the one that typing the letter would
        // find.
        f.Command2_Click();
        QCOMPARE(f.Text1->text(), QStringLiteral("m"));
        QVERIFY(!f.List3->isHidden());
        QVERIFY(f.List2->isHidden());
        QCOMPARE(f.Command2->text(), QStringLiteral("A-L<="));
        QCOMPARE(scelta(f.List3), QStringLiteral("MARE"));
        f.Command2_Click();
        QCOMPARE(f.Text1->text(), QStringLiteral("a"));
        QVERIFY(f.List3->isHidden());
        QVERIFY(!f.List2->isHidden());
        QCOMPARE(f.Command2->text(), QStringLiteral("M-Z=>"));
        QCOMPARE(scelta(f.List2), QStringLiteral("ABACO"));
    }

    // The button appears from 32000 entries on, in both kinds of dictionary, so the rows sit on
    // either side of that number.
    void command2OfferedFrom32000Entries_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("voci");
        QTest::addColumn<bool>("offerto");
        QTest::newRow("personal 31999") << 2 << 31999 << false;
        QTest::newRow("personal 32000") << 2 << 32000 << true;
        QTest::newRow("main 31999") << 1 << 31999 << false;
        QTest::newRow("main 32000") << 1 << 32000 << true;
    }
    void command2OfferedFrom32000Entries() {
        QFETCH(int, slot);
        QFETCH(int, voci);
        QFETCH(bool, offerto);
        CediEventi::ogniChiamata(false); // big lists: yield as the program does
        Dizionari d = negozio();
        riempi(d, slot, slot == 1 ? "base.diz" : "grande.dic", generato(voci));
        Form0f f(d, QString());
        // isVisible is true only when the window is shown as well, so this test has to open it
        // before it can check the button.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        scegli(f, slot);
        QCOMPARE(f.numE, voci);
        QCOMPARE(f.Label3->text(), QStringLiteral("Totale Voci = ") + QString::number(voci));
        QCOMPARE(f.Command2->isVisible(), offerto);
        // The main dictionary adds one hint row to each half, hence two more rows than entries.
        if (slot == 1) QCOMPARE(f.List2->count() + f.List3->count(), voci + 2);
        if (!offerto) return;
        QTest::mouseClick(f.Command2, Qt::LeftButton);
        QCOMPARE(f.Text1->text(), QStringLiteral("m"));
        // A personal dictionary has no second half, so the m is searched in List2 and List3 stays
        // hidden.
        QCOMPARE(f.List3->isVisible(), slot == 1);
    }

    // Tries texts whose lines or stated length are irregular. Only CR LF ends a line, so a lone CR
    // stays inside its entry, and lines of blanks give no entry.
    void listIsBuiltSafely_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<int>("lunghezza");
        QTest::addColumn<QStringList>("attese");
        QTest::newRow("empty") << QByteArray() << 0 << QStringList{};
        QTest::newRow("one line, no CR LF") << QByteArray("CANE") << 4 << QStringList{"CANE"};
        QTest::newRow("last line without CR LF")
            << QByteArray("CANE\r\nCASA") << 10 << QStringList{"CANE", "CASA"};
        QTest::newRow("length past the text") << QByteArray("CANE\r\n") << 50 << QStringList{"CANE"};
        // Two lines of 6 bytes make 12, so reading stops before CAVA even though the text goes on.
        QTest::newRow("length short of the text")
            << QByteArray("CANE\r\nCASA\r\nCAVA\r\n") << 12 << QStringList{"CANE", "CASA"};
        QTest::newRow("blank lines") << QByteArray("\r\n\r\nCANE\r\n   \r\nCASA\r\n") << 22
                                     << QStringList{"CANE", "CASA"};
        QTest::newRow("blanks only") << QByteArray("     ") << 5 << QStringList{};
        QTest::newRow("lone CR") << QByteArray("CANE\rCASA\r\n") << 11 << QStringList{"CANE\rCASA"};
    }
    void listIsBuiltSafely() {
        QFETCH(QByteArray, testo);
        QFETCH(int, lunghezza);
        QFETCH(QStringList, attese);
        Dizionari d = negozio();
        riempi(d, 2, "prova.dic", testo.toStdString());
        // riempi has just set the length from the text; replacing it lets the two disagree.
        d.lunDiz[2] = lunghezza;
        Form0f f(d, QString());
        scegli(f, 2);
        QCOMPARE(righe(f.List2), attese);
        QCOMPARE(f.numE, attese.size());
        f.Text1->setText(QStringLiteral("CASAMENTO")); // longer than every line
        // For an empty list the expected row is 0 - 1 = -1, which is Qt's value for no current
        // row.
        QCOMPARE(f.List2->currentRow(), attese.size() - 1);
    }

    void list1IsDisabledWhileBuilding() {
        const Dizionari d = negozio();
        Form0f f(d, QString());
        // Starts as true so that the test fails if the timer never fires during the build.
        bool abilitata = true;
        // Queued before the choice, it fires at the first yield inside the build, which is the
        // only moment the list can be seen disabled.
        QTimer::singleShot(0, &f, [&] { abilitata = f.List1->isEnabled(); });
        scegli(f, 1);
        QVERIFY(!abilitata);
        QVERIFY(f.List1->isEnabled());
    }

    void closingWhileBuildingStopsTheBuild() {
        Dizionari d = negozio();
        riempi(d, 2, "grande.dic", generato(2000));
        Form0f f(d, QString());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Presses the exit button from inside the build. With 2000 entries much work is left at
        // that point, so a count below 2000 shows that the build broke off.
        QTimer::singleShot(0, &f, [&] { f.Command1->click(); });
        scegli(f, 2);
        QVERIFY(!f.isVisible());
        QVERIFY(f.numE < 2000);
        QVERIFY(f.List2->isHidden());
        // The early way out must also enable List1 again, as the normal end of a build does.
        QVERIFY(f.List1->isEnabled());
    }

    void mouseClickOnList1ShowsTheDictionary() {
        const Dizionari d = negozio();
        Form0f f(d, QString());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QListWidget* l = f.List1;
        // Mouse events go to the viewport, the widget inside the list that draws the rows. Row 1
        // is slot 2, and the second click on row 0 then replaces that dictionary with the main
        // one.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
        QCOMPARE(f.n, 2);
        QCOMPARE(righe(f.List2), (QStringList{"CANE", "CASA"}));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        QCOMPARE(f.n, 1);
        QCOMPARE(f.Label3->text(), QStringLiteral("Totale Voci = 9"));
    }
};

// Runs init before each test function and again before each of its data rows, so a test that
// changes the yield setting does not affect the next.
QTEST_MAIN(Form0fTest)
#include "Form0fTest.moc"

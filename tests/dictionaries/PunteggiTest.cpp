// The words' scores and the setter's lists: what a line says, what wins, the files of a
// folder, and a choice written into its list.
#include "dictionaries/Punteggi.h"

#include "CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace selvra {
namespace {

TEST(Punteggi, LinesGiveScoresAndBadLinesAreCounted) {
    Punteggi p;
    // Out of order, with a repeat (the last counts), lower case, an accent, blanks, CR LF.
    const int scartate = p.aggiungiPunteggi("# commento\n"
                                            "ZETA\t40\n"
                                            "CASA\t90\r\n"
                                            "citt\xC3\xA0   70\n"
                                            "CASA 95\n"
                                            "\n"
                                            "SENZA\n"
                                            "ZERO\t0\n"
                                            "TROPPO\t101\n"
                                            "LETTERE\tdieci\n"
                                            "X-RAY\t50\n"
                                            "12\n");
    EXPECT_EQ(scartate, 6);
    const struct {
        const char* parola;
        int punteggio;
    } casi[] = {{"CASA", 95}, {"CITTA", 70}, {"ZETA", 40}, {"CANE", Punteggi::predefinito}, {"ZERO", 50}, {"", 50}};
    for (const auto& c : casi)
        EXPECT_EQ(p.punteggio(c.parola), c.punteggio) << c.parola;
    EXPECT_EQ(p.quante(), 3u);

    // The setter's lists: excluded beats preferred, whatever the order they come in.
    EXPECT_EQ(p.aggiungiElenco("casa\nZETA\n# no\nX\n", Punteggi::massimo), 1);
    EXPECT_EQ(p.aggiungiElenco("ZETA\nNUOVA\n", Punteggi::escluso), 0);
    EXPECT_EQ(p.punteggio("CASA"), 100);
    EXPECT_EQ(p.punteggio("ZETA"), 0);
    EXPECT_EQ(p.punteggio("NUOVA"), 0);
    EXPECT_EQ(p.punteggio("CITTA"), 70);

    // The index asks a whole length in byte order, in one pass.
    Punteggi::Scorrimento scorri(&p, 4);
    const std::uint8_t casa[] = {2, 0, 18, 0}, cane[] = {2, 0, 13, 4}, zeta[] = {25, 4, 19, 0};
    EXPECT_EQ(scorri.punteggio(cane), 50);
    EXPECT_EQ(scorri.punteggio(casa), 100);
    EXPECT_EQ(scorri.punteggio(zeta), 0);
}

TEST(Punteggi, ACopyTakesChoicesAndTheOriginalKeepsItsScores) {
    Punteggi p;
    p.aggiungiPunteggi("CASA\t80\nRAMO\t30\n");
    Punteggi q = p;
    q.imposta("CASA", Punteggi::escluso);
    q.aggiungiPunteggi("RAMO\t90\nVELA\t70\n");
    const struct {
        const char* parola;
        int originale, copia;
    } casi[] = {{"CASA", 80, 0}, {"RAMO", 30, 90}, {"VELA", 50, 70}};
    for (const auto& c : casi) {
        EXPECT_EQ(p.punteggio(c.parola), c.originale) << c.parola;
        EXPECT_EQ(q.punteggio(c.parola), c.copia) << c.parola;
    }
}

TEST(Punteggi, TheFilesOfAFolderAndAChoiceWrittenIntoThem) {
    test::CartellaTemporanea cartella;
    std::vector<std::string> avvisi;
    // No file at all: every word scores the same, and nothing is said.
    EXPECT_EQ(Punteggi::leggi(cartella.percorso().string(), &avvisi).punteggio("CASA"), Punteggi::predefinito);
    EXPECT_TRUE(avvisi.empty());

    cartella.scrivi("punteggi.txt", "CASA\t80\nCANE\t60\nRUDERE\t30\nBOH\n");
    cartella.scrivi("preferite.txt", "# le mie\nrudere\n");
    std::filesystem::create_directory(cartella.percorso() / "escluse.txt"); // not a file
    const Punteggi p = Punteggi::leggi(cartella.percorso().string() + "/", &avvisi);
    EXPECT_EQ(p.punteggio("CASA"), 80);
    EXPECT_EQ(p.punteggio("RUDERE"), 100);
    EXPECT_EQ(avvisi, (std::vector<std::string>{"punteggi.txt: 1 righe non valide ignorate",
                                                "escluse.txt non letto: è una cartella, non un file"}));
    std::filesystem::remove(cartella.percorso() / "escluse.txt");

    // Excluding a preferred word: into one list, out of the other, every other line kept.
    const std::string dir = cartella.percorso().string();
    EXPECT_EQ(Punteggi::scegli(dir, Punteggi::fileEscluse, "RUDERE", Punteggi::filePreferite), "");
    EXPECT_EQ(cartella.leggi("escluse.txt"), "RUDERE\n");
    EXPECT_EQ(cartella.leggi("preferite.txt"), "# le mie\n");
    // Twice is once.
    EXPECT_EQ(Punteggi::scegli(dir, Punteggi::fileEscluse, "RUDERE", Punteggi::filePreferite), "");
    EXPECT_EQ(cartella.leggi("escluse.txt"), "RUDERE\n");
    EXPECT_EQ(Punteggi::leggi(dir).punteggio("RUDERE"), Punteggi::escluso);
    // A list that cannot be written says why and names itself.
    std::filesystem::remove(cartella.percorso() / "preferite.txt");
    std::filesystem::create_directory(cartella.percorso() / "preferite.txt");
    EXPECT_EQ(Punteggi::scegli(dir, Punteggi::filePreferite, "CASA"), "preferite.txt: è una cartella, non un file");
}

} // namespace
} // namespace selvra

// selvra archivio end to end, on an archive file of the test's own, and riempi leaving out the
// long entries of recent crosswords.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"
#include "Impacca.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using test::svr;

class ArchivioCli : public test::ProvaCli {
  protected:
    void SetUp() override {
        cartella.scrivi("base.diz", impacca("CAMMINO\nCAVALLO\n").codici);
        lavoro.scrivi("cammino.svr", svr({"CAMMINO", "#######"}));
        lavoro.scrivi("vuoto.svr", svr({"???????", "#######"}));
        lavoro.scrivi("rotto.svr", "2,4\r\n\"CAS?\"\r\n");
    }
    test::Uscita archivio(const std::string& argomenti) const {
        return test::esegui(
            std::string(SELVRA_CLI) + " archivio --archivio " + in("a.sqlite") + " " + argomenti, lavoro);
    }
};

TEST_F(ArchivioCli, AggiungiCercaToglieEsporta) {
    const struct {
        std::string argomenti;
        int codice;
        std::string inizio; // of stdout, then "|" and stderr
    } casi[] = {
        {"cerca", 3, "|selvra: L'archivio " + in("a.sqlite") + " non esiste\n"},
        {"aggiungi " + in("cammino.svr") + " --rivista Sett --data 2026-05-01", 0,
         "Archiviato col numero 1: " + in("cammino.svr") + " (Sett, 2026-05-01)\n|"},
        {"aggiungi " + in("cammino.svr") + " --rivista Sett --data 2026-05-03", 0,
         "Archiviato col numero 1:"},
        {"cerca --schema CAM????", 0, "1\t2026-05-03\tSett\t\t1 Orizzontale\tCAMMINO\t\n|"},
        {"cerca --parola cammino --rivista sett --dal 2026-05-02 --al 2026-05-03", 0, "1\t2026-05-03"},
        {"cerca --dal 2026-06-01", 0, "|"},
        {"cerca --schema CA*", 2, "|selvra: lo schema vuole solo lettere e '?': CA*\n"},
        {"cerca --dal 2026-13-01", 2, "|selvra: --dal vuole una data AAAA-MM-GG: 2026-13-01\n"},
        {"controlla " + in("cammino.svr") + " --rivista Sett --data 2026-06-01", 0, "|"}, // its own record
        {"aggiungi " + in("rotto.svr"), 2, "|selvra: " + in("rotto.svr") + ": "},
        {"statistiche", 0, "Cruciverba archiviati: 1\nCaselle nere in media: 50.0%\n"},
        {"esporta " + in("a.csv"), 0, "|"},
        {"togli " + in("cammino.svr"), 0, "Tolto dall'archivio: 1\n|"},
        {"togli 1", 2, "|selvra: nessun cruciverba archiviato col numero 1\n"},
        {"sposta", 2, "|selvra: archivio: azione sconosciuta sposta"},
        {"cerca uno", 2, "|selvra: archivio cerca non vuole argomenti"},
        {"aggiungi", 2, "|selvra: archivio aggiungi vuole un argomento"},
    };
    for (const auto& c : casi) {
        const auto u = archivio(c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << c.argomenti << ": " << u.testo;
        EXPECT_EQ(u.testo.substr(0, c.inizio.size()), c.inizio) << c.argomenti;
    }
    const std::string csv = lavoro.leggi("a.csv");
    EXPECT_EQ(
        csv.substr(0, csv.find("\r\n")),
        "id,titolo,autore,rivista,data,file,righe,colonne,nere,punteggio,parola,numero,direzione,lunghezza,"
        "definizione,bozza");
    EXPECT_NE(csv.find(",CAMMINO,1,orizzontale,7,,\r\n"), std::string::npos) << csv;
}

TEST_F(ArchivioCli, ImportaUnaCartellaEDiceCosaHaRifiutato) {
    std::filesystem::create_directories(lavoro.percorso() / "vecchi" / "sotto");
    lavoro.scrivi("vecchi/sotto/uno.svr", svr({"CAMMINO", "#######"}));
    lavoro.scrivi("vecchi/rotto.svr", "2,4\r\n\"CAS?\"\r\n");
    lavoro.scrivi("vecchi/nota.txt", "niente");
    // An Across Lite file is a crossword file too.
    ASSERT_EQ(test::esegui(std::string(SELVRA_CLI) + " esporta " + in("cammino.svr") + " --puz " +
                               in("vecchi/due.puz"),
                           lavoro)
                  .codice,
              0);
    // With the dictionary folder each crossword gets its words' average score.
    auto u =
        archivio("importa " + in("vecchi") + " --rivista Sett --cartella " + cartella.percorso().string());
    EXPECT_EQ(u.codice, 4) << u.testo;
    EXPECT_NE(u.testo.find("Importati: 2; già presenti: 0; rifiutati: 1\n|"), std::string::npos) << u.testo;
    EXPECT_NE(u.testo.find("Importazione: 3 di 3\n"), std::string::npos) << u.testo;
    EXPECT_NE(u.testo.find("Rifiutato: " + in("vecchi/rotto.svr") + ": "), std::string::npos) << u.testo;
    u = archivio("importa " + in("vecchi"));
    EXPECT_NE(u.testo.find("Importati: 0; già presenti: 2; rifiutati: 1\n"), std::string::npos) << u.testo;
    u = archivio("statistiche");
    EXPECT_NE(u.testo.find("Punteggio medio: 50.0\n"), std::string::npos) << u.testo;
}

TEST_F(ArchivioCli, UnArchivioDanneggiatoNonVieneToccato) {
    lavoro.scrivi("a.sqlite", "SQLite format 3" + std::string(5000, 'x'));
    for (const std::string& argomenti :
         std::vector<std::string>{"cerca", "aggiungi " + in("cammino.svr"), "statistiche"}) {
        const auto u = archivio(argomenti);
        EXPECT_EQ(u.codice, 3) << argomenti;
        EXPECT_NE(u.testo.find("non viene usato né modificato"), std::string::npos) << u.testo;
    }
    EXPECT_EQ(lavoro.leggi("a.sqlite"), "SQLite format 3" + std::string(5000, 'x'));
    // The fill goes on without it, and says so.
    const auto u = esegui("riempi " + in("vuoto.svr") + " --evita-recenti 6 --archivio " + in("a.sqlite"));
    EXPECT_EQ(u.codice, 0) << u.testo;
    EXPECT_NE(u.testo.find("nessuna parola evitata"), std::string::npos) << u.testo;
}

TEST_F(ArchivioCli, RiempiLasciaFuoriLeParoleLungheRecenti) {
    ASSERT_EQ(archivio("aggiungi " + in("cammino.svr") + " --rivista Sett").codice, 0);
    const struct {
        std::string opzioni, parola;
    } casi[] = {
        {"", "CAMMINO"},
        {" --evita-recenti 6 --archivio " + in("a.sqlite"), "CAVALLO"},
        {" --evita-recenti 6 --rivista Mese --archivio " + in("a.sqlite"), "CAMMINO"},
    };
    for (const auto& c : casi) {
        const auto u = esegui("riempi " + in("vuoto.svr") + c.opzioni);
        EXPECT_EQ(u.codice, 0) << u.testo;
        EXPECT_NE(u.testo.find("\"" + c.parola + "\""), std::string::npos) << c.opzioni << ": " << u.testo;
    }
}

TEST_F(ArchivioCli, IlControlloPrimaDellInvioDiceCosaLaRivistaHaGiaStampato) {
    lavoro.scrivi("altro.svr", svr({"CAMMINO", "#######"}));
    ASSERT_EQ(archivio("aggiungi " + in("altro.svr") + " --rivista Sett").codice, 0);
    auto u =
        esegui("controlla " + in("cammino.svr") + " --recenti 6 --rivista Sett --archivio " + in("a.sqlite"));
    EXPECT_EQ(u.codice, 1) << u.testo;
    EXPECT_NE(u.testo.find("\n1 Orizzontale: CAMMINO già in «"), std::string::npos) << u.testo;
    // Another magazine printed nothing; without the option the archive is not looked at.
    for (const std::string& opzioni :
         {" --recenti 6 --rivista Mese --archivio " + in("a.sqlite"), std::string()}) {
        u = esegui("controlla " + in("cammino.svr") + opzioni);
        EXPECT_EQ(u.testo.find("già in «"), std::string::npos) << opzioni << ": " << u.testo;
    }
}

} // namespace
} // namespace selvra

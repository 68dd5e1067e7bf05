// The archive on real SQLite files in a temporary folder: what goes in comes back, the editor's
// warnings, the searches, the files refused untouched, the older layout brought up to date, two
// processes writing at once.
#include "archivio/Archivio.h"
#include "CartellaTemporanea.h"
#include "SchemaProva.h"
#include "archivio/BaseDati.h"
#include "archivio/EsportaCsv.h"
#include "archivio/Importazione.h"
#include "archivio/Istruzione.h"
#include "archivio/RicercaArchivio.h"
#include "archivio/Ripetizioni.h"
#include "archivio/StatisticheArchivio.h"

#include <gtest/gtest.h>

#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace selvra {
namespace {

using test::CartellaTemporanea;

// Two long entries across, with their clues.
Cruciverba cruciverba(const std::string& titolo, const std::string& sopra, const std::string& sotto,
                      const std::string& definizione = "Un testo lungo", bool bozza = false) {
    Cruciverba c;
    c.griglia = test::griglia({sopra, std::string(sopra.size(), '#'), sotto});
    c.titolo = titolo;
    c.autore = "Ada";
    c.definizioni.imposta({0, 0, false}, definizione, bozza);
    c.definizioni.imposta({2, 0, false}, "Altro di " + titolo);
    return c;
}

SchedaArchivio scheda(const std::string& file, const std::string& rivista, const std::string& data) {
    SchedaArchivio s;
    s.file = file;
    s.rivista = rivista;
    s.data = data;
    return s;
}

std::unique_ptr<Archivio> apri(const CartellaTemporanea& t) {
    std::string errore;
    auto a = Archivio::apri(t / "archivio.sqlite", true, &errore);
    EXPECT_TRUE(a) << errore;
    return a;
}

int conta(Archivio& a) {
    archivio::Istruzione q(a.db(), "SELECT count(*) FROM cruciverba");
    return q.passo() ? static_cast<int>(q.intero(0)) : -1;
}

TEST(Archivio, ArchiviaDiNuovoLoStessoFileLoSostituisceETogliLoLeva) {
    CartellaTemporanea t;
    auto a = apri(t);
    std::string errore;
    ASSERT_NE(a->aggiungi(cruciverba("Uno", "PAROLONE", "CAVALLOX"),
                          scheda(t / "uno.ipuz", "Sett", "2026-01-10"), &errore),
              0)
        << errore;
    const auto id = a->aggiungi(cruciverba("Uno bis", "PAROLONE", "CAVALLOX"),
                                scheda(t / "uno.ipuz", "Sett", "2026-01-11"), &errore);
    ASSERT_NE(id, 0) << errore;
    EXPECT_EQ(conta(*a), 1);
    const auto s = a->scheda(t / "uno.ipuz");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->titolo, "Uno bis");
    EXPECT_EQ(s->data, "2026-01-11");
    EXPECT_NEAR(s->nere, 1.0 / 3, 1e-9);
    EXPECT_TRUE(a->togli(id, &errore)) << errore;
    EXPECT_EQ(conta(*a), 0);
    EXPECT_FALSE(a->togli(id, &errore));
    EXPECT_FALSE(errore.empty());
    EXPECT_EQ(
        a->aggiungi(cruciverba("X", "PAROLONE", "CAVALLOX"), scheda(t / "x.ipuz", "", "2026-02-30"), &errore),
        0);
    EXPECT_NE(errore.find("data non valida"), std::string::npos);
}

TEST(Archivio, LeDefinizioniDiPrimaDellaParolaDallaPiuRecenteSenzaBozzeNeDoppioni) {
    CartellaTemporanea t;
    auto a = apri(t);
    a->aggiungi(cruciverba("Vecchio", "PAROLONE", "CAVALLOX", "Grossa parola"),
                scheda(t / "1.ipuz", "S", "2025-03-01"), nullptr);
    a->aggiungi(cruciverba("Nuovo", "PAROLONE", "CAVALLOX", "Termine ampio"),
                scheda(t / "2.ipuz", "S", "2026-03-01"), nullptr);
    a->aggiungi(cruciverba("Medio", "PAROLONE", "CAVALLOX", "Grossa parola"),
                scheda(t / "3.ipuz", "S", "2025-09-01"), nullptr);
    a->aggiungi(cruciverba("Bozza", "PAROLONE", "CAVALLOX", "Dal tesauro", true),
                scheda(t / "4.ipuz", "S", "2026-06-01"), nullptr);
    const auto p = a->precedenti("PAROLONE");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].testo, "Termine ampio");
    EXPECT_EQ(p[0].titolo, "Nuovo");
    EXPECT_EQ(p[1].testo, "Grossa parola");
    EXPECT_EQ(p[1].data, "2025-09-01");
    EXPECT_TRUE(a->precedenti("NESSUNA").empty());
}

TEST(Archivio, LeRipetizioniSonoQuelleDellaStessaRivistaEntroIMesi) {
    CartellaTemporanea t;
    auto a = apri(t);
    a->aggiungi(cruciverba("Maggio", "PAROLONE", "CASA#ORO", "Frase usata"),
                scheda(t / "m.ipuz", "Sett", "2026-05-01"), nullptr);
    a->aggiungi(cruciverba("Altra", "CAVALLOX", "MONTAGNA", "Frase usata"),
                scheda(t / "o.ipuz", "Mese", "2026-05-01"), nullptr);
    const Cruciverba nuovo = cruciverba("Nuovo", "PAROLONE", "MONTAGNA", "frase usata ");
    struct Caso {
        const char* rivista;
        const char* data;
        int mesi;
        std::vector<std::string> attese;
    };
    const std::vector<Caso> casi{
        {"Sett", "2026-09-01", 6, {"PAROLONE", "frase usata"}},
        {"sett", "2026-01-01", 6, {"PAROLONE", "frase usata"}}, // before and after, any case
        {"Sett", "2026-12-02", 6, {}},
        {"Sett", "2026-09-01", 3, {}},
        {"Mese", "2026-09-01", 6, {"frase usata", "MONTAGNA"}},
        {"", "2026-09-01", 6, {"PAROLONE", "frase usata", "MONTAGNA"}},
    };
    for (const Caso& c : casi) {
        std::string errore;
        std::vector<std::string> trovate;
        for (const Ripetizione& r :
             ripetizioniRecenti(*a, nuovo, t / "nuovo.ipuz", c.rivista, c.data, c.mesi, &errore))
            trovate.push_back(r.testo);
        EXPECT_EQ(errore, "");
        EXPECT_EQ(trovate, c.attese) << c.rivista << ' ' << c.data << ' ' << c.mesi;
    }
    // Its own record is no repetition.
    EXPECT_TRUE(ripetizioniRecenti(*a, cruciverba("Maggio", "PAROLONE", "CASA#ORO", "Frase usata"),
                                   t / "m.ipuz", "Sett", "2026-05-01")
                    .empty());
    EXPECT_EQ(a->paroleRecenti(6, "2026-06-01", "Sett"), (std::vector<std::string>{"PAROLONE"}));
    EXPECT_EQ(a->paroleRecenti(6, "2026-06-01", "").size(), 3u);
}

TEST(Archivio, CercaPerParolaSchemaTestoRivistaEDate) {
    CartellaTemporanea t;
    auto a = apri(t);
    a->aggiungi(cruciverba("Uno", "PAROLONE", "CAVALLOX", "Grossa, parola"),
                scheda(t / "1.ipuz", "Sett", "2026-01-10"), nullptr);
    a->aggiungi(cruciverba("Due", "PARAMANO", "CAVALLOX"), scheda(t / "2.ipuz", "Mese", "2026-02-10"),
                nullptr);
    struct Caso {
        FiltroArchivio f;
        std::vector<std::string> attese; // title and word
    };
    const std::vector<Caso> casi{
        {{.parola = "PAROLONE"}, {"Uno PAROLONE"}},
        {{.schema = "PAR?????"}, {"Due PARAMANO", "Uno PAROLONE"}},
        {{.schema = "CAV?LLOX", .rivista = "mese"}, {"Due CAVALLOX"}},
        {{.testo = "GROSSA"}, {"Uno PAROLONE"}},
        {{.rivista = "Sett"}, {"Uno "}},
        {{.dal = "2026-02-01"}, {"Due "}},
        {{.al = "2026-01-31"}, {"Uno "}},
    };
    for (const Caso& c : casi) {
        std::string errore;
        std::vector<std::string> trovati;
        for (const Ritrovamento& r : cercaArchivio(*a, c.f, &errore))
            trovati.push_back(r.scheda.titolo + ' ' + r.parola);
        EXPECT_EQ(errore, "");
        EXPECT_EQ(trovati, c.attese) << c.f.parola << c.f.schema << c.f.testo << c.f.rivista << c.f.dal
                                     << c.f.al;
    }
    std::string errore;
    EXPECT_TRUE(cercaArchivio(*a, {.schema = "PA*"}, &errore).empty());
    EXPECT_FALSE(errore.empty());
    const auto s = StatisticheArchivio::di(*a);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->cruciverba, 2);
    EXPECT_EQ(s->perMese, (std::vector<std::pair<std::string, int>>{{"2026-01", 1}, {"2026-02", 1}}));
    EXPECT_EQ(s->parole, (std::vector<std::pair<std::string, int>>{{"CAVALLOX", 2}}));
}

TEST(Archivio, IlCsvQuotaComeRfc4180) {
    const std::vector<std::pair<std::string, std::string>> casi{
        {"semplice", "semplice"},           {"a,b", "\"a,b\""}, {"di \"lui\"", "\"di \"\"lui\"\"\""},
        {"riga\nnuova", "\"riga\nnuova\""}, {"", ""},           {"città", "città"},
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(campoCsv(testo), atteso);
    CartellaTemporanea t;
    auto a = apri(t);
    a->aggiungi(cruciverba("Uno, due", "PAROLONE", "CAVALLOX", "Detto \"così\""),
                scheda(t / "1.ipuz", "S", "2026-01-10"), nullptr);
    const auto csv = archivioCsv(*a);
    ASSERT_TRUE(csv);
    EXPECT_NE(csv->find("\"Uno, due\""), std::string::npos);
    EXPECT_NE(csv->find(",PAROLONE,1,orizzontale,8,\"Detto \"\"così\"\"\",\r\n"), std::string::npos);
}

TEST(Archivio, ImportaOgniCruciverbaDellaCartellaEContaGiaPresentiERifiutati) {
    CartellaTemporanea t;
    std::filesystem::create_directories(t.percorso() / "vecchi" / "2025");
    t.scrivi("vecchi/uno.ipuz", ipuz::scrivi(cruciverba("Uno", "PAROLONE", "CAVALLOX")));
    t.scrivi("vecchi/2025/due.IPUZ", ipuz::scrivi(cruciverba("Due", "PARAMANO", "CAVALLOX")));
    t.scrivi("vecchi/rotto.ipuz", "{non json");
    t.scrivi("vecchi/leggimi.txt", "altro");
    auto a = apri(t);
    std::size_t ultimi = 0;
    auto esito = Importazione::di(*a, t / "vecchi", "Sett",
                                  [&](std::size_t fatti, std::size_t tutti, const std::string&) {
                                      ultimi = tutti;
                                      EXPECT_LE(fatti, tutti);
                                  });
    EXPECT_EQ(ultimi, 3u);
    EXPECT_EQ(esito.importati, 2);
    EXPECT_EQ(esito.presenti, 0);
    ASSERT_EQ(esito.rifiutati.size(), 1u);
    EXPECT_NE(esito.rifiutati[0].first.find("rotto.ipuz"), std::string::npos);
    esito = Importazione::di(*a, t / "vecchi", "Sett");
    EXPECT_EQ(esito.importati, 0);
    EXPECT_EQ(esito.presenti, 2);
    esito = Importazione::di(*a, t / "nessuna", "Sett");
    EXPECT_EQ(esito.rifiutati.size(), 1u);
}

// An archive with one crossword, as bytes.
std::string archivioPieno(const CartellaTemporanea& t) {
    {
        auto a = apri(t);
        for (int i = 0; i < 30; ++i)
            a->aggiungi(cruciverba("T" + std::to_string(i), "PAROLONE", "CAVALLOX"),
                        scheda(t / ("f" + std::to_string(i) + ".ipuz"), "S", "2026-01-10"), nullptr);
        a->db().esegui("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    std::filesystem::remove(t / "archivio.sqlite-wal");
    std::filesystem::remove(t / "archivio.sqlite-shm");
    return t.leggi("archivio.sqlite");
}

TEST(Archivio, UnFileDanneggiatoONuovoERifiutatoENonToccato) {
    CartellaTemporanea fonte;
    const std::string buono = archivioPieno(fonte);
    ASSERT_GT(buono.size(), 8192u);
    std::mt19937 caso(7);
    struct Caso {
        std::string nome, byte, motivo;
    };
    std::vector<Caso> casi{
        {"vuoto di testo", "x", "troppo corto"},
        {"testo qualsiasi", std::string(5000, 'z'), "non è un database SQLite"},
        {"solo l'intestazione", buono.substr(0, 100), "troncato"},
    };
    for (int i = 0; i < 12; ++i) {
        const std::size_t dove = 100 + caso() % (buono.size() - 101);
        casi.push_back({"tagliato a " + std::to_string(dove), buono.substr(0, dove), "danneggiato"});
    }
    for (const std::size_t pagina : {1u, 2u, 3u}) {
        std::string guasto = buono;
        for (std::size_t k = pagina * 4096; k < (pagina + 1) * 4096 && k < guasto.size(); ++k)
            guasto[k] = static_cast<char>(caso());
        casi.push_back({"pagina " + std::to_string(pagina) + " sovrascritta", guasto, "danneggiato"});
    }
    {
        std::string tagliato = buono.substr(0, buono.size() - 4096);
        casi.push_back({"un'ultima pagina in meno", tagliato, "danneggiato"});
    }
    for (const Caso& c : casi) {
        CartellaTemporanea t;
        t.scrivi("archivio.sqlite", c.byte);
        std::string errore;
        EXPECT_FALSE(Archivio::apri(t / "archivio.sqlite", true, &errore)) << c.nome;
        EXPECT_NE(errore.find(c.motivo), std::string::npos) << c.nome << ": " << errore;
        EXPECT_EQ(t.leggi("archivio.sqlite"), c.byte) << c.nome;
    }
    // A newer program's file, another program's database, a layout number no Selvra writes.
    for (const char* sql : {"PRAGMA user_version = 99", "PRAGMA user_version = 0; CREATE TABLE altro(x)",
                            "PRAGMA user_version = -1; CREATE TABLE altro(x)"}) {
        CartellaTemporanea t;
        {
            archivio::BaseDati db(t / "archivio.sqlite", true);
            db.esegui(sql);
        }
        const std::string prima = t.leggi("archivio.sqlite");
        std::string errore;
        EXPECT_FALSE(Archivio::apri(t / "archivio.sqlite", true, &errore)) << sql;
        EXPECT_TRUE(errore.find("più recente") != std::string::npos ||
                    errore.find("non è un archivio") != std::string::npos)
            << errore;
        EXPECT_EQ(t.leggi("archivio.sqlite"), prima);
    }
    CartellaTemporanea t;
    std::string errore;
    EXPECT_FALSE(Archivio::apri(t / "manca.sqlite", false, &errore));
    EXPECT_NE(errore.find("non esiste"), std::string::npos);
    EXPECT_FALSE(t.esiste("manca.sqlite"));
}

TEST(Archivio, UnArchivioDelPrimoFormatoECopiatoPoiAggiornato) {
    CartellaTemporanea t;
    {
        // As the first layout left it.
        archivio::BaseDati db(t / "archivio.sqlite", true);
        db.esegui(
            "CREATE TABLE cruciverba(id INTEGER PRIMARY KEY, file TEXT NOT NULL UNIQUE, titolo TEXT NOT NULL,"
            " autore TEXT NOT NULL, rivista TEXT NOT NULL, data TEXT NOT NULL, righe INTEGER NOT NULL,"
            " colonne INTEGER NOT NULL, nere REAL NOT NULL, punteggio REAL);"
            "CREATE TABLE voci(cruciverba INTEGER NOT NULL REFERENCES cruciverba(id), parola TEXT NOT NULL,"
            " numero INTEGER NOT NULL, verticale INTEGER NOT NULL, lunghezza INTEGER NOT NULL,"
            " definizione TEXT, bozza INTEGER NOT NULL DEFAULT 0);"
            "CREATE INDEX voci_cruciverba ON voci(cruciverba);"
            "INSERT INTO cruciverba VALUES(1, '/a.ipuz', 'Vecchio', '', 'S', '2025-01-01', 3, 8, 0.3, NULL);"
            "INSERT INTO voci VALUES(1, 'PAROLONE', 1, 0, 8, 'Di prima', 0);"
            "PRAGMA user_version = 1;");
    }
    std::string errore;
    auto a = Archivio::apri(t / "archivio.sqlite", false, &errore);
    ASSERT_TRUE(a) << errore;
    archivio::Istruzione v(a->db(), "PRAGMA user_version");
    ASSERT_TRUE(v.passo());
    EXPECT_EQ(v.intero(0), Archivio::versione);
    ASSERT_EQ(a->precedenti("PAROLONE").size(), 1u);
    ASSERT_TRUE(t.esiste("archivio.sqlite.versione-1"));
    archivio::BaseDati copia(t / "archivio.sqlite.versione-1", false);
    archivio::Istruzione vc(copia, "PRAGMA user_version");
    ASSERT_TRUE(vc.passo());
    EXPECT_EQ(vc.intero(0), 1);
}

TEST(Archivio, UnAggiornamentoCheNonRiesceLasciaIlFileComEra) {
    CartellaTemporanea t;
    {
        // The first layout, with an index of the name the next step creates.
        archivio::BaseDati db(t / "archivio.sqlite", true);
        db.esegui(
            "CREATE TABLE cruciverba(id INTEGER PRIMARY KEY, file TEXT NOT NULL UNIQUE, titolo TEXT NOT NULL,"
            " autore TEXT NOT NULL, rivista TEXT NOT NULL, data TEXT NOT NULL, righe INTEGER NOT NULL,"
            " colonne INTEGER NOT NULL, nere REAL NOT NULL, punteggio REAL);"
            "CREATE TABLE voci(cruciverba INTEGER NOT NULL, parola TEXT NOT NULL, numero INTEGER NOT NULL,"
            " verticale INTEGER NOT NULL, lunghezza INTEGER NOT NULL, definizione TEXT, bozza INTEGER);"
            "CREATE INDEX voci_parola ON voci(numero);"
            "PRAGMA user_version = 1;");
    }
    const std::string prima = t.leggi("archivio.sqlite");
    std::string errore;
    EXPECT_FALSE(Archivio::apri(t / "archivio.sqlite", false, &errore));
    EXPECT_NE(errore.find("non si può aprire"), std::string::npos) << errore;
    EXPECT_EQ(t.leggi("archivio.sqlite"), prima);
    EXPECT_FALSE(t.esiste("archivio.sqlite.versione-1"));
}

TEST(Archivio, DueProcessiArchivianoInsiemeSenzaPerdereNulla) {
    CartellaTemporanea t;
    apri(t).reset(); // created once, as the first start does
    constexpr int giri = 100;
    std::vector<pid_t> figli;
    for (int p = 0; p < 2; ++p) {
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            int falliti = 0;
            for (int i = 0; i < giri; ++i) {
                // Each round opens the archive anew, as the command line does.
                std::string errore;
                auto a = Archivio::apri(t / "archivio.sqlite", true, &errore);
                if (!a ||
                    a->aggiungi(cruciverba("P", "PAROLONE", "CAVALLOX"),
                                scheda(t / ("p" + std::to_string(p) + "-" + std::to_string(i) + ".ipuz"), "S",
                                       "2026-01-10"),
                                &errore) == 0)
                    ++falliti;
                if (a)
                    a->aggiungi(cruciverba("Comune", "PAROLONE", "CAVALLOX"),
                                scheda(t / "comune.ipuz", "S", "2026-01-10"), nullptr);
            }
            ::_exit(falliti == 0 ? 0 : 1);
        }
        figli.push_back(figlio);
    }
    for (const pid_t f : figli) {
        int stato = 0;
        ASSERT_EQ(::waitpid(f, &stato, 0), f);
        EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    }
    auto a = apri(t);
    EXPECT_EQ(conta(*a), 2 * giri + 1);
}

} // namespace
} // namespace selvra

// The stored index in its folder: stale whenever one of its sources changed, kept in the cache
// folder when the lists' folder cannot take it, and never seen half written.
#include "fill/FileIndice.h"
#include "CartellaTemporanea.h"
#include "DizionariProva.h"
#include "fill/LettereInSfondo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace selvra {
namespace {

namespace fs = std::filesystem;

class FileIndice : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* nome :
             {"base.diz", "comuni.dic", "punteggi.txt", "classi.txt", "coppie.txt", "radici.txt"})
            cartella.scrivi(nome, std::string(nome) + " ALA\r\nARE\r\n");
    }
    // The bytes of an index of the folder as it is now.
    std::string indice(const std::vector<std::string>& righe = {"ALA", "ARE"}) const {
        const auto fonti = FontiIndice::di(cartella.percorso().string(), false);
        EXPECT_TRUE(fonti);
        const Dizionari d = test::dizionari({righe});
        return IndiceLessico::dati(Lessico(d, [](int) { return true; }), *fonti, {});
    }
    std::string dir() const { return cartella.percorso().string(); }

    test::CartellaTemporanea cartella, cache;
    test::Ambiente xdg{"XDG_CACHE_HOME", cache.percorso().string()};
};

// Each way a source can change, and how the index says it.
TEST_F(FileIndice, EachChangeOfASourceMakesItStale) {
    const auto stessaData = [&](const char* nome, const std::string& testo) {
        struct stat prima {};
        ::stat((cartella / nome).c_str(), &prima);
        cartella.scrivi(nome, testo);
        const struct timespec t[2] = {prima.st_atim, prima.st_mtim};
        ::utimensat(AT_FDCWD, (cartella / nome).c_str(), t, 0);
    };
    const struct {
        const char* nome;
        std::function<void()> cambia;
        std::string motivo;
    } casi[] = {
        {"nothing", [] {}, ""},
        {"a list grown", [&] { cartella.scrivi("comuni.dic", "comuni.dic ALA\r\nARE\r\nORE\r\n"); },
         "comuni.dic è cambiato"},
        // The same size and time: only the checksum tells.
        {"a packed list rewritten in place", [&] { stessaData("base.diz", "base.diz ALA\r\nORE\r\n"); },
         "base.diz è cambiato"},
        {"the scores rewritten in place", [&] { stessaData("punteggi.txt", "punteggi.txt ALA\r\nARA\r\n"); },
         "punteggi.txt è cambiato"},
        {"the classes touched",
         [&] {
             const struct timespec t[2] = {{0, UTIME_OMIT}, {12345, 0}};
             ::utimensat(AT_FDCWD, (cartella / "classi.txt").c_str(), t, 0);
         },
         "classi.txt è cambiato"},
        {"the setter's exclusions written", [&] { cartella.scrivi("escluse.txt", "ALA\n"); },
         "escluse.txt è comparso"},
        {"the setter's preferred words written", [&] { cartella.scrivi("preferite.txt", "ALA\n"); },
         "preferite.txt è comparso"},
        {"the lemmas removed", [&] { fs::remove(cartella / "radici.txt"); }, "radici.txt non c'è più"},
        {"the pairs replaced by a folder",
         [&] {
             fs::remove(cartella / "coppie.txt");
             fs::create_directory(cartella / "coppie.txt");
         },
         "coppie.txt non si legge"},
        {"a list added", [&] { cartella.scrivi("mie.dic", "ORA\r\n"); },
         "i dizionari della cartella non sono più quelli"},
        {"a folder named like a list", [&] { fs::create_directory(cartella / "altre.dic"); },
         "i dizionari della cartella non sono più quelli"},
        {"a list removed", [&] { fs::remove(cartella / "comuni.dic"); },
         "i dizionari della cartella non sono più quelli"},
    };
    for (const auto& c : casi) {
        for (const char* nome : {"mie.dic", "altre.dic", "coppie.txt", "escluse.txt", "preferite.txt"})
            fs::remove_all(cartella / nome);
        SetUp();
        ASSERT_EQ(file_indice::salva(dir(), indice()), "");
        ASSERT_TRUE(file_indice::apri(dir()).indice) << c.nome;
        c.cambia();
        const auto aperto = file_indice::apri(dir());
        EXPECT_EQ(aperto.indice == nullptr, !c.motivo.empty()) << c.nome;
        EXPECT_EQ(aperto.motivo, c.motivo) << c.nome;
    }
}

TEST_F(FileIndice, ADamagedFileIsNotUsedAndSaysWhy) {
    ASSERT_EQ(file_indice::salva(dir(), indice()), "");
    std::string b = cartella.leggi("indice.bin");
    b[b.size() - 5] ^= 1;
    cartella.scrivi("indice.bin", b);
    auto aperto = file_indice::apri(dir());
    EXPECT_FALSE(aperto.indice);
    EXPECT_EQ(aperto.motivo, "indice.bin è danneggiato");
    cartella.scrivi("indice.bin", b.substr(0, 100));
    EXPECT_EQ(file_indice::apri(dir()).motivo, "indice.bin è troncato");
    cartella.scrivi("indice.bin", "");
    EXPECT_EQ(file_indice::apri(dir()).motivo, "indice.bin non è un indice di Selvra");
    fs::remove(cartella / "indice.bin");
    aperto = file_indice::apri(dir());
    EXPECT_FALSE(aperto.indice);
    EXPECT_EQ(aperto.motivo, "");
}

// A folder that cannot take the file (here its name is a folder's, which no writer replaces,
// as a read-only folder refuses it even to root): the cache folder takes it, and is read.
TEST_F(FileIndice, AFolderThatCannotTakeItLeavesItInTheCache) {
    fs::create_directory(cartella / "indice.bin");
    std::string dove;
    ASSERT_EQ(file_indice::salva(dir(), indice(), &dove), "");
    EXPECT_EQ(dove, file_indice::inCache(dir()));
    EXPECT_EQ(fs::path(dove).parent_path(), cache.percorso() / "selvra" / "indici");
    EXPECT_TRUE(file_indice::apri(dir()).indice);
    // Nowhere to write: the reason of the folder's refusal, and nothing opened.
    fs::remove_all(cache.percorso() / "selvra");
    cache.scrivi("selvra", "un file, non una cartella");
    EXPECT_EQ(file_indice::salva(dir(), indice(), &dove), "è una cartella, non un file");
    const auto aperto = file_indice::apri(dir());
    EXPECT_FALSE(aperto.indice);
    EXPECT_EQ(aperto.motivo, "");
}

TEST_F(FileIndice, AStaleFileBesideTheListsGivesWayToASoundOneInTheCache) {
    ASSERT_EQ(file_indice::salva(dir(), indice()), "");
    const std::string vecchio = cartella.leggi("indice.bin");
    cartella.scrivi("escluse.txt", "ALA\n");
    fs::create_directories(fs::path(file_indice::inCache(dir())).parent_path());
    std::ofstream(file_indice::inCache(dir()), std::ios::binary) << indice();
    const auto aperto = file_indice::apri(dir());
    EXPECT_TRUE(aperto.indice);
    EXPECT_EQ(aperto.motivo, "");
}

// Two starts writing at once while a third opens it: it sees one whole file or the other.
TEST_F(FileIndice, TwoWritersAtOnceNeverLeaveHalfAFile) {
    const std::string a = indice({"ALA", "ARE"}), b = indice({"ORA", "ORE", "ERA"});
    ASSERT_EQ(file_indice::salva(dir(), a), "");
    std::atomic<bool> fine{false};
    std::atomic<int> errori{0};
    auto scrivi = [&](const std::string& byte) {
        for (int i = 0; i < 40; ++i)
            if (!file_indice::salva(dir(), byte).empty()) ++errori;
    };
    std::thread uno(scrivi, a), due(scrivi, b);
    int letti = 0;
    std::string motivo;
    std::thread lettore([&] {
        while (!fine) {
            const auto aperto = file_indice::apri(dir());
            if (!aperto.indice) motivo = aperto.motivo;
            ++letti;
        }
    });
    uno.join();
    due.join();
    fine = true;
    lettore.join();
    EXPECT_EQ(errori, 0);
    EXPECT_EQ(motivo, "");
    EXPECT_GT(letti, 0);
    const auto l = file_indice::apri(dir()).indice->lessico(0, false);
    EXPECT_TRUE(l.parole(3).quante == 2 || l.parole(3).quante == 3);
}

// The window's words come from the index only when they would be the same: the same store,
// the scores and style's lists as read from the files the index was built from, the command
// line's options. Here the index holds other words than the store, to tell which was used.
TEST_F(FileIndice, TheWindowTakesTheIndexOnlyForWhatItWouldBuild) {
    const Dizionari d = test::dizionari({{"ALA", "ARE"}});
    auto fonti = FontiIndice::di(dir(), false);
    ASSERT_TRUE(fonti);
    fonti->slot = FontiIndice::slotDi(d);
    const Dizionari altre = test::dizionari({{"ORA", "ORE", "ERA"}});
    ASSERT_EQ(
        file_indice::salva(dir(), IndiceLessico::dati(Lessico(altre, [](int) { return true; }), *fonti, {})),
        "");
    const LettereInSfondo::Letti letti{Punteggi::firma(dir()), FiltroStile::firma(dir())};
    auto cambiate = letti;
    cambiate.punteggi[0].dimensione += 1;
    const auto stileRivista = std::make_shared<const FiltroStile>();
    auto altroStile = std::make_shared<FiltroStile>();
    altroStile->stile.straniere = true;
    const std::array<bool, 7> tutti{false, true, true, true, true, true, true};
    const struct {
        const char* nome;
        Dizionari store;
        int sigle;
        int qualita;
        std::shared_ptr<const FiltroStile> stile;
        std::optional<LettereInSfondo::Letti> letti;
        bool dallIndice;
    } casi[] = {
        {"as the command line", d, 2, 0, stileRivista, letti, true},
        {"no free runs", d, 0, 0, stileRivista, letti, true},
        {"scores changed in memory", d, 2, 0, stileRivista, std::nullopt, false},
        {"scores of other files", d, 2, 0, stileRivista, cambiate, false},
        {"another store", test::dizionari({{"ALA", "ORE"}}), 2, 0, stileRivista, letti, false},
        {"longer free runs", d, 3, 0, stileRivista, letti, false},
        {"a least score", d, 2, 20, stileRivista, letti, false},
        {"another style", d, 2, 0, altroStile, letti, false},
    };
    for (const auto& c : casi) {
        LettereInSfondo sfondo([](std::shared_ptr<const LettereInSfondo::Vista>) {});
        sfondo.parole(c.store, tutti, c.sigle, Lessico::massimeLettere, std::make_shared<const Punteggi>(),
                      c.qualita, c.stile, dir(), c.letti);
        sfondo.attendi();
        const auto l = sfondo.lessico();
        ASSERT_TRUE(l) << c.nome;
        EXPECT_EQ(l->parole(3).quante, c.dallIndice ? 3 : 2) << c.nome;
    }
}

} // namespace
} // namespace selvra

// The setter's archive: a back catalogue of 2,000 crosswords of 13 x 21 with their clues
// imported from ipuz files, the earlier clues of a word, and the check of a whole 25 x 35
// against the magazine's recent crosswords.
//
// The crosswords are synthesized, not filled: a fixed pattern of black cells (about one cell in
// six) and letters from a seeded generator over Italian syllables, so that entries repeat
// across crosswords as real ones do (short ones often, long ones seldom); each slot gets a clue
// of some forty characters drawn from 3,000 texts, so clues repeat too. Each crossword is its
// own ipuz file in a temporary folder, dated one day apart, and imported as `selvra archivio
// importa` does (one transaction per file).
#include "archivio/Archivio.h"
#include "archivio/Importazione.h"
#include "archivio/Ripetizioni.h"
#include "archivio/StatisticheArchivio.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace selvra;
namespace fs = std::filesystem;

Cruciverba sintetico(int righe, int colonne, std::uint32_t seme) {
    static const char* sillabe[] = {"CA", "RO", "TE", "LA", "MI", "NO", "SE", "RA", "TO", "LI", "PA", "DI",
                                    "VE", "NE", "CO", "SA", "MA", "RE", "TI", "BO", "GA", "PO", "FE", "LU"};
    std::mt19937 caso(seme);
    Cruciverba c;
    c.griglia.nuovo(righe, colonne);
    for (int r = 0; r < righe; ++r)
        for (int k = 0; k < colonne; k += 2) {
            const char* s = sillabe[caso() % std::size(sillabe)];
            for (int i = 0; i < 2 && k + i < colonne; ++i)
                c.griglia.scrivi(r, k + i,
                                 (r * 7 + (k + i) * 3 + static_cast<int>(seme % 5)) % 6 == 0 ? Schema::nera
                                                                                             : s[i]);
        }
    for (const auto& v : c.definizioni.voci(c.griglia))
        c.definizioni.imposta(v.chiave,
                              "Definizione numero " + std::to_string(caso() % 3000) + " di media lunghezza");
    c.titolo = "Cruciverba " + std::to_string(seme);
    return c;
}

struct Catalogo {
    fs::path cartella;
    Catalogo() {
        cartella = fs::temp_directory_path() / "selvra-bench-archivio";
        fs::remove_all(cartella);
        fs::create_directories(cartella / "file");
        for (int i = 0; i < 2000; ++i) {
            std::ofstream(cartella / "file" / ("c" + std::to_string(i) + ".ipuz"))
                << ipuz::scrivi(sintetico(13, 21, static_cast<std::uint32_t>(i)));
            fs::last_write_time(cartella / "file" / ("c" + std::to_string(i) + ".ipuz"),
                                fs::file_time_type::clock::now() - std::chrono::hours(24 * (2000 - i)));
        }
    }
    ~Catalogo() { fs::remove_all(cartella); }
    std::string archivio() const { return (cartella / "archivio.sqlite").string(); }
};

const Catalogo& catalogo() {
    static const Catalogo c;
    return c;
}

// Imports the whole catalogue into a fresh archive; the archive is left for the lookups.
void BM_Importa2000(benchmark::State& stato) {
    const Catalogo& c = catalogo();
    for (auto _ : stato) {
        for (const char* fine : {"", "-wal", "-shm"})
            fs::remove(c.archivio() + fine);
        auto a = Archivio::apri(c.archivio(), true, nullptr);
        const Importazione esito = Importazione::di(*a, (c.cartella / "file").string(), "Settimana");
        if (esito.importati != 2000) stato.SkipWithError("importazione incompleta");
    }
    stato.counters["MB"] =
        static_cast<double>(fs::file_size(c.archivio()) +
                            (fs::exists(c.archivio() + "-wal") ? fs::file_size(c.archivio() + "-wal") : 0)) /
        1e6;
}
BENCHMARK(BM_Importa2000)->Unit(benchmark::kSecond)->Iterations(1);

// The earlier clues of the archive's most used entry: the longest answer there is.
void BM_Precedenti(benchmark::State& stato) {
    auto a = Archivio::apri(catalogo().archivio(), false, nullptr);
    if (!a) return stato.SkipWithError("archivio mancante");
    const auto s = StatisticheArchivio::di(*a, 1);
    if (!s || s->parole.empty()) return stato.SkipWithError("nessuna parola");
    const std::string parola = s->parole.front().first;
    std::size_t trovate = 0;
    for (auto _ : stato)
        trovate = a->precedenti(parola).size();
    stato.counters["usi"] = s->parole.front().second;
    stato.counters["definizioni"] = static_cast<double>(trovate);
}
BENCHMARK(BM_Precedenti)->Unit(benchmark::kMillisecond);

void BM_Ripetizioni25x35(benchmark::State& stato) {
    auto a = Archivio::apri(catalogo().archivio(), false, nullptr);
    if (!a) return stato.SkipWithError("archivio mancante");
    const Cruciverba c = sintetico(25, 35, 99999);
    std::size_t trovate = 0;
    for (auto _ : stato)
        trovate = ripetizioniRecenti(*a, c, "nuovo.ipuz", "Settimana", Archivio::oggi(), 6).size();
    stato.counters["ripetizioni"] = static_cast<double>(trovate);
}
BENCHMARK(BM_Ripetizioni25x35)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Reading ipuz files: the largest crossword with its clues, and files up to the size limit
// that hold long runs of empty objects or arrays beside the crossword (a reader must take
// them in linear time).
#include "publish/Ipuz.h"

#include "Gigante.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using namespace selvra;

using banco::gigante;

void BM_Ipuz25x35(benchmark::State& stato) {
    const std::string testo = ipuz::scrivi(gigante());
    for (auto _ : stato)
        benchmark::DoNotOptimize(ipuz::leggi(testo));
    stato.counters["byte"] = static_cast<double>(testo.size());
}
BENCHMARK(BM_Ipuz25x35)->Unit(benchmark::kMillisecond);

// The same crossword with every white cell circled, shaded or both, read and written back.
void BM_IpuzSegni25x35(benchmark::State& stato) {
    Cruciverba c = gigante();
    for (int r = 0; r < 25; ++r)
        for (int k = 0; k < 35; ++k)
            c.segni.imposta(r, k, static_cast<std::uint8_t>(1 + (r + k) % 3));
    const std::string testo = ipuz::scrivi(c);
    for (auto _ : stato) {
        const auto letto = ipuz::leggi(testo);
        if (!letto) stato.SkipWithError("file refused");
        benchmark::DoNotOptimize(ipuz::scrivi(*letto));
    }
    stato.counters["byte"] = static_cast<double>(testo.size());
}
BENCHMARK(BM_IpuzSegni25x35)->Unit(benchmark::kMillisecond);

// A valid crossword of `byte` bytes in all, made up by a list "[{},{},...]" or "[[],[],...]":
// a field of its own beside the crossword, or a list of clues the reader goes through.
std::string imbottito(std::size_t byte, const char* elemento, bool nelleDefinizioni) {
    std::string testo = ipuz::scrivi(gigante());
    const std::string inizio = nelleDefinizioni ? "\"Across:extra\": [" : "\"org.selvra:extra\": [";
    const std::size_t dove = nelleDefinizioni ? testo.find("\"clues\": {") + 10 : 1;
    std::string extra;
    while (testo.size() + inizio.size() + extra.size() + 6 <= byte) {
        if (!extra.empty()) extra += ',';
        extra += elemento;
    }
    testo.insert(dove, inizio + extra + "],");
    return testo;
}

void leggiImbottito(benchmark::State& stato, const char* elemento, bool nelleDefinizioni = false) {
    const std::string testo = imbottito(static_cast<std::size_t>(stato.range(0)), elemento, nelleDefinizioni);
    for (auto _ : stato) {
        const auto letto = ipuz::leggi(testo);
        if (!letto) stato.SkipWithError("file refused");
        benchmark::DoNotOptimize(letto);
    }
    stato.counters["byte"] = static_cast<double>(testo.size());
}

void BM_IpuzOggettiVuoti(benchmark::State& stato) {
    leggiImbottito(stato, "{}");
}
BENCHMARK(BM_IpuzOggettiVuoti)
    ->Arg(128 << 10)
    ->Arg(820 << 10)
    ->Arg(static_cast<int>(ipuz::dimensioneMassima))
    ->Unit(benchmark::kMillisecond);

void BM_IpuzArrayVuoti(benchmark::State& stato) {
    leggiImbottito(stato, "[]");
}
BENCHMARK(BM_IpuzArrayVuoti)
    ->Arg(128 << 10)
    ->Arg(static_cast<int>(ipuz::dimensioneMassima))
    ->Unit(benchmark::kMillisecond);

// The empty objects in a list of clues: read whole, then passed over one by one.
void BM_IpuzOggettiNelleDefinizioni(benchmark::State& stato) {
    leggiImbottito(stato, "{}", true);
}
BENCHMARK(BM_IpuzOggettiNelleDefinizioni)
    ->Arg(820 << 10)
    ->Arg(static_cast<int>(ipuz::dimensioneMassima))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

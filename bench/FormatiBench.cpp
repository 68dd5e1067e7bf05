// Reading and writing the files of other crossword programs: the largest crossword with its
// clues as Across Lite (.puz) and Crossword Compiler (.jpz, zipped) files, and a .jpz at the
// size limit, made up of cells listed again and again (a reader must take it in linear time).
#include "publish/Jpz.h"
#include "publish/Puz.h"

#include "Gigante.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace selvra;

Cruciverba gigante() {
    Cruciverba c = banco::gigante();
    for (int r = 0; r < 25; r += 4)
        c.segni.imposta(r, r, Segni::cerchio);
    return c;
}

void BM_PuzScrivi25x35(benchmark::State& stato) {
    const Cruciverba c = gigante();
    for (auto _ : stato)
        benchmark::DoNotOptimize(puz::scrivi(c));
}
BENCHMARK(BM_PuzScrivi25x35)->Unit(benchmark::kMicrosecond);

void BM_PuzLeggi25x35(benchmark::State& stato) {
    const std::string byte = *puz::scrivi(gigante());
    for (auto _ : stato)
        benchmark::DoNotOptimize(puz::leggi(byte));
    stato.counters["byte"] = static_cast<double>(byte.size());
}
BENCHMARK(BM_PuzLeggi25x35)->Unit(benchmark::kMicrosecond);

void BM_JpzScrivi25x35(benchmark::State& stato) {
    const Cruciverba c = gigante();
    for (auto _ : stato)
        benchmark::DoNotOptimize(jpz::scrivi(c));
}
BENCHMARK(BM_JpzScrivi25x35)->Unit(benchmark::kMillisecond);

void BM_JpzLeggi25x35(benchmark::State& stato) {
    const std::string byte = *jpz::scrivi(gigante());
    for (auto _ : stato)
        benchmark::DoNotOptimize(jpz::leggi(byte));
    stato.counters["byte"] = static_cast<double>(byte.size());
}
BENCHMARK(BM_JpzLeggi25x35)->Unit(benchmark::kMillisecond);

// The plain XML of the largest crossword with its first cell listed again up to `byte` bytes.
void BM_JpzLeggiAlLimite(benchmark::State& stato) {
    std::string xml = jpz::scriviXml(gigante());
    const std::string cella = "<cell x=\"1\" y=\"1\" solution=\"A\" />\n";
    std::string extra;
    while (xml.size() + extra.size() + cella.size() <= static_cast<std::size_t>(stato.range(0)))
        extra += cella;
    xml.insert(xml.find("<grid-look"), extra);
    for (auto _ : stato) {
        const auto letto = jpz::leggi(xml);
        if (!letto) stato.SkipWithError("file refused");
        benchmark::DoNotOptimize(letto);
    }
    stato.counters["byte"] = static_cast<double>(xml.size());
}
BENCHMARK(BM_JpzLeggiAlLimite)
    ->Arg(1 << 20)
    ->Arg(static_cast<int>(jpz::dimensioneMassima))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

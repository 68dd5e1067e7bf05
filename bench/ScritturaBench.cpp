// The writer of every output: a grid file saved into a folder that holds nothing else, and into
// one of many files, which it looks through for what a killed writer left.
#include "sistema/FileUscita.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using namespace selvra;

void BM_ScriviFile(benchmark::State& stato) {
    std::string modello = (fs::temp_directory_path() / "selvra-banco-XXXXXX").string();
    const fs::path cartella = ::mkdtemp(modello.data());
    for (long i = 0; i < stato.range(0); ++i)
        std::ofstream(cartella / ("altro-" + std::to_string(i) + ".svr")) << "2,2\r\n";
    const std::string schema = "15,15\r\n" + std::string(15 * 19, '?');
    const std::string percorso = (cartella / "schema.svr").string();
    for (auto _ : stato)
        if (!scriviFile(fileUscita(percorso), schema).empty()) stato.SkipWithError("non scritto");
    fs::remove_all(cartella);
}
BENCHMARK(BM_ScriviFile)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

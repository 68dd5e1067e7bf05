// Writing the web page: the largest crossword with its clues, and one clue of the size of the
// largest ipuz file, all of it characters the page escapes (the escaping must stay linear).
#include "publish/PaginaWeb.h"

#include "Gigante.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace selvra;

Cruciverba gigante() {
    Cruciverba c = banco::gigante();
    c.segni.imposta(3, 4, Segni::cerchio);
    return c;
}

void BM_PaginaWeb25x35(benchmark::State& stato) {
    const Cruciverba c = gigante();
    std::size_t byte = 0;
    for (auto _ : stato) {
        const std::string pagina = pagina_web::scrivi(c);
        byte = pagina.size();
        benchmark::DoNotOptimize(pagina.data());
    }
    stato.counters["byte"] = static_cast<double>(byte);
}
BENCHMARK(BM_PaginaWeb25x35)->Unit(benchmark::kMillisecond);

void BM_PaginaWebDaEscludere(benchmark::State& stato) {
    Cruciverba c = gigante();
    std::string ostile;
    while (ostile.size() < ipuz::dimensioneMassima)
        ostile += "</script>&\xE2\x80\xA8";
    c.definizioni.imposta(c.definizioni.voci(c.griglia).front().chiave, ostile);
    std::size_t byte = 0;
    for (auto _ : stato) {
        const std::string pagina = pagina_web::scrivi(c);
        byte = pagina.size();
        benchmark::DoNotOptimize(pagina.data());
    }
    stato.counters["byte"] = static_cast<double>(byte);
}
BENCHMARK(BM_PaginaWebDaEscludere)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

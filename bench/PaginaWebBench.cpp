// Writing the web page: the largest crossword with its clues, and one clue of the size of the
// largest ipuz file, all of it characters the page escapes (the escaping must stay linear).
#include "publish/PaginaWeb.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace selvra;

Cruciverba gigante() {
    Cruciverba c;
    c.griglia.nuovo(25, 35);
    for (int r = 0; r < 25; ++r)
        for (int k = 0; k < 35; ++k)
            c.griglia.scrivi(r, k, (r * 3 + k * 7) % 10 < 3 ? Schema::nera : char('A' + (r * 5 + k) % 26));
    for (const auto& v : c.definizioni.voci(c.griglia))
        c.definizioni.imposta(v.chiave, "Una definizione di media lunghezza, con «virgolette» e accenti (" +
                                            std::to_string(v.numero) + ")");
    c.titolo = "Cruciverba gigante";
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

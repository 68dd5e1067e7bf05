// The check before sending on the largest grid, every slot with a clue, against the shipped
// lemmas, scores, classes and pairs: what the window does at each "Controlla di Nuovo".
#include "dictionaries/FiltroStile.h"
#include "dictionaries/Punteggi.h"
#include "dictionaries/Radici.h"
#include "publish/ControlloInvio.h"

#include "Gigante.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace selvra;

using banco::gigante;

void BM_Controllo25x35(benchmark::State& stato) {
    const Cruciverba c = gigante();
    const Radici radici = Radici::leggi(SELVRA_DIZIONARI_BENCH);
    const Punteggi punteggi = Punteggi::leggi(SELVRA_DIZIONARI_BENCH);
    const FiltroStile stile = FiltroStile::leggi(SELVRA_DIZIONARI_BENCH);
    const controllo_invio::Riferimenti riferimenti{&radici, &punteggi, Punteggi::qualitaPredefinita, &stile};
    std::size_t rilievi = 0;
    for (auto _ : stato) {
        const auto r = controllo_invio::controlla(c, riferimenti);
        rilievi = r.size();
        benchmark::DoNotOptimize(r);
    }
    stato.counters["rilievi"] = static_cast<double>(rilievi);
    stato.counters["voci"] = static_cast<double>(c.definizioni.voci(c.griglia).size());
}
BENCHMARK(BM_Controllo25x35)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// The check before sending on the largest grid, every slot with a clue, against the shipped
// lemmas, scores, classes and pairs: what the window does at each "Controlla di Nuovo".
#include "dictionaries/FiltroStile.h"
#include "dictionaries/Punteggi.h"
#include "dictionaries/Radici.h"
#include "publish/ControlloInvio.h"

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
    return c;
}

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

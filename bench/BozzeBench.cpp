// The clue drafts: the thesaurus's two indexes built (the folded head words and the reverse
// index of the synonyms, read from th_it_IT_v2), the shipped lemmi.txt and nomi.txt read, and
// the drafts of the entries of a 15 x 15 grid.
#include "publish/Bozze.h"
#include "wordlink/Tesauro.h"

#include <benchmark/benchmark.h>

namespace {

using namespace selvra;

void BM_CaricaTesauro(benchmark::State& stato) {
    for (auto _ : stato) {
        const word::Tesauro t;
        benchmark::DoNotOptimize(t.voci());
    }
}
BENCHMARK(BM_CaricaTesauro)->Unit(benchmark::kMillisecond);

const word::Tesauro& tesauro() {
    static const word::Tesauro t;
    return t;
}

void BM_CaricaLemmiENomi(benchmark::State& stato) {
    for (auto _ : stato) {
        const Bozze b = Bozze::carica(SELVRA_DIZIONARI_BENCH, tesauro());
        benchmark::DoNotOptimize(b.lemma("CASE"));
    }
}
BENCHMARK(BM_CaricaLemmiENomi)->Unit(benchmark::kMillisecond);

// The 70 or so entries of a filled 15 x 15 grid: words, forms, names, and words with none.
void BM_BozzeDiUnoSchema(benchmark::State& stato) {
    static const Bozze b = Bozze::carica(SELVRA_DIZIONARI_BENCH, tesauro());
    const char* voci[] = {
        "CASA",     "CASE",   "CANTAVO", "BELLE",  "ITALIA", "ORA",      "ETA",     "ARE",       "ONU",
        "ALI",      "AMICI",  "LIBRI",   "PERCHE", "MARE",   "SOLE",     "TERRA",   "ANDAVO",    "VIDERO",
        "ROMA",     "MILANO", "NOTA",    "RETE",   "ALA",    "OSSO",     "AEREO",   "TRENO",     "STRADA",
        "CAMPO",    "PRATO",  "FIUME",   "LAGO",   "MONTE",  "VALLE",    "PIANO",   "COLLE",     "MARINA",
        "SPIAGGIA", "ISOLA",  "PORTO",   "NAVE",   "REMO",   "VELA",     "ANCORA",  "TIMONE",    "PRORA",
        "POPPA",    "STIVA",  "CABINA",  "ORARIO", "ESTATE", "AUTUNNO",  "INVERNO", "PRIMAVERA", "GENNAIO",
        "LUNEDI",   "SERA",   "NOTTE",   "GIORNO", "ALBA",   "TRAMONTO", "STELLE",  "LUNA",      "ASTRI",
        "CIELO",    "NUVOLE", "PIOGGIA", "NEVE",   "VENTO",  "TEMPESTA", "SINA",    "XYZ",       "ODE"};
    for (auto _ : stato)
        for (const char* v : voci)
            benchmark::DoNotOptimize(b.di(v));
}
BENCHMARK(BM_BozzeDiUnoSchema)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// The word-processor layer: starting it (Hunspell and MyThes loading their Italian data,
// the scratch document saved) and one synonym and one spelling look-up.
#include "wordlink/ElaboratoreTesti.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace selvra::word;

void BM_AvvioCollegamento(benchmark::State& stato) {
    const std::string documento =
        (std::filesystem::temp_directory_path() / "selvra-bench-cruci.doc").string();
    for (auto _ : stato) {
        auto app = fabbricaItaliana()->creaApplicazione();
        app->setVisible(false);
        app->DocumentsAdd();
        app->SaveAs(1, documento);
        benchmark::DoNotOptimize(app);
    }
    std::filesystem::remove(documento);
}
BENCHMARK(BM_AvvioCollegamento)->Unit(benchmark::kMillisecond);

Globale& globale() {
    static auto g = [] {
        auto x = fabbricaItaliana()->creaGlobale();
        x->SynonymInfo("casa", 1040); // the engines load at the first use
        return x;
    }();
    return *g;
}

void BM_Sinonimi(benchmark::State& stato) {
    Globale& g = globale();
    for (auto _ : stato)
        benchmark::DoNotOptimize(g.SynonymInfo("bello", 1040).MeaningCount);
}
BENCHMARK(BM_Sinonimi)->Unit(benchmark::kMicrosecond);

void BM_OrtografiaGiusta(benchmark::State& stato) {
    Globale& g = globale();
    bool pari = false;
    for (auto _ : stato)
        benchmark::DoNotOptimize(
            g.GetSpellingSuggestions((pari = !pari) ? "perché" : "casa", false, 1040).SpellingErrorType);
}
BENCHMARK(BM_OrtografiaGiusta)->Unit(benchmark::kMicrosecond);

void BM_OrtografiaSbagliataConSuggerimenti(benchmark::State& stato) {
    Globale& g = globale();
    bool pari = false;
    for (auto _ : stato) {
        // Two words in turn, so every look-up is a fresh one.
        benchmark::DoNotOptimize(
            g.GetSpellingSuggestions((pari = !pari) ? "caasa" : "cassaa", false, 1040).Count());
    }
}
BENCHMARK(BM_OrtografiaSbagliataConSuggerimenti)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

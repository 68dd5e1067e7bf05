// The fill engine on the shipped dictionaries, every slot active: building the word index
// (without scores, and with the shipped scores read, as the program builds it by default: every
// word but those the setter excluded, the best first),
// the letters of every empty cell of an empty 25 x 35 grid with 30 % black cells (from scratch,
// after a letter is written, after one is erased), and the memory the engine holds. The fills'
// index knows the lemmas of the shipped folder (radici.txt, else lemmi.txt), as the program's.
#include "Banco.h"
#include "dictionaries/Punteggi.h"
#include "dictionaries/Radici.h"
#include "fill/Credenze.h"
#include "fill/Lessico.h"
#include "fill/Lettere.h"
#include "fill/Rete.h"
#include "fill/Riempitore.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdlib>
#include <optional>
#include <random>
#include <sys/resource.h>

namespace {

using namespace selvra;

const Dizionari& dizionari() {
    return banco::dizionariSpediti();
}

std::string cartellaSpedita() {
    const char* altrove = std::getenv("SELVRA_DIZIONARI");
    return altrove && *altrove ? altrove : SELVRA_DIZIONARI_BENCH;
}

const Radici& radici() {
    static const Radici r = Radici::leggi(cartellaSpedita());
    return r;
}

const Lessico& lessico() {
    static const Lessico l(
        dizionari(), [](int) { return true; }, 2, Lessico::massimeLettere, nullptr, 0, nullptr, &radici());
    return l;
}

// Black cells placed at random, symmetric about the centre, as Italian grids have them.
Schema grigliaVuota(int righe, int colonne, double nere, unsigned seme) {
    Schema g;
    g.nuovo(righe, colonne);
    std::mt19937 caso(seme);
    const int volute = static_cast<int>(nere * righe * colonne);
    for (int n = 0; n < volute;) {
        const int r = std::uniform_int_distribution<int>(0, righe - 1)(caso);
        const int c = std::uniform_int_distribution<int>(0, colonne - 1)(caso);
        if (Schema::eNera(g.cella(r, c))) continue;
        g.scrivi(r, c, Schema::nera);
        g.scrivi(righe - 1 - r, colonne - 1 - c, Schema::nera);
        n += (r == righe - 1 - r && c == colonne - 1 - c) ? 1 : 2;
    }
    return g;
}

const Schema& griglia() {
    static const Schema g = grigliaVuota(25, 35, 0.30, 11);
    return g;
}

double megabyte(std::size_t n) {
    return static_cast<double>(n) / (1024.0 * 1024.0);
}

void BM_Indice(benchmark::State& stato) {
    const Dizionari& d = dizionari();
    std::size_t memoria = 0;
    for (auto _ : stato) {
        const Lessico l(d, [](int) { return true; });
        memoria = l.memoria();
        benchmark::DoNotOptimize(memoria);
    }
    stato.counters["MB"] = megabyte(memoria);
    stato.counters["parole"] = static_cast<double>(lessico().elenco().size());
}
BENCHMARK(BM_Indice)->Unit(benchmark::kMillisecond);

void BM_LetturaPunteggi(benchmark::State& stato) {
    std::size_t n = 0;
    for (auto _ : stato) {
        const Punteggi p = Punteggi::leggi(cartellaSpedita());
        n = p.quante();
        benchmark::DoNotOptimize(n);
    }
    stato.counters["parole"] = static_cast<double>(n);
}
BENCHMARK(BM_LetturaPunteggi)->Unit(benchmark::kMillisecond);

void BM_IndiceConPunteggi(benchmark::State& stato) {
    const Dizionari& d = dizionari();
    const Punteggi p = Punteggi::leggi(cartellaSpedita());
    std::size_t parole = 0;
    for (auto _ : stato) {
        const Lessico l(d, [](int) { return true; }, 2, Lessico::massimeLettere, &p, 0);
        parole = 0;
        for (int k = Lessico::minimaLunghezza; k <= Lessico::massimaLunghezza; ++k)
            parole += static_cast<std::size_t>(l.parole(k).quante);
        benchmark::DoNotOptimize(parole);
    }
    stato.counters["parole"] = static_cast<double>(parole);
}
BENCHMARK(BM_IndiceConPunteggi)->Unit(benchmark::kMillisecond);

void BM_LetturaRadici(benchmark::State& stato) {
    std::size_t n = 0;
    for (auto _ : stato) {
        const Radici r = Radici::leggi(cartellaSpedita());
        n = r.quante();
        benchmark::DoNotOptimize(n);
    }
    stato.counters["parole"] = static_cast<double>(n);
}
BENCHMARK(BM_LetturaRadici)->Unit(benchmark::kMillisecond);

// Reading the lemmas and building the index with them, as the fill's index is built.
void BM_IndiceConRadici(benchmark::State& stato) {
    const Dizionari& d = dizionari();
    std::size_t n = 0;
    for (auto _ : stato) {
        const Radici r = Radici::leggi(cartellaSpedita());
        const Lessico l(
            d, [](int) { return true; }, 2, Lessico::massimeLettere, nullptr, 0, nullptr, &r);
        n = l.radici();
        benchmark::DoNotOptimize(n);
    }
    stato.counters["radici"] = static_cast<double>(n);
}
BENCHMARK(BM_IndiceConRadici)->Unit(benchmark::kMillisecond);

void BM_LettereDaCapo(benchmark::State& stato) {
    const Lessico& l = lessico();
    std::size_t memoria = 0;
    for (auto _ : stato) {
        const Lettere lettere(l, griglia());
        memoria = lettere.memoria();
        benchmark::DoNotOptimize(memoria);
    }
    stato.counters["MB"] = megabyte(memoria + l.memoria());
}
BENCHMARK(BM_LettereDaCapo)->Unit(benchmark::kMillisecond);

// The empty cells to write into, in turn.
std::vector<std::pair<int, int>> vuote() {
    std::vector<std::pair<int, int>> v;
    for (int r = 0; r < griglia().nRighe; r += 3)
        for (int c = 0; c < griglia().nColonne; c += 4)
            if (griglia().cella(r, c) == Schema::vuota) v.emplace_back(r, c);
    return v;
}

void BM_LettereDopoUnaLettera(benchmark::State& stato) {
    const Lessico& l = lessico();
    const auto celle = vuote();
    std::optional<Lettere> lettere(std::in_place, l, griglia());
    std::size_t i = 0;
    for (auto _ : stato) {
        const auto [r, c] = celle[i++ % celle.size()];
        const std::uint32_t m = lettere->possibili(r, c);
        lettere->cambia(r, c, static_cast<char>('A' + (m ? std::countr_zero(m) : 0)));
        stato.PauseTiming();
        lettere.emplace(l, griglia());
        stato.ResumeTiming();
    }
}
BENCHMARK(BM_LettereDopoUnaLettera)->Unit(benchmark::kMillisecond);

void BM_LettereDopoUnaCancellata(benchmark::State& stato) {
    const Lessico& l = lessico();
    const auto celle = vuote();
    Lettere lettere(l, griglia());
    std::size_t i = 0;
    for (auto _ : stato) {
        const auto [r, c] = celle[i++ % celle.size()];
        stato.PauseTiming();
        lettere.cambia(r, c, 'A');
        stato.ResumeTiming();
        lettere.cambia(r, c, Schema::vuota);
    }
}
BENCHMARK(BM_LettereDopoUnaCancellata)->Unit(benchmark::kMillisecond);

// Whole fills of 13 x 21 grids with 15 or 17 % black cells (the arguments: share, grid seed),
// one search, no time for better words: the search's own speed (the same seed walks the same
// tree). The grids are ones it fills, in a few hundredths of a second to a few seconds.
// `perLettere`: the search over every word, letter by letter (what a fill falls back to when
// no fill keeps to the least score: here no word reaches it).
// `stesse`: words of one lemma allowed together, as before there was a rule.
void riempiGriglia(benchmark::State& stato, bool perLettere, bool stesse = false) {
    const Schema g = grigliaVuota(13, 21, static_cast<double>(stato.range(0)) / 100,
                                  static_cast<unsigned>(stato.range(1)));
    Riempitore::Opzioni o;
    o.tempo = std::chrono::seconds(60);
    o.seme = 1;
    o.miglioramento = std::chrono::milliseconds(0);
    o.stesseRadici = stesse;
    if (perLettere) {
        o.qualita = Punteggi::massimo + 1;
        o.ripiego = true;
    }
    const Lessico& l = lessico();
    bool riempito = false;
    for (auto _ : stato) {
        riempito = Riempitore::riempi(l, g, o).esito == Riempitore::Esito::Riempito;
        benchmark::DoNotOptimize(riempito);
    }
    stato.counters["riempito"] = riempito ? 1 : 0;
}

void BM_Riempimento(benchmark::State& stato) {
    riempiGriglia(stato, false);
}
void BM_RiempimentoPerLettere(benchmark::State& stato) {
    riempiGriglia(stato, true);
}
void BM_RiempimentoStesseRadici(benchmark::State& stato) {
    riempiGriglia(stato, false, true);
}
void BM_RiempimentoPerLettereStesseRadici(benchmark::State& stato) {
    riempiGriglia(stato, true, true);
}
// One seed walks one tree, and a rule that changes the tree changes its length by luck as much
// as by cost: the same grids over eight seeds, one fill each, with the lemma rule and without.
void riempiOttoSemi(benchmark::State& stato, bool stesse) {
    const Schema g = grigliaVuota(13, 21, static_cast<double>(stato.range(0)) / 100,
                                  static_cast<unsigned>(stato.range(1)));
    Riempitore::Opzioni o;
    o.tempo = std::chrono::seconds(60);
    o.miglioramento = std::chrono::milliseconds(0);
    o.stesseRadici = stesse;
    const Lessico& l = lessico();
    int pieni = 0;
    for (auto _ : stato) {
        pieni = 0;
        for (std::uint64_t seme = 1; seme <= 8; ++seme) {
            o.seme = seme;
            pieni += Riempitore::riempi(l, g, o).esito == Riempitore::Esito::Riempito;
        }
        benchmark::DoNotOptimize(pieni);
    }
    stato.counters["riempiti"] = pieni;
}
void BM_RiempimentoOttoSemi(benchmark::State& stato) {
    riempiOttoSemi(stato, false);
}
void BM_RiempimentoOttoSemiStesseRadici(benchmark::State& stato) {
    riempiOttoSemi(stato, true);
}
BENCHMARK(BM_RiempimentoOttoSemi)
    ->Args({17, 3})
    ->Args({15, 6})
    ->Args({15, 10})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiempimentoOttoSemiStesseRadici)
    ->Args({17, 3})
    ->Args({15, 6})
    ->Args({15, 10})
    ->Unit(benchmark::kMillisecond);

void griglieRiempite(benchmark::internal::Benchmark* b) {
    for (const auto& a : {std::vector<std::int64_t>{17, 1}, {17, 3}, {15, 6}, {15, 7}, {15, 10}})
        b->Args(a);
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Riempimento)->Apply(griglieRiempite);
BENCHMARK(BM_RiempimentoPerLettere)->Apply(griglieRiempite);
BENCHMARK(BM_RiempimentoStesseRadici)->Apply(griglieRiempite);
BENCHMARK(BM_RiempimentoPerLettereStesseRadici)->Apply(griglieRiempite);

// One round of the letter estimates the letter search steers by, over an empty grid (the
// arguments: rows, columns, share of black cells): the heaviest round, every slot full.
void BM_StimeLettere(benchmark::State& stato) {
    const Schema g = grigliaVuota(static_cast<int>(stato.range(0)), static_cast<int>(stato.range(1)),
                                  static_cast<double>(stato.range(2)) / 100, 1);
    const Rete rete(lessico(), g, true);
    Credenze credenze(rete);
    for (auto _ : stato)
        credenze.aggiorna(1);
    benchmark::DoNotOptimize(credenze.stima(0));
}
BENCHMARK(BM_StimeLettere)->Args({13, 21, 12})->Args({25, 35, 14})->Unit(benchmark::kMillisecond);

// What the process holds at its peak, the loaded dictionaries' texts included.
void BM_MemoriaMassima(benchmark::State& stato) {
    const Lettere lettere(lessico(), griglia());
    for (auto _ : stato)
        benchmark::DoNotOptimize(lettere.memoria());
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    stato.counters["picco_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
    stato.counters["motore_MB"] = megabyte(lettere.memoria() + lessico().memoria());
}
BENCHMARK(BM_MemoriaMassima)->Iterations(1);

} // namespace

BENCHMARK_MAIN();

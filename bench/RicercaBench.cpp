// The searches on the shipped dictionaries, all slots active, beside a baseline: one plain
// pass over the same texts finding every line end. Each search runs bare and with the
// window's yield helper and a real Qt event loop attached. A search ranked by score goes over
// every match and keeps the best 50 (or all, extended); the plain one stops at 50 and reads
// no score.
#include "Banco.h"
#include "dictionaries/Punteggi.h"
#include "search/Anagrammi.h"
#include "search/Incrocio.h"
#include "search/OrdinePunteggio.h"
#include "search/RicercaParole.h"
#include "search/Ritmo.h"
#include "window/platform/CediEventi.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace selvra;

const Dizionari& dizionari() {
    return banco::dizionariSpediti();
}

struct Nudo : Ritmo {
    Nudo() : Ritmo(64) {}
    bool cedi() override { return false; }
    bool attivo(int) override { return true; }
};

// As the window drives a scan.
struct ConEventi : Ritmo {
    ConEventi() : Ritmo(64) {}
    CediEventi cediEventi;
    bool cedi() override {
        cediEventi();
        return false;
    }
    bool attivo(int) override { return true; }
};

void BM_Riferimento(benchmark::State& stato) {
    const Dizionari& d = dizionari();
    for (auto _ : stato) {
        std::size_t righe = 0;
        for (int k = 1; k <= d.numero(); ++k) {
            const std::string& t = d.testoDiz[static_cast<std::size_t>(k)];
            const char* fine = t.data() + t.size();
            for (const char* c = t.data();
                 (c = static_cast<const char*>(std::memchr(c, '\r', static_cast<std::size_t>(fine - c))));
                 ++c)
                if (c + 1 < fine && c[1] == '\n') ++righe;
        }
        benchmark::DoNotOptimize(righe);
    }
}
BENCHMARK(BM_Riferimento)->Unit(benchmark::kMicrosecond);

template <class R>
void cerca(benchmark::State& stato, const char* q, std::size_t max, std::size_t testa, bool estesa) {
    const Dizionari& d = dizionari();
    R ritmo;
    const RicercaParole r{q, max, testa, estesa};
    int righe = 0;
    for (auto _ : stato)
        righe = r.esegui(d, ritmo, [](std::string) {}).righe;
    stato.counters["righe"] = righe;
}

// The shipped scores, read once.
const Punteggi& punteggi() {
    static const Punteggi p = Punteggi::leggi(
        std::getenv("SELVRA_DIZIONARI") && *std::getenv("SELVRA_DIZIONARI") ? std::getenv("SELVRA_DIZIONARI")
                                                                            : SELVRA_DIZIONARI_BENCH);
    return p;
}

template <class R>
void cercaPerPunteggio(benchmark::State& stato, const char* q, std::size_t max, bool estesa) {
    const Dizionari& d = dizionari();
    const Punteggi& p = punteggi();
    R ritmo;
    const RicercaParole r{q, max, 0, true};
    std::size_t righe = 0;
    for (auto _ : stato) {
        OrdinePunteggio ordine(p, estesa ? static_cast<std::size_t>(r.massimeRighe)
                                         : std::size_t{RicercaParole::limiteNormale});
        r.esegui(d, ritmo, [&](std::string riga) { ordine.aggiungi(std::move(riga)); });
        righe = ordine.viste();
        benchmark::DoNotOptimize(ordine.righe());
    }
    stato.counters["righe"] = static_cast<double>(righe);
}

template <class R> void incrocio(benchmark::State& stato, const char* riga, const char* colonna) {
    const Dizionari& d = dizionari();
    R ritmo;
    const Incrocio inc{riga, colonna, false, true};
    int n = 0;
    for (auto _ : stato)
        n = inc.esegui(
                   d, ritmo, [](char) {}, [](std::string) {})
                .numSugg;
    stato.counters["lettere"] = n;
}

template <class R> void anagrammiDi(benchmark::State& stato, const char* parola) {
    const Dizionari& d = dizionari();
    R ritmo;
    int n = 0;
    for (auto _ : stato)
        n = anagrammi(
            d, parola, [&ritmo] { ritmo.cediEFerma(); }, [](std::string) {});
    stato.counters["anagrammi"] = n;
}

template <class R> void registra(const char* nome) {
    const std::string n = nome;
    auto aggiungi = [&](const std::string& titolo, auto funzione) {
        benchmark::RegisterBenchmark((titolo + "/" + n).c_str(), funzione)->Unit(benchmark::kMicrosecond);
    };
    aggiungi("cerca C?S?", [](benchmark::State& s) { cerca<R>(s, "C?S?", 4, 0, false); });
    aggiungi("cerca CA??E", [](benchmark::State& s) { cerca<R>(s, "CA??E", 5, 0, false); });
    aggiungi("cerca B?LL?", [](benchmark::State& s) { cerca<R>(s, "B?LL?", 5, 0, false); });
    aggiungi("cerca ?A?A?A estesa", [](benchmark::State& s) { cerca<R>(s, "?A?A?A", 6, 0, true); });
    aggiungi("cerca *ERIA testa 4 estesa", [](benchmark::State& s) { cerca<R>(s, "*ERIA", 8, 4, true); });
    aggiungi("cerca A????????? per punteggio",
             [](benchmark::State& s) { cercaPerPunteggio<R>(s, "A?????????", 10, false); });
    aggiungi("cerca C?S? per punteggio",
             [](benchmark::State& s) { cercaPerPunteggio<R>(s, "C?S?", 4, false); });
    aggiungi("cerca ?A?A?A estesa per punteggio",
             [](benchmark::State& s) { cercaPerPunteggio<R>(s, "?A?A?A", 6, true); });
    aggiungi("cerca A????????? (semplice)",
             [](benchmark::State& s) { cerca<R>(s, "A?????????", 10, 0, false); });
    aggiungi("incrocio S??#??? x ?A#???", [](benchmark::State& s) { incrocio<R>(s, "S??#???", "?A#???"); });
    aggiungi("incrocio ???#??E x ??#??O", [](benchmark::State& s) { incrocio<R>(s, "???#??E", "??#??O"); });
    aggiungi("anagrammi CARTONE", [](benchmark::State& s) { anagrammiDi<R>(s, "CARTONE"); });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    registra<Nudo>("senza eventi");
    registra<ConEventi>("con eventi Qt");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Loading the shipped dictionaries (unpack, read, index, order check) against a plain
// baseline: reading the same plain bytes from disk once and finding every line end once.
#include "CartellaPrivata.h"
#include "dictionaries/CaricatoreDizionari.h"
#include "dictionaries/LibreriaSelvdll.h"
#include "window/platform/CediEventi.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace selvra;

const std::string cartella = SELVRA_DIZIONARI_BENCH;

struct Silenzioso : CaricatoreDizionari::Ascolto {
    void fuoriSequenza(const std::string&) override {}
    void avviso(const std::string&) override {}
};

struct ConEventi : Silenzioso {
    CediEventi cedi_;
    void cedi() override { cedi_(); }
};

// The plain texts the load ends up with, written once to disk for the baseline.
std::vector<std::string> testiPiani() {
    static std::vector<std::string> percorsi = [] {
        Dizionari d;
        Silenzioso s;
        LibreriaSelvdll libreria;
        CaricatoreDizionari::carica(cartella, d, libreria, s);
        std::vector<std::string> p;
        const fs::path dove = fs::temp_directory_path() / "selvra-bench-piani";
        fs::create_directories(dove);
        for (int k = 1; k <= d.numero(); ++k) {
            const std::string file = (dove / ("slot" + std::to_string(k))).string();
            std::ofstream(file, std::ios::binary)
                .write(d.testoDiz[static_cast<std::size_t>(k)].data(), d.lunDiz[static_cast<std::size_t>(k)]);
            p.push_back(file);
        }
        return p;
    }();
    return percorsi;
}

void BM_RiferimentoLetturaEFineRiga(benchmark::State& stato) {
    const auto percorsi = testiPiani();
    std::int64_t byte = 0;
    for (auto _ : stato) {
        std::size_t righe = 0;
        for (const auto& p : percorsi) {
            std::ifstream f(p, std::ios::binary);
            std::string t(static_cast<std::size_t>(fs::file_size(p)), '\0');
            f.read(t.data(), static_cast<std::streamsize>(t.size()));
            for (const char* c = t.data();
                 (c = static_cast<const char*>(std::memchr(c, '\r', t.data() + t.size() - c))); ++c)
                if (c + 1 < t.data() + t.size() && c[1] == '\n') ++righe;
            byte += static_cast<std::int64_t>(t.size());
        }
        benchmark::DoNotOptimize(righe);
    }
    stato.SetBytesProcessed(byte);
}
BENCHMARK(BM_RiferimentoLetturaEFineRiga)->Unit(benchmark::kMillisecond);

void BM_CaricamentoCompleto(benchmark::State& stato) {
    LibreriaSelvdll libreria;
    for (auto _ : stato) {
        Dizionari d;
        Silenzioso s;
        if (CaricatoreDizionari::carica(cartella, d, libreria, s) != CaricatoreDizionari::Esito::Caricati)
            stato.SkipWithError("dizionari non caricati");
        benchmark::DoNotOptimize(d.lunDiz[1]);
    }
}
BENCHMARK(BM_CaricamentoCompleto)->Unit(benchmark::kMillisecond);

void BM_CaricamentoCompletoConEventi(benchmark::State& stato) {
    LibreriaSelvdll libreria;
    for (auto _ : stato) {
        Dizionari d;
        ConEventi s;
        CaricatoreDizionari::carica(cartella, d, libreria, s);
        benchmark::DoNotOptimize(d.lunDiz[1]);
    }
}
BENCHMARK(BM_CaricamentoCompletoConEventi)->Unit(benchmark::kMillisecond);

void BM_MYFUNC(benchmark::State& stato) {
    LibreriaSelvdll libreria;
    const fs::path prima = fs::current_path();
    fs::current_path(cartella);
    for (auto _ : stato)
        benchmark::DoNotOptimize(libreria.espandi(1));
    fs::current_path(prima);
    std::remove(cartella_privata::file("base").c_str());
}
BENCHMARK(BM_MYFUNC)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The stored index of the words on the shipped dictionaries: what a start pays with it (the
// checksums of the sources, the file mapped and checked) against what it pays without (the
// lists unpacked, the scores, classes and lemmas read, the words built), and the writing.
#include "dictionaries/CaricatoreDizionari.h"
#include "dictionaries/FiltroStile.h"
#include "dictionaries/LibreriaSelvdll.h"
#include "dictionaries/Punteggi.h"
#include "dictionaries/Radici.h"
#include "fill/FileIndice.h"
#include "sistema/FileMappato.h"
#include "sistema/Impronta.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace selvra;

const fs::path cartella = fs::temp_directory_path() / "selvra-bench-indice";

struct Zitto : CaricatoreDizionari::Ascolto {
    void fuoriSequenza(const std::string&) override {}
    void avviso(const std::string&) override {}
};

Lessico costruisci() {
    Dizionari d;
    LibreriaSelvdll libreria;
    Zitto zitto;
    CaricatoreDizionari::carica(cartella.string(), d, libreria, zitto);
    const Punteggi p = Punteggi::leggi(cartella.string());
    const FiltroStile f = FiltroStile::leggi(cartella.string());
    const Radici r = Radici::leggi(cartella.string());
    return Lessico(
        d, [](int k) { return k >= 1 && k <= 6; }, 2, Lessico::massimeLettere, &p, 0, &f, &r);
}

void prepara() {
    static bool fatto = false;
    if (fatto) return;
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    for (const auto& f : fs::directory_iterator(SELVRA_DIZIONARI_BENCH))
        if (f.path().filename() != "indice.bin") fs::copy_file(f.path(), cartella / f.path().filename());
    const auto fonti = FontiIndice::di(cartella.string(), false);
    file_indice::salva(cartella.string(), IndiceLessico::dati(costruisci(), *fonti, {}));
    fatto = true;
}

// The whole start without an index: what the words cost to build.
void BM_Costruito(benchmark::State& stato) {
    prepara();
    for (auto _ : stato)
        benchmark::DoNotOptimize(costruisci().parole(5).quante);
}
BENCHMARK(BM_Costruito)->Unit(benchmark::kMillisecond);

// The checksums alone: every source's bytes mapped and read once.
void BM_ImpronteFonti(benchmark::State& stato) {
    prepara();
    std::size_t byte = 0;
    for (auto _ : stato) {
        const auto f = FontiIndice::di(cartella.string(), false);
        byte = 0;
        for (const auto& x : f->file)
            byte += x.dimensione;
    }
    stato.counters["MB"] = static_cast<double>(byte) / 1e6;
}
BENCHMARK(BM_ImpronteFonti)->Unit(benchmark::kMillisecond);

// The whole start with it: mapped, its body checksummed and checked, its sources checked.
void BM_Mappato(benchmark::State& stato) {
    prepara();
    std::size_t byte = 0;
    for (auto _ : stato) {
        const auto aperto = file_indice::apri(cartella.string());
        if (!aperto.indice) stato.SkipWithError(aperto.motivo.c_str());
        benchmark::DoNotOptimize(aperto.indice->lessico(2, true).parole(5).quante);
        byte = fs::file_size(cartella / "indice.bin");
    }
    stato.counters["MB"] = static_cast<double>(byte) / 1e6;
}
BENCHMARK(BM_Mappato)->Unit(benchmark::kMillisecond);

// The checksum's own pace, over 64 MB in memory.
void BM_Impronta(benchmark::State& stato) {
    const std::string byte(64u << 20, 'x');
    for (auto _ : stato)
        benchmark::DoNotOptimize(impronta(byte.data(), byte.size()));
    stato.SetBytesProcessed(static_cast<std::int64_t>(stato.iterations()) *
                            static_cast<std::int64_t>(byte.size()));
}
BENCHMARK(BM_Impronta)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

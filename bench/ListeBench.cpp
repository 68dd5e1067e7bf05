// The setter's lists at their largest in the window: a preferite.txt of 60 MB beside the
// shipped scores, read again after a change, and a choice that rewrites it (a word taken
// out, then put back). For each, the longest the window's thread kept its event loop waiting
// (the longest gap between the ticks of a 1 ms timer, counter "gap_max_ms") and the time
// until the new scores were in (the benchmark's own time).
#include "BancoQt.h"
#include "dictionaries/Punteggi.h"
#include "window/Contesto.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/platform/ServiziQt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace {

namespace fs = std::filesystem;
using namespace selvra;

const fs::path cartella = fs::temp_directory_path() / "selvra-bench-liste";
const std::string parolaScelta = "PAROLASCELTA";

// 60 MB of words of 4 to 14 letters, one of them the word the choices move.
void scriviLista() {
    fs::create_directories(cartella);
    fs::copy_file(fs::path(SELVRA_DIZIONARI_BENCH) / "punteggi.txt", cartella / "punteggi.txt",
                  fs::copy_options::overwrite_existing);
    fs::remove(cartella / "escluse.txt");
    std::mt19937 caso(7);
    std::string testo;
    testo.reserve(61u << 20);
    while (testo.size() < (60u << 20)) {
        const std::size_t n = 4 + caso() % 11;
        for (std::size_t k = 0; k < n; ++k)
            testo += static_cast<char>('A' + caso() % 26);
        testo += '\n';
        if (testo.size() > (30u << 20) && testo.size() < (30u << 20) + 16) testo += parolaScelta + '\n';
    }
    std::ofstream(cartella / "preferite.txt", std::ios::binary).write(testo.data(), std::streamsize(testo.size()));
}

// Runs the event loop, a timer ticking every millisecond, until `fatto`; `azione` runs from
// inside it first. The longest gap between two ticks, in milliseconds.
double intervalloMassimo(const std::function<void()>& azione, const std::function<bool()>& fatto) {
    QTimer battito;
    battito.setTimerType(Qt::PreciseTimer);
    battito.setInterval(1);
    QElapsedTimer tra;
    double massimo = 0;
    QObject::connect(&battito, &QTimer::timeout, [&] {
        massimo = std::max(massimo, static_cast<double>(tra.nsecsElapsed()) / 1e6);
        tra.restart();
    });
    bool avviata = false;
    QTimer::singleShot(5, [&] {
        azione();
        avviata = true;
    });
    tra.start();
    battito.start();
    while (!avviata || !fatto())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    massimo = std::max(massimo, static_cast<double>(tra.nsecsElapsed()) / 1e6);
    return massimo;
}

struct Finestra {
    Finestra() {
        scriviLista();
        f.Form_Load();
        f.comandiDizionari().Timer0().stop();
        f.contesto().dirDiz = QStringLiteral(SELVRA_DIZIONARI_BENCH);
        f.comandiDizionari().caricaDizionari();
        f.contesto().dirDiz = QString::fromStdString(cartella.string()) + QLatin1Char('/');
        rileggi();
    }
    // Reads the lists again, until the new scores are in.
    double rileggi() {
        const auto prima = f.contesto().punteggi;
        return intervalloMassimo([&] { f.riempimento().leggiPunteggi(); },
                                 [&] { return f.contesto().punteggi && f.contesto().punteggi != prima; });
    }
    // A choice: in memory at once, then written and read back.
    double scegli(bool escludi) {
        const auto dimensione = fs::file_size(cartella / "preferite.txt");
        const auto attesa = escludi ? dimensione - parolaScelta.size() - 1 : dimensione + parolaScelta.size() + 1;
        std::shared_ptr<const Punteggi> dopo;
        return intervalloMassimo(
            [&] {
                escludi ? f.riempimento().escludi(parolaScelta) : f.riempimento().preferisci(parolaScelta);
                dopo = f.contesto().punteggi;
            },
            [&] { return fs::file_size(cartella / "preferite.txt") == attesa && f.contesto().punteggi != dopo; });
    }
    ServiziQt servizi;
    Form0g f{servizi};
};

Finestra& finestra() {
    static Finestra w;
    return w;
}

void BM_ListaDa60MBRiletta(benchmark::State& stato) {
    Finestra& w = finestra();
    double massimo = 0;
    for (auto _ : stato) {
        QElapsedTimer orologio;
        orologio.start();
        massimo = std::max(massimo, w.rileggi());
        stato.SetIterationTime(static_cast<double>(orologio.nsecsElapsed()) / 1e9);
    }
    stato.counters["gap_max_ms"] = massimo;
}
BENCHMARK(BM_ListaDa60MBRiletta)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_SceltaCheRiscriveLaLista(benchmark::State& stato) {
    Finestra& w = finestra();
    double massimo = 0;
    for (auto _ : stato) {
        QElapsedTimer orologio;
        orologio.start();
        massimo = std::max({massimo, w.scegli(true), w.scegli(false)});
        stato.SetIterationTime(static_cast<double>(orologio.nsecsElapsed()) / 2e9);
    }
    stato.counters["gap_max_ms"] = massimo;
    stato.SetLabel("per choice: Escludi, then Preferisci");
}
BENCHMARK(BM_SceltaCheRiscriveLaLista)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return selvra::banco::esegui<QApplication>(argc, argv);
}

// A letter typed into the largest grid with the live letters on, on the shipped dictionaries:
// what the key handler costs before the window is free again (the redraw goes first), and the
// time until the letters of every cell are back on the screen.
#include "BancoQt.h"
#include "grid/Schema.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/platform/ServiziQt.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace selvra;

struct Finestra {
    Finestra() {
        f.Form_Load();
        f.comandiDizionari().Timer0().stop();
        f.contesto().dirDiz = QStringLiteral(SELVRA_DIZIONARI_BENCH);
        f.comandiDizionari().caricaDizionari();
        // 25 x 35, about 30 % black cells in a regular pattern, as a setter's blank grid.
        f.documento().griglia().nuovo(25, 35);
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 35; ++c)
                if ((r * 3 + c * 7) % 10 < 3) f.documento().griglia().scrivi(r, c, Schema::nera);
        f.Inizio();
        f.modifica().sceltaModo(QStringLiteral("a3"));
        f.riempimento().attendiLettere();
    }
    // Types `tasto` into the empty cell (4, 1), then empties it again, as two changes.
    void battiESvuota(char tasto, bool attendi) {
        f.documento().azzeraMemoria(); // never the full-memory message box
        f.contesto().rigaCor = 4;
        f.contesto().colCor = 1;
        f.modifica().Peri_KeyDown(tasto, 0);
        if (attendi) f.riempimento().attendiLettere();
        f.contesto().rigaCor = 4;
        f.contesto().colCor = 1;
        f.modifica().Peri_KeyDown(' ', 0);
        if (attendi) f.riempimento().attendiLettere();
    }
    ServiziQt servizi;
    Form0g f{servizi};
};

Finestra& finestra() {
    static Finestra w;
    return w;
}

void BM_TastoFinestraLibera(benchmark::State& stato) {
    Finestra& w = finestra();
    for (auto _ : stato) {
        w.battiESvuota('C', false);
        stato.PauseTiming();
        w.f.riempimento().attendiLettere();
        stato.ResumeTiming();
    }
    stato.SetLabel("two keys: a letter and a blank");
}
BENCHMARK(BM_TastoFinestraLibera)->Unit(benchmark::kMillisecond);

void BM_TastoELettereSulloSchermo(benchmark::State& stato) {
    Finestra& w = finestra();
    for (auto _ : stato)
        w.battiESvuota('C', true);
    stato.SetLabel("two keys: a letter and a blank");
}
BENCHMARK(BM_TastoELettereSulloSchermo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return selvra::banco::esegui<QApplication>(argc, argv);
}

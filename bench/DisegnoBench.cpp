// Full redraw of the largest grid, full of letters and black cells, into the grid
// picture's image: the cost every single change pays.
#include "BancoQt.h"
#include "grid/Metriche.h"
#include "grid/Schema.h"
#include "window/widgets/QuadroSchema.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_RinfrescaEvidenzia25x35(benchmark::State& stato) {
    selvra::Schema g;
    g.nuovo(25, 35);
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 35; ++c)
            g.scrivi(r, c, (r * 7 + c) % 9 == 0 ? selvra::Schema::nera : char('A' + (r + c) % 26));
    selvra::Metriche m;
    m.dimLet = 11;
    selvra::QuadroSchema peri;
    peri.resize(35 * 24 + 1, 25 * 24 + 1);
    peri.scala(35, 25);
    peri.show();
    for (auto _ : stato) {
        peri.rinfresca(g, m, true);
        peri.evidenzia(3, 4, 5, 1);
        benchmark::DoNotOptimize(peri.immagine().constBits());
    }
}
BENCHMARK(BM_RinfrescaEvidenzia25x35)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return selvra::banco::esegui<QApplication>(argc, argv);
}

// The largest grid with its clues written to an A4 PDF: pages drawn, file written and put in
// place. And its solution grid written as a PNG at 300 dpi, and as an SVG.
#include "BancoQt.h"
#include "publish/ImmagineSchema.h"
#include "publish/PagineCruciverba.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace selvra;

Cruciverba gigante() {
    Cruciverba c;
    c.griglia.nuovo(25, 35);
    for (int r = 0; r < 25; ++r)
        for (int k = 0; k < 35; ++k)
            c.griglia.scrivi(r, k, (r * 3 + k * 7) % 10 < 3 ? Schema::nera : char('A' + (r * 5 + k) % 26));
    const auto voci = c.definizioni.voci(c.griglia);
    for (const auto& v : voci)
        c.definizioni.imposta(v.chiave,
                              "Una definizione di media lunghezza, con «virgolette» e accenti: è più "
                              "facile di quanto sembri (" +
                                  std::to_string(v.numero) + ")");
    c.titolo = "Cruciverba gigante";
    return c;
}

void BM_Pdf25x35(benchmark::State& stato) {
    const Cruciverba c = gigante();
    const auto voci = c.definizioni.voci(c.griglia);
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("gigante.pdf"));
    for (auto _ : stato)
        benchmark::DoNotOptimize(pagine_cruciverba::scriviPdf(pdf, c));
    stato.counters["definizioni"] = static_cast<double>(voci.size());
    stato.counters["byte"] = static_cast<double>(QFileInfo(pdf).size());
}
BENCHMARK(BM_Pdf25x35)->Unit(benchmark::kMillisecond);

void BM_Png25x35(benchmark::State& stato) {
    const Cruciverba c = gigante();
    QTemporaryDir cartella;
    const QString png = cartella.filePath(QStringLiteral("gigante.png"));
    for (auto _ : stato)
        benchmark::DoNotOptimize(immagine_schema::scriviPng(png, c.griglia, true, 300));
    stato.counters["byte"] = static_cast<double>(QFileInfo(png).size());
}
BENCHMARK(BM_Png25x35)->Unit(benchmark::kMillisecond);

void BM_Svg25x35(benchmark::State& stato) {
    const Cruciverba c = gigante();
    QTemporaryDir cartella;
    const QString svg = cartella.filePath(QStringLiteral("gigante.svg"));
    for (auto _ : stato)
        benchmark::DoNotOptimize(immagine_schema::scriviSvg(svg, c.griglia, true));
    stato.counters["byte"] = static_cast<double>(QFileInfo(svg).size());
}
BENCHMARK(BM_Svg25x35)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return selvra::banco::esegui<QGuiApplication>(argc, argv);
}

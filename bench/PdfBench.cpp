// The largest grid with its clues written to an A4 PDF: pages drawn, file written and put in
// place; in the classic layout, run in, and run in with black ink only (Ghostscript). And its solution grid
// written as a PNG at 300 dpi, and as an SVG. And crosswords as large as an ipuz file may be (4 MB) with
// their text in every shape: one huge title, one huge clue, many long clues, runs without blanks, Hebrew and
// Latin mixed.
#include "BancoQt.h"
#include "publish/ImmagineSchema.h"
#include "publish/Ipuz.h"
#include "publish/PagineCruciverba.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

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

// The same pages in the layout `range(0)` (0 classic, 1 run in), black ink only with `range(1)`.
void BM_Pdf25x35Impaginazione(benchmark::State& stato) {
    const Cruciverba c = gigante();
    pagine_cruciverba::Opzioni o;
    if (stato.range(0) == 1) o.disposizione = pagine_cruciverba::Disposizione::continua;
    o.grigio = stato.range(1) == 1;
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("gigante.pdf"));
    for (auto _ : stato)
        benchmark::DoNotOptimize(pagine_cruciverba::scriviPdf(pdf, c, o));
    stato.counters["byte"] = static_cast<double>(QFileInfo(pdf).size());
}
BENCHMARK(BM_Pdf25x35Impaginazione)
    ->ArgNames({"continua", "grigio"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_Png25x35(benchmark::State& stato) {
    const Cruciverba c = gigante();
    QTemporaryDir cartella;
    const QString png = cartella.filePath(QStringLiteral("gigante.png"));
    for (auto _ : stato)
        benchmark::DoNotOptimize(immagine_schema::scriviPng(png, c.griglia, c.segni, true, 300));
    stato.counters["byte"] = static_cast<double>(QFileInfo(png).size());
}
BENCHMARK(BM_Png25x35)->Unit(benchmark::kMillisecond);

void BM_Svg25x35(benchmark::State& stato) {
    const Cruciverba c = gigante();
    QTemporaryDir cartella;
    const QString svg = cartella.filePath(QStringLiteral("gigante.svg"));
    for (auto _ : stato)
        benchmark::DoNotOptimize(immagine_schema::scriviSvg(svg, c.griglia, c.segni, true));
    stato.counters["byte"] = static_cast<double>(QFileInfo(svg).size());
}
BENCHMARK(BM_Svg25x35)->Unit(benchmark::kMillisecond);

// The same PNG and PDF with a third of the white cells circled or shaded.
Cruciverba segnato() {
    Cruciverba c = gigante();
    for (int r = 0; r < 25; ++r)
        for (int k = 0; k < 35; ++k)
            if (!Schema::eNera(c.griglia.cella(r, k)) && (r + k) % 3 == 0)
                c.segni.imposta(r, k, (r + 2 * k) % 2 == 0 ? Segni::cerchio : Segni::ombra);
    return c;
}

void BM_PngSegni25x35(benchmark::State& stato) {
    const Cruciverba c = segnato();
    QTemporaryDir cartella;
    const QString png = cartella.filePath(QStringLiteral("segnato.png"));
    for (auto _ : stato)
        benchmark::DoNotOptimize(immagine_schema::scriviPng(png, c.griglia, c.segni, true, 300));
    stato.counters["segni"] = static_cast<double>(c.segni.tutti().size());
}
BENCHMARK(BM_PngSegni25x35)->Unit(benchmark::kMillisecond);

void BM_PdfSegni25x35(benchmark::State& stato) {
    const Cruciverba c = segnato();
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("segnato.pdf"));
    for (auto _ : stato)
        benchmark::DoNotOptimize(pagine_cruciverba::scriviPdf(pdf, c));
    stato.counters["byte"] = static_cast<double>(QFileInfo(pdf).size());
}
BENCHMARK(BM_PdfSegni25x35)->Unit(benchmark::kMillisecond);

// Where a crossword's text is, and what it is made of.
enum class Forma {
    Titolo,                ///< one title of words
    Definizione,           ///< one clue of words
    MolteDefinizioni,      ///< every slot of a 25 x 35 grid with a long clue
    TitoloSenzaSpazi,      ///< one title without a blank
    DefinizioneSenzaSpazi, ///< one clue without a blank
    TitoloMisto,           ///< a title of Hebrew and Latin words
    DefinizioneMista,      ///< a clue of Hebrew and Latin without a blank
};

// `byte` bytes of UTF-8 (about) repeating `motivo`.
std::string ripeti(const std::string& motivo, std::size_t byte) {
    std::string t;
    t.reserve(byte + motivo.size());
    while (t.size() + motivo.size() <= byte)
        t += motivo;
    return t;
}

// A crossword whose ipuz file is about `byte` bytes, nearly all of it the text of `forma`.
Cruciverba enorme(Forma forma, std::size_t byte) {
    Cruciverba c = gigante();
    c.definizioni.azzera();
    const auto voci = c.definizioni.voci(c.griglia);
    const std::string parole = "parola lunga, ", senzaSpazi = "parolalungasenzaspazi";
    const std::string misto = "\u05e9\u05dc\u05d5\u05dd abc ",
                      mistoSenzaSpazi = "\u05e9\u05dc\u05d5\u05ddabc";
    const std::size_t resto = byte - std::min(byte, ipuz::scrivi(c).size());
    switch (forma) {
    case Forma::Titolo:
        c.titolo = ripeti(parole, resto);
        break;
    case Forma::TitoloSenzaSpazi:
        c.titolo = ripeti(senzaSpazi, resto);
        break;
    case Forma::TitoloMisto:
        c.titolo = ripeti(misto, resto);
        break;
    case Forma::Definizione:
        c.definizioni.imposta(voci.front().chiave, ripeti(parole, resto));
        break;
    case Forma::DefinizioneSenzaSpazi:
        c.definizioni.imposta(voci.front().chiave, ripeti(senzaSpazi, resto));
        break;
    case Forma::DefinizioneMista:
        c.definizioni.imposta(voci.front().chiave, ripeti(mistoSenzaSpazi, resto));
        break;
    case Forma::MolteDefinizioni:
        for (const auto& v : voci)
            c.definizioni.imposta(v.chiave, ripeti(parole, resto / voci.size()));
        break;
    }
    return c;
}

// The pages of a crossword of `range(1)` bytes of ipuz in the shape `range(0)`.
void BM_PdfTesto(benchmark::State& stato) {
    const Cruciverba c = enorme(static_cast<Forma>(stato.range(0)), static_cast<std::size_t>(stato.range(1)));
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("enorme.pdf"));
    for (auto _ : stato)
        benchmark::DoNotOptimize(pagine_cruciverba::scriviPdf(pdf, c));
    stato.counters["ipuz"] = static_cast<double>(ipuz::scrivi(c).size());
    stato.counters["byte"] = static_cast<double>(QFileInfo(pdf).size());
}
BENCHMARK(BM_PdfTesto)
    ->ArgNames({"forma", "byte"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {64 << 10, 256 << 10, 4 << 20}})
    ->Unit(benchmark::kMillisecond);

// The same run in: one clue of a whole direction's paragraph, as large as the file.
void BM_PdfTestoContinua(benchmark::State& stato) {
    const Cruciverba c = enorme(static_cast<Forma>(stato.range(0)), static_cast<std::size_t>(stato.range(1)));
    pagine_cruciverba::Opzioni o;
    o.disposizione = pagine_cruciverba::Disposizione::continua;
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("enorme.pdf"));
    for (auto _ : stato)
        benchmark::DoNotOptimize(pagine_cruciverba::scriviPdf(pdf, c, o));
    stato.counters["byte"] = static_cast<double>(QFileInfo(pdf).size());
}
BENCHMARK(BM_PdfTestoContinua)
    ->ArgNames({"forma", "byte"})
    ->ArgsProduct({{1, 2, 4, 6}, {256 << 10, 4 << 20}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return selvra::banco::esegui<QGuiApplication>(argc, argv);
}

#pragma once

// A main() for the benchmark programs that need Qt: the benchmarks run inside a Qt
// application, on the offscreen platform unless another is asked for.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

namespace selvra::banco {

/// Runs the registered benchmarks inside an application of type `Applicazione`, on the
/// offscreen platform unless another is asked for.
template <class Applicazione> int esegui(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Applicazione app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace selvra::banco

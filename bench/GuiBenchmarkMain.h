#pragma once
#include <QGuiApplication>
#include <benchmark/benchmark.h>

// The main of a benchmark program that paints or draws text: a Qt
// application on the offscreen platform (unless another is asked for), then
// the benchmarks named on the command line.
inline int RunGuiBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#pragma once
#include <QGuiApplication>
#include <benchmark/benchmark.h>

// The main of a benchmark program that paints or draws text: a Qt
// application on the offscreen platform (unless another is asked for), then
// the benchmarks named on the command line. Programs that show widgets ask
// for a QApplication.
template <typename Application = QGuiApplication> int RunGuiBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

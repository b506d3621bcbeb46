// The main of a benchmark of the program's screens and printing: the Qt
// application of kind App (offscreen unless QT_QPA_PLATFORM names another
// platform), then every benchmark the command line selects.
#pragma once

#include <QtGlobal>
#include <benchmark/benchmark.h>

template <typename App>
int RunBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

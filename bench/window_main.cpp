// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/app.h"

// The window benchmarks need an application object; no display is used.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    rechenstab::ui::FollowDisplayScaling();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-License-Identifier: MIT
// One slide move through the real window: paint, readings, task line and the copy onto PB1.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "sliderule/form1.h"

namespace rechenstab {
namespace {

void BM_SlideRuleWindowDragStep(benchmark::State& state) {
    TForm1 form;
    form.show();
    QApplication::processEvents();
    form.PB1MouseDown(300, 100);
    int x = 300;
    for (auto _ : state) {
        x = x == 300 ? 301 : 300;
        form.PB1MouseMove(x, 100);
    }
    form.PB1MouseUp(x, 100);
}

BENCHMARK(BM_SlideRuleWindowDragStep);

}  // namespace
}  // namespace rechenstab

// Paint costs measured against the floor every paint pays: clearing a frame and copying it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

#include "canvas/canvas.h"
#include "foldedrule/scene.h"
#include "sliderule/memory_grid.h"
#include "sliderule/scene.h"

namespace rechenstab {
namespace {

void CopyOnto(const Image& from, Image& screen) {
    std::memcpy(screen.Row(0), from.Bits(),
                std::size_t(from.Width()) * std::size_t(from.Height()) * sizeof(std::uint32_t));
}

// Every iteration makes a fresh frame, lets `paint` draw on it and copies it onto the screen.
template <typename Paint>
void PaintFrames(benchmark::State& state, Paint paint) {
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    Image screen(width, height);
    for (auto _ : state) {
        Image frame(width, height);
        paint(frame);
        CopyOnto(frame, screen);
        benchmark::DoNotOptimize(screen.Row(0));
    }
}

void BM_ClearAndCopy(benchmark::State& state) {
    PaintFrames(state, [](Image&) {});
}

void BM_SlideRulePaint(benchmark::State& state) {
    MemoryReadingsGrid readings;
    WriteReadingsHeaders(readings);
    const DragState drag{300, 150};
    PaintFrames(state, [&](Image& frame) {
        Canvas canvas(frame);
        PaintSlideRuleScene(canvas, drag, kLogarithmicItem, readings);
    });
}

void BM_FoldedRulePaint(benchmark::State& state) {
    const DragState drag{100, 150};
    PaintFrames(state, [&](Image& frame) {
        Canvas canvas(frame);
        PaintFoldedRuleScene(canvas, drag);
    });
}

BENCHMARK(BM_ClearAndCopy)->Args({1164, 539})->Args({911, 428})->Args({2328, 1078});
BENCHMARK(BM_SlideRulePaint)->Args({1164, 539})->Args({2328, 1078});
BENCHMARK(BM_FoldedRulePaint)->Args({911, 428});

}  // namespace
}  // namespace rechenstab

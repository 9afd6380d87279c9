// SPDX-License-Identifier: MIT
// Paints and drag steps through the programs' models, measured against the floor every paint
// pays: a white frame copied onto the screen once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "foldedrule/model.h"
#include "sliderule/memory_grid.h"
#include "sliderule/model.h"

namespace rechenstab {
namespace {

// Plain memory that takes every shown picture, as a window's backing store does.
class Screen {
public:
    explicit Screen(RuleModel& model) {
        model.OnShow = [this](const Image& picture) { Copy(picture); };
    }
    void Copy(const Image& picture) {
        pixels_.resize(std::size_t(picture.Width()) * std::size_t(picture.Height()));
        std::memcpy(pixels_.data(), picture.Bits(), pixels_.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(pixels_.data());
    }

private:
    std::vector<std::uint32_t> pixels_;
};

void BM_ClearAndCopy(benchmark::State& state) {
    Image frame;
    FoldedRuleModel unused;
    Screen screen(unused);
    for (auto _ : state) {
        frame.Reset(int(state.range(0)), int(state.range(1)));
        screen.Copy(frame);
    }
}

// A sliderule model whose paint box is the benchmark's size, drawn at `scale`, activated, with
// the slide at 300.
struct SlideRuleAtRest {
    explicit SlideRuleAtRest(const benchmark::State& state, double scale = 1)
        : model(readings), screen(model) {
        model.SetClientSize(int(state.range(0)),
                            int(state.range(1)) + SlideRuleModel::kPanelHeight);
        model.SetDeviceScale(scale);
        model.FormActivate();
        model.Place({300, kStartCursorX});
        model.PB1Paint();
    }
    MemoryReadingsGrid readings;
    SlideRuleModel model;
    Screen screen;
};

void BM_SlideRulePaint(benchmark::State& state) {
    SlideRuleAtRest rule(state);
    for (auto _ : state)
        rule.model.PB1Paint();
}

// The same paint drawn at twice the pixels, as on a desktop at 200 %.
void BM_SlideRulePaintScaled(benchmark::State& state) {
    SlideRuleAtRest rule(state, double(state.range(2)));
    for (auto _ : state)
        rule.model.PB1Paint();
}

// The loupe's strip, range(0) x range(1) device pixels at range(2) times, drawn afresh around the
// hairline of the default rule with the slide at 300, and copied onto the screen as a paint is.
void BM_SlideRuleLoupe(benchmark::State& state) {
    MemoryReadingsGrid readings;
    SlideRuleModel model(readings);
    Screen screen(model);
    model.FormActivate();
    model.Place({300, kStartCursorX});
    model.PB1Paint();
    const LoupeStrip strip{int(state.range(0)), int(state.range(1)), int(state.range(2))};
    Image loupe;
    for (auto _ : state) {
        model.PaintLoupe(strip, loupe);
        screen.Copy(loupe);
    }
}

// One slide move: the paint, the readings and the task line, and the copy onto the screen.
void BM_SlideRuleDragStep(benchmark::State& state) {
    SlideRuleAtRest rule(state);
    rule.model.PB1MouseDown(300, 100);
    int x = 300;
    for (auto _ : state) {
        x = x == 300 ? 301 : 300;
        rule.model.PB1MouseMove(x);
    }
    rule.model.PB1MouseUp(x);
}

void BM_FoldedRulePaint(benchmark::State& state) {
    FoldedRuleModel model;
    Screen screen(model);
    model.SetPaintBoxSize(int(state.range(0)), int(state.range(1)));
    model.FormActivate();
    model.Place({100, kStartCursorX});
    for (auto _ : state)
        model.PB1Paint();
}

BENCHMARK(BM_ClearAndCopy)->Args({1164, 539})->Args({911, 428})->Args({2328, 1078});
BENCHMARK(BM_SlideRulePaint)->Args({1164, 539})->Args({2328, 1078});
// Beside one paint of the whole rule, which it should cost no more than half as much again.
BENCHMARK(BM_SlideRuleLoupe)->Args({1164, 120, 3});
BENCHMARK(BM_SlideRulePaintScaled)->Args({1164, 539, 2});
BENCHMARK(BM_SlideRuleDragStep)->Args({1164, 539});
BENCHMARK(BM_FoldedRulePaint)->Args({911, 428});

}  // namespace
}  // namespace rechenstab

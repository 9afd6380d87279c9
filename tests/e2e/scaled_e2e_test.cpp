// SPDX-License-Identifier: MIT
// The built slide rule program on an X desktop scaled to 200 %: its window in device pixels,
// the rule drawn at them, and a drag by the X pointer.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/rule_colors.h"
#include "sliderule/memory_grid.h"
#include "sliderule/model.h"
#include "tests/e2e/program_on_screen.h"
#include "tests/e2e/shot_probes.h"
#include "tests/e2e/x_session.h"

namespace rechenstab::e2e {
namespace {

// Runs the program once for each way of asking for a 200 % desktop and checks it with logical
// coordinates multiplied by `kScale`. `SetUp` hands the parameter to `XSession::Start` and waits
// for the doubled start marks, so a test begins with `last` holding a shot that shows them. One
// test compares that shot with the model's own drawing; the other drags the slide and reads its
// edge again.
constexpr int kScale = 2;

// The marks of sliderule_e2e_test.cpp, read at twice the pixels.
struct Marks {
    std::optional<int> slideLeft;
    std::optional<int> ringLeft;
    bool operator==(const Marks&) const = default;
    std::string Text() const {
        return "slide left " + Describe(slideLeft) + ", ring left " + Describe(ringLeft);
    }
};

Marks Read(const Image& shot) {
    Marks m;
    m.ringLeft = FirstColumn(shot, 12 * kScale, 0, shot.Width(), Is(CursorColor));
    // The frame left of the ring is one logical column, two here: with the ring at 292 the search
    // for the slide ends before column 290. Without a ring it covers the whole row.
    const int cursorFrame = m.ringLeft ? *m.ringLeft - kScale : shot.Width();
    m.slideLeft = FirstColumn(shot, 80 * kScale, 0, cursorFrame, IsNot(kWhite));
    return m;
}

// A desktop at 200 %, said either way a user can say it.
struct Desktop {
    const char* name;
    XSession::Desktop settings;
};
void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.name;
}

// 192 dpi is twice the 96 the server is started with, so both entries ask for the factor 2.
const Desktop kDesktops[] = {
    {"ScaleFactor", {.environment = {"QT_SCALE_FACTOR=2"}, .resources = ""}},
    {"XftDpi", {.environment = {}, .resources = "Xft.dpi:\t192\n"}},
};

class ScaledSlideRule : public ProgramOnScreen<Marks, Read>,
                        public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.Start(SLIDERULE_PROGRAM, "Rechenstab", GetParam().settings))
            << session.Error();
        ASSERT_TRUE(Shows({20 * kScale, 146 * kScale}, "start"));
    }
};

TEST_P(ScaledSlideRule, OpensAtTwiceItsSizeWithTheRuleDrawnAtItsDevicePixels) {
    EXPECT_EQ(last.Width(), 2328);
    EXPECT_EQ(last.Height(), 1368);
    MemoryReadingsGrid readings;
    SlideRuleModel model(readings);
    model.SetDeviceScale(kScale);
    model.FormActivate();
    model.PB1Paint();
    const Image& expected = model.Shown();
    // Twice the rule's 539 rows; the shot's rows below them are not compared.
    ASSERT_EQ(expected.Height(), 1078);
    int differing = 0;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            differing += last.Pixel(x, y) != expected.Pixel(x, y);
    EXPECT_EQ(differing, 0) << session.Keep(last, "rule");
}

TEST_P(ScaledSlideRule, ALogicalPixelOfPointerMovesTheSlideByTwoDevicePixels) {
    session.MovePointer(300 * kScale, 100 * kScale);
    session.PressButton();
    session.MovePointer(301 * kScale, 100 * kScale);
    EXPECT_TRUE(Shows({21 * kScale, 146 * kScale}, "held one logical pixel on"));
    // The way counts from the press at 300, so 350 gives 20 + 50 = 70 logical pixels, column 140
    // on the shot.
    session.MovePointer(350 * kScale, 100 * kScale);
    session.ReleaseButton();
    EXPECT_TRUE(Shows({70 * kScale, 146 * kScale}, "released 50 logical pixels on"));
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScaledSlideRule, ::testing::ValuesIn(kDesktops),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rechenstab::e2e

// SPDX-License-Identifier: MIT
// The built slide rule program on a real X server, moved with the X pointer and watched
// through screenshots.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/rule_colors.h"
#include "tests/e2e/program_on_screen.h"
#include "tests/e2e/shot_probes.h"
#include "tests/e2e/x_session.h"

namespace rechenstab::e2e {
namespace {

constexpr Color kPanelGrey = 0xF0F0F0;

// The marks the tests follow on a shot of the window.
struct Marks {
    // Left edge of the upper slide band on row 80, looked for left of the cursor only.
    std::optional<int> slideLeft;
    // Left edge of the cursor's yellow ring on row 12.
    std::optional<int> ringLeft;
    // Top edge of the lower rule's stator band, below the upper rule in either layout.
    std::optional<int> lowerStatorTop;
    // The bottom panel's grey where the rule ends with the panel shown.
    bool panelShown = false;

    bool operator==(const Marks&) const = default;
    std::string Text() const {
        return "slide left " + Describe(slideLeft) + ", ring left " + Describe(ringLeft) +
               ", lower stator top " + Describe(lowerStatorTop) + ", panel " +
               (panelShown ? "shown" : "hidden");
    }
};

Marks Read(const Image& shot) {
    Marks m;
    m.ringLeft = FirstColumn(shot, 12, 0, shot.Width(), Is(CursorColor));
    // The blue frame stands one column left of the ring.
    const int cursorFrame = m.ringLeft ? *m.ringLeft - 1 : shot.Width();
    m.slideLeft = FirstColumn(shot, 80, 0, cursorFrame, IsNot(kWhite));
    m.lowerStatorTop = FirstRow(shot, 600, 345, shot.Height(), IsNot(kWhite));
    // A column of the panel clear of its controls: all grey with it.
    m.panelShown = FirstRow(shot, 1000, 539, shot.Height(), IsNot(kPanelGrey)) == std::nullopt;
    return m;
}

constexpr Marks kAtStart{
    .slideLeft = 20, .ringLeft = 146, .lowerStatorTop = 390, .panelShown = true};

class SlideRuleProgram : public ProgramOnScreen<Marks, Read> {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.Start(SLIDERULE_PROGRAM, "Rechenstab")) << session.Error();
        ASSERT_TRUE(Shows(kAtStart, "start"));
        ASSERT_EQ(last.Width(), 1164);
        ASSERT_EQ(last.Height(), 684);
    }
};

TEST_F(SlideRuleProgram, SlideFollowsThePointerHeldOnItsUpperBand) {
    session.MovePointer(300, 100);
    session.PressButton();
    for (int x : {330, 360})
        session.MovePointer(x, 100);
    // Still held: the slide has followed the moves alone.
    EXPECT_TRUE(Shows({80, 146, 390, true}, "held at 360"));
    for (int x : {390, 420})
        session.MovePointer(x, 100);
    session.ReleaseButton();
    EXPECT_TRUE(Shows({140, 146, 390, true}, "released at 420"));

    // Let go, the slide stays put while the pointer travels on and drags the cursor instead.
    session.MovePointer(700, 100);
    session.MovePointer(200, 12);
    session.PressButton();
    session.MovePointer(250, 12);
    session.ReleaseButton();
    EXPECT_TRUE(Shows({140, 196, 390, true}, "cursor dragged afterwards"));
}

TEST_F(SlideRuleProgram, WithShiftHeldTheSlideTravelsATenthOfThePointersWay) {
    session.MovePointer(300, 100);
    session.PressButton();
    session.KeyDown(Key::ShiftLeft);
    for (int x : {350, 400})
        session.MovePointer(x, 100);
    EXPECT_TRUE(Shows({30, 146, 390, true}, "held with Shift at 400"));
    // Without Shift it follows the pointer again, from where it is.
    session.KeyUp(Key::ShiftLeft);
    session.MovePointer(420, 100);
    session.ReleaseButton();
    EXPECT_TRUE(Shows({50, 146, 390, true}, "released at 420 without Shift"));
}

TEST_F(SlideRuleProgram, CursorFollowsThePointerHeldOnItsYellowFrame) {
    ASSERT_EQ(last.Pixel(200, 12), CursorColor);
    session.MovePointer(200, 12);
    session.PressButton();
    for (int x : {230, 260})
        session.MovePointer(x, 12);
    EXPECT_TRUE(Shows({20, 206, 390, true}, "held at 260"));
    // Off the frame and the rule: the cursor goes with the pointer's x wherever it is.
    for (int x : {300, 330, 350})
        session.MovePointer(x, 600);
    session.ReleaseButton();
    EXPECT_TRUE(Shows({20, 296, 390, true}, "released at 350"));
}

TEST_F(SlideRuleProgram, DoubleClickOnTheRuleHidesAndShowsTheBottomPanel) {
    // The upper stator: a press there grabs nothing.
    session.MovePointer(600, 200);
    session.DoubleClick();
    // The rule takes the panel's rows and its bands grow to fit.
    EXPECT_TRUE(Shows({20, 146, 500, false}, "panel hidden"));
    // Elsewhere on the stator, so that the toolkit cannot take the next press for a third click
    // of the last pair, however soon it comes.
    session.MovePointer(900, 200);
    session.DoubleClick();
    EXPECT_TRUE(Shows(kAtStart, "panel shown again"));
}

}  // namespace
}  // namespace rechenstab::e2e

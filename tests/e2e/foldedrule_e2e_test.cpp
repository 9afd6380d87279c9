// SPDX-License-Identifier: MIT
// The built folded-scale rule program on a real X server, moved with the X pointer and keys and
// watched through screenshots.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/rule_colors.h"
#include "tests/e2e/program_on_screen.h"
#include "tests/e2e/shot_probes.h"
#include "tests/e2e/x_session.h"

namespace rechenstab::e2e {
namespace {

// The marks the tests follow on a shot of the window.
struct Marks {
    // Left edge of the cursor's upper yellow strip on row 12.
    std::optional<int> stripLeft;
    // The blue hairline: the first column blue all the way down the rule.
    std::optional<int> hairline;

    bool operator==(const Marks&) const = default;
    std::string Text() const {
        return "strip left " + Describe(stripLeft) + ", hairline " + Describe(hairline);
    }
};

std::optional<int> Hairline(const Image& shot) {
    for (int x = 0; x < shot.Width(); ++x) {
        if (shot.Pixel(x, 200) != CursorLineColor)
            continue;
        if (FirstRow(shot, x, 18, 395, IsNot(CursorLineColor)) == std::nullopt)
            return x;
    }
    return std::nullopt;
}

Marks Read(const Image& shot) {
    return {FirstColumn(shot, 12, 0, shot.Width(), Is(CursorColor)), Hairline(shot)};
}

constexpr Marks kAtStart{.stripLeft = 146, .hairline = 210};

class FoldedRuleProgram : public ProgramOnScreen<Marks, Read> {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.Start(FOLDEDRULE_PROGRAM, "Rechenstab mit CF/DF-Skalen"))
            << session.Error();
        ASSERT_TRUE(Shows(kAtStart, "start"));
        ASSERT_EQ(last.Width(), 911);
        // The rule alone: the loupe's bar comes only with the loupe.
        ASSERT_EQ(last.Height(), 428);
    }

    // Presses on the cursor's upper strip at `fromX` and lets go at `toX` after a few moves.
    void DragCursor(int fromX, int toX) {
        session.MovePointer(fromX, 12);
        session.PressButton();
        for (int step = 1; step <= 4; ++step) {
            session.MovePointer(fromX + (toX - fromX) * step / 4, 12);
        }
        session.ReleaseButton();
    }
};

TEST_F(FoldedRuleProgram, CursorFollowsThePointerHeldOnItsYellowStrip) {
    ASSERT_EQ(last.Pixel(200, 12), CursorColor);
    session.MovePointer(200, 12);
    session.PressButton();
    for (int x : {220, 250})
        session.MovePointer(x, 12);
    EXPECT_TRUE(Shows({196, 260}, "held at 250"));
    // Down over the rule: only the pointer's x counts.
    for (int x : {270, 300})
        session.MovePointer(x, 250);
    session.ReleaseButton();
    EXPECT_TRUE(Shows({246, 310}, "released at 300"));
}

TEST_F(FoldedRuleProgram, EscEndsTheProgramAndShiftEscDoesNot) {
    session.FocusWindow();
    session.MovePointer(450, 200);
    session.KeyDown(Key::ShiftLeft);
    session.KeyDown(Key::Escape);
    session.KeyUp(Key::Escape);
    session.KeyUp(Key::ShiftLeft);
    // Input after the keys is handled after them, so a cursor that follows it shows the window
    // lived through Shift+Esc.
    DragCursor(200, 260);
    EXPECT_TRUE(Shows({206, 270}, "after Shift+Esc"));
    EXPECT_TRUE(session.Program().Running());

    session.KeyDown(Key::Escape);
    session.KeyUp(Key::Escape);
    const std::optional<int> status = session.Program().WaitForExit(kPatience);
    ASSERT_TRUE(status.has_value()) << "still running after Esc";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_FALSE(session.WindowMapped());
}

}  // namespace
}  // namespace rechenstab::e2e

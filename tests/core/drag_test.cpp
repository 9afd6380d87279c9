// SPDX-License-Identifier: MIT
#include "core/drag.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/rule_colors.h"
#include "foldedrule/description.h"
#include "sliderule/description.h"

namespace rechenstab {
namespace {

struct Step {
    enum Kind { Down, Move, Up } kind;
    int x;
    int y = 0;
    // What the paint box shows under a press.
    Color shown = kWhite;
};

struct Script {
    std::string name;
    const RuleDescription* rule;
    int width;
    int height;
    DragState start;
    std::vector<Step> steps;
    DragState end;
    int paints;
};

constexpr int kMinInt = INT_MIN;
constexpr int kMaxInt = INT_MAX;

// The start state of a window: slide flush, hairline at 210, nothing grabbed.
constexpr DragState kStart{0, 150, 0, false, false};

DragState State(int slide, int cursor, int grab, bool slideDragging, bool cursorDragging) {
    return DragState{slide, cursor, grab, slideDragging, cursorDragging};
}

class DragScripts : public testing::TestWithParam<Script> {};

TEST_P(DragScripts, EndStateAndPaintCount) {
    const Script& s = GetParam();
    DragState drag = s.start;
    int paints = 0;
    auto paint = [&] { ++paints; };
    const RuleMetrics box(s.width, s.height);
    for (const Step& step : s.steps) {
        switch (step.kind) {
            case Step::Down:
                PressMouse(drag, *s.rule, box, step.x, step.y, step.shown);
                break;
            case Step::Move:
                MoveMouse(drag, box, step.x, paint);
                break;
            case Step::Up:
                ReleaseMouse(drag, box, step.x, paint);
                break;
        }
    }
    EXPECT_EQ(s.end.SlideOffset, drag.SlideOffset);
    EXPECT_EQ(s.end.CursorX, drag.CursorX);
    EXPECT_EQ(s.end.GrabOffset, drag.GrabOffset);
    EXPECT_EQ(s.end.SlideDragging, drag.SlideDragging);
    EXPECT_EQ(s.end.CursorDragging, drag.CursorDragging);
    EXPECT_EQ(s.paints, paints);
}

const RuleDescription* const CD = &SlideRuleDescription();
const RuleDescription* const Folded = &FoldedRuleDescription();

// sliderule's paint box at its layout size is 1164 x 539 (h = 119, H div 2 = 269); foldedrule's
// is 911 x 428 (h = 92).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PressMoveRelease, DragScripts,
    testing::Values(
        // Slide strips are strict on both sides: rows 21..140 and 270..389.
        Script{"PressAboveUpperStrip", CD, 1164, 539, kStart, {{Step::Down, 300, 20}}, kStart, 0},
        Script{"PressOnUpperStripTop", CD, 1164, 539, kStart, {{Step::Down, 300, 21}},
               State(0, 150, 300, true, false), 0},
        Script{"PressOnUpperStripBottom", CD, 1164, 539, kStart, {{Step::Down, 300, 140}},
               State(0, 150, 300, true, false), 0},
        Script{"PressBelowUpperStrip", CD, 1164, 539, kStart, {{Step::Down, 300, 141}}, kStart, 0},
        Script{"PressAboveLowerStrip", CD, 1164, 539, kStart, {{Step::Down, 300, 269}}, kStart, 0},
        Script{"PressOnLowerStrip", CD, 1164, 539, kStart, {{Step::Down, 300, 270}},
               State(0, 150, 300, true, false), 0},
        Script{"PressOnLowerStripBottom", CD, 1164, 539, kStart, {{Step::Down, 300, 389}},
               State(0, 150, 300, true, false), 0},
        Script{"PressBelowLowerStrip", CD, 1164, 539, kStart, {{Step::Down, 300, 390}}, kStart, 0},
        // The slide can be grabbed anywhere along its strip, also where none is drawn.
        Script{"SlideFetchedFromFarAway", CD, 1164, 539, State(-5000, 150, 0, false, false),
               {{Step::Down, 10, 100}, {Step::Move, 20, 100}, {Step::Up, 30, 600}},
               State(-4980, 150, 5010, false, false), 2},
        // The typical drag: grabbed at 300, moved to 420, released at 425.
        Script{"SlideDrag", CD, 1164, 539, kStart,
               {{Step::Down, 300, 100}, {Step::Move, 420, 100}, {Step::Up, 425, 100}},
               State(125, 150, 300, false, false), 2},
        // A click without a move repaints once, at the release.
        Script{"ClickOnSlide", CD, 1164, 539, State(40, 150, 0, false, false),
               {{Step::Down, 300, 100}, {Step::Up, 300, 100}}, State(40, 150, 260, false, false),
               1},
        // The colour is tested first: the yellow frame inside a slide strip grabs the cursor.
        Script{"CursorColourInsideSlideStrip", CD, 1164, 539, kStart,
               {{Step::Down, 150, 100, CursorColor}}, State(0, 150, 0, false, true), 0},
        Script{"CursorGrabbedOutsideStrips", CD, 1164, 539, kStart,
               {{Step::Down, 200, 12, CursorColor}, {Step::Move, 260, 500}},
               State(0, 210, 50, false, true), 1},
        // Only the exact colour counts.
        Script{"NearlyCursorColour", CD, 1164, 539, kStart, {{Step::Down, 200, 12, 0xFFFF41}},
               kStart, 0},
        // Clamped to -20 .. W - 100; the mouse runs on while the cursor waits at the limit.
        Script{"CursorClampedRight", CD, 1164, 539, kStart,
               {{Step::Down, 200, 12, CursorColor}, {Step::Move, 5000, 12}},
               State(0, 1064, 50, false, true), 1},
        Script{"CursorClampedLeft", CD, 1164, 539, kStart,
               {{Step::Down, 200, 12, CursorColor}, {Step::Up, -5000, 12}},
               State(0, -20, 50, false, false), 1},
        Script{"CursorFollowsAgainInsideRange", CD, 1164, 539, kStart,
               {{Step::Down, 200, 12, CursorColor},
                {Step::Move, 5000, 12},
                {Step::Move, 1000, 12}},
               State(0, 950, 50, false, true), 2},
        // Below 80 pixels the upper bound, applied last, wins.
        Script{"NarrowBoxUpperBoundWins", CD, 50, 539, kStart,
               {{Step::Down, 200, 12, CursorColor}, {Step::Move, 100, 12}},
               State(0, -50, 50, false, true), 1},
        // The slide is never clamped.
        Script{"SlideUnbounded", CD, 1164, 539, kStart,
               {{Step::Down, 0, 100}, {Step::Up, -90000, 100}}, State(-90000, 150, 0, false, false),
               1},
        // Moves and releases without a drag change nothing and never repaint.
        Script{"MoveAndReleaseWithoutDrag", CD, 1164, 539, kStart,
               {{Step::Move, 500, 100}, {Step::Up, 600, 100}}, kStart, 0},
        // A second press on the cursor during a slide drag: both follow X - GrabOffset, the
        // slide jumping to the cursor's unclamped value; one release ends both.
        Script{"BothDragsAtOnce", CD, 1164, 539, kStart,
               {{Step::Down, 300, 100},
                {Step::Down, 200, 12, CursorColor},
                {Step::Move, 260, 12},
                {Step::Up, 5000, 12}},
               State(4950, 1064, 50, false, false), 4},
        // A second press on the slide during a cursor drag likewise.
        Script{"SlidePressDuringCursorDrag", CD, 1164, 539, kStart,
               {{Step::Down, 200, 12, CursorColor}, {Step::Down, 500, 100}, {Step::Move, 510, 100}},
               State(10, 10, 500, true, true), 2},
        // foldedrule's one strip: rows 113..297.
        Script{"FoldedAboveStrip", Folded, 911, 428, kStart, {{Step::Down, 300, 112}}, kStart, 0},
        Script{"FoldedStripTop", Folded, 911, 428, kStart, {{Step::Down, 300, 113}},
               State(0, 150, 300, true, false), 0},
        Script{"FoldedStripBottom", Folded, 911, 428, kStart, {{Step::Down, 300, 297}},
               State(0, 150, 300, true, false), 0},
        Script{"FoldedBelowStrip", Folded, 911, 428, kStart, {{Step::Down, 300, 298}}, kStart, 0},
        Script{"FoldedHasNoLowerStrip", Folded, 911, 428, kStart, {{Step::Down, 300, 300}}, kStart,
               0},
        Script{"FoldedCursorClamp", Folded, 911, 428, kStart,
               {{Step::Down, 200, 10, CursorColor}, {Step::Move, 2000, 10}},
               State(0, 811, 50, false, true), 1},
        // Positions wrap like 32-bit integers rather than overflow.
        Script{"ExtremeCoordinatesWrap", CD, 1164, 539, State(kMaxInt, 150, 0, false, false),
               {{Step::Down, kMinInt, 100}, {Step::Up, kMinInt, 100}},
               State(kMaxInt, 150, 1, false, false), 1}),
    [](const testing::TestParamInfo<Script>& info) { return info.param.name; });
// clang-format on

TEST(Drag, PaintsSlideBeforeCursor) {
    DragState drag{0, 150, 0, false, false};
    const RuleMetrics box(1164, 539);
    PressMouse(drag, SlideRuleDescription(), box, 300, 100, kWhite);
    PressMouse(drag, SlideRuleDescription(), box, 200, 12, CursorColor);
    std::vector<std::pair<int, int>> painted;
    MoveMouse(drag, box, 260, [&] { painted.push_back({drag.SlideOffset, drag.CursorX}); });
    const std::vector<std::pair<int, int>> expected = {{210, 150}, {210, 210}};
    EXPECT_EQ(expected, painted);
}

TEST(Drag, PressOutsideThePaintBoxMatchesNoColour) {
    DragState drag{0, 150, 0, false, false};
    PressMouse(drag, SlideRuleDescription(), RuleMetrics(1164, 539), -5, 12, std::nullopt);
    EXPECT_FALSE(drag.CursorDragging);
    EXPECT_FALSE(drag.SlideDragging);
}

// A setting from an address lands where a drag could have put it: the cursor in its travel,
// the slide no further out than the lower copy's continuation of it.
TEST(Drag, ASettingFromOutsideIsHeldWithinReach) {
    struct Case {
        int width;
        std::int64_t slide;
        std::int64_t cursor;
        int expectedSlide;
        int expectedCursor;
    };
    const Case cases[] = {
        {1164, -99999, 99999, -1084, 1064},
        {1164, 99999, -99999, 1084, -20},
        {1164, 1084, 1064, 1084, 1064},
        {1164, -1085, -21, -1084, -20},
        {1164, 325, 150, 325, 150},
        {1164, std::int64_t{kMinInt} - 5, std::int64_t{kMaxInt} + 5, -1084, 1064},
        {911, 5000, 900, 831, 811},
        // Too narrow for a scale: the slide flush, the cursor where the drag leaves it.
        {60, 40, 0, 0, -40},
    };
    for (const Case& c : cases) {
        DragState drag = kStart;
        PlaceWithinReach(drag, RuleMetrics(c.width, 539), c.slide, c.cursor);
        EXPECT_EQ(drag.SlideOffset, c.expectedSlide) << c.width << " " << c.slide;
        EXPECT_EQ(drag.CursorX, c.expectedCursor) << c.width << " " << c.cursor;
    }
}

TEST(Drag, TheSlideIsDraggedBeyondTheReachOfASetting) {
    DragState drag = kStart;
    const RuleMetrics box(1164, 539);
    PlaceWithinReach(drag, box, 1084, 150);
    PressMouse(drag, SlideRuleDescription(), box, 100, 100, kWhite);
    ReleaseMouse(drag, box, 3100, [] {});
    EXPECT_EQ(drag.SlideOffset, 4084);
}

}  // namespace
}  // namespace rechenstab

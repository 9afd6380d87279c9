// SPDX-License-Identifier: MIT
// Dragging with Shift held in both windows on Qt's offscreen platform: mouse events that carry
// the modifier go through the platform window, as a real mouse's do.

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rule_colors.h"
#include "tests/support/application_main.h"
#include "tests/support/offscreen_window.h"
#include "tests/support/rule_window.h"

namespace rechenstab {
namespace {

// Plays mouse drags with and without Shift and checks how far the grabbed slide or cursor goes.
// Each case is a press, a list of moves and a release, sent in order through the platform window.
// After each move and after the release, the part's position and the picture on the box are
// compared with what is wanted. Travel and wanted position both count from the press, so an
// entry's result depends on the entries before it.
struct Move {
    int travel;  // from the press, in pixels
    bool shift;
    int want;  // the grabbed part's position after it
};

// The release is a Move too, as it carries a place and a modifier of its own and can still shift
// the part.
struct FineCase {
    const char* name;
    RuleId program;
    bool cursor;  // grab the cursor by its yellow top, else the slide
    std::vector<Move> moves;
    Move release;
};

class FineDrag : public ::testing::TestWithParam<FineCase> {};

Qt::KeyboardModifiers Held(bool shift) {
    return shift ? Qt::ShiftModifier : Qt::NoModifier;
}

// What counts is the travel since the last event, in full without Shift and a tenth with it: 50
// plain pixels and 10 more with Shift make 51.
TEST_P(FineDrag, ShiftMovesTheGrabbedPartATenthOfTheWay) {
    const FineCase& c = GetParam();
    RuleWindow w(c.program);
    ASSERT_TRUE(w.Open());
    const QPoint press = c.cursor ? QPoint(200, 12) : w.OnSlide();
    // The press has to hit the cursor's yellow in the cursor cases and miss it in the others, or
    // the wrong part would be grabbed.
    ASSERT_EQ(w.model->ShownColor(press.x(), press.y()) == CursorColor, c.cursor);
    auto position = [&] {
        return c.cursor ? w.model->Drag().CursorX : w.model->Drag().SlideOffset;
    };
    const int start = position();
    auto at = [&](int travel) { return w.InWindow(press.x() + travel, press.y()); };

    QTest::mousePress(w.Handle(), Qt::LeftButton, {}, at(0));
    ASSERT_TRUE(c.cursor ? w.model->Drag().CursorDragging : w.model->Drag().SlideDragging);
    for (const Move& m : c.moves) {
        SCOPED_TRACE(m.travel);
        // QTest::mouseMove has no parameter for modifiers, so the move goes out as a plain
        // mouseEvent.
        QTest::mouseEvent(QTest::MouseMove, w.Handle(), Qt::NoButton, Held(m.shift), at(m.travel));
        EXPECT_EQ(position() - start, m.want);
        EXPECT_EQ(w.box->ShownImage(), w.Expected());
    }
    QTest::mouseEvent(QTest::MouseRelease, w.Handle(), Qt::LeftButton, Held(c.release.shift),
                      at(c.release.travel));
    EXPECT_FALSE(w.model->Dragging());
    EXPECT_EQ(position() - start, c.release.want);
    EXPECT_EQ(w.box->ShownImage(), w.Expected());
}

constexpr RuleId CD = RuleId("sliderule");
constexpr RuleId Folded = RuleId("foldedrule");

// FoldedSlide ends with a plain release back at the press: from -5 at travel -41 it gains 41 and
// stands at 36. The names become test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    BothWindows, FineDrag,
    ::testing::Values(
        // 25 pixels make 2 and carry 5 tenths; 5 more make the third.
        FineCase{"SlideATenth",
                 CD,
                 false,
                 {{25, true, 2}, {30, true, 3}, {100, true, 10}},
                 {100, true, 10}},
        FineCase{"LettingGoOfShiftContinuesWithoutAJump",
                 CD,
                 false,
                 {{100, true, 10}, {101, false, 11}, {150, false, 60}},
                 {150, false, 60}},
        FineCase{"PressingShiftMidDragSlowsFromThere",
                 CD,
                 false,
                 {{50, false, 50}, {60, true, 51}},
                 {60, false, 51}},
        FineCase{"TheReleaseWithShiftIsAFineMoveToo", CD, false, {{20, true, 2}}, {59, true, 5}},
        FineCase{
            "CursorATenth", CD, true, {{-100, true, -10}, {-101, false, -11}}, {-101, false, -11}},
        FineCase{"FoldedSlide", Folded, false, {{-40, true, -4}, {-41, false, -5}}, {0, false, 36}},
        FineCase{
            "FoldedCursor", Folded, true, {{300, true, 30}, {390, true, 39}}, {390, true, 39}}),
    [](const ::testing::TestParamInfo<FineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(argc, argv);
}

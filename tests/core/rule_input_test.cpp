// SPDX-License-Identifier: MIT
// Keyboard steps and Shift-dragging, through both programs' models.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/rule_colors.h"
#include "foldedrule/model.h"
#include "sliderule/memory_grid.h"
#include "sliderule/model.h"

namespace rechenstab {
namespace {

// Which rule's model a case drives, by the rule's id.
using RuleId = std::string_view;

// One program's model at its layout size, activated and painted once.
struct Rule {
    explicit Rule(RuleId program) {
        if (program == RuleId("sliderule"))
            model = std::make_unique<SlideRuleModel>(readings);
        else
            model = std::make_unique<FoldedRuleModel>();
        model->FormActivate();
        model->PB1Paint();
    }
    // A slide strip at the layout size: the upper C band, or the folded rule's slide.
    int SlideY() const { return dynamic_cast<SlideRuleModel*>(model.get()) ? 80 : 200; }

    MemoryReadingsGrid readings;
    std::unique_ptr<RuleModel> model;
};

struct KeyCase {
    const char* name;
    RuleId program;
    int slide, cursor;  // before the key
    KeyPress key;
    int wantSlide, wantCursor;
};

constexpr KeyPress Key(RuleKey key, bool shift = false, bool ctrl = false) {
    return {key, shift, ctrl, false};
}

class KeySteps : public testing::TestWithParam<KeyCase> {};

// Each key paints once and leaves the readings a drag to the same place would leave.
TEST_P(KeySteps, MoveByTheDragRulesAndRepaint) {
    const KeyCase& c = GetParam();
    Rule rule(c.program);
    RuleModel& model = *rule.model;
    model.Place({c.slide, c.cursor});
    const int paints = model.RenderCount();

    EXPECT_TRUE(model.PB1KeyDown(c.key));
    EXPECT_EQ(model.Drag().SlideOffset, c.wantSlide);
    EXPECT_EQ(model.Drag().CursorX, c.wantCursor);
    EXPECT_EQ(model.RenderCount(), paints + 1);

    Rule placed(c.program);
    placed.model->Place({c.wantSlide, c.wantCursor});
    placed.model->PB1Paint();
    EXPECT_EQ(model.SettingText(), placed.model->SettingText());
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(rule.readings.Cell(column, row), placed.readings.Cell(column, row));
    EXPECT_EQ(rule.readings.TaskLine(), placed.readings.TaskLine());
}

constexpr RuleId CD = RuleId("sliderule");
constexpr RuleId Folded = RuleId("foldedrule");

// Cursor travel: -20 .. 1064 on sliderule (1164 wide), -20 .. 811 on foldedrule (911 wide).
INSTANTIATE_TEST_SUITE_P(
    BothRules, KeySteps,
    testing::Values(
        KeyCase{"RightStepsOnePixel", CD, 0, 150, Key(RuleKey::Right), 0, 151},
        KeyCase{"LeftStepsOnePixel", CD, 0, 150, Key(RuleKey::Left), 0, 149},
        KeyCase{"ShiftStepsTen", CD, 0, 150, Key(RuleKey::Right, true), 0, 160},
        KeyCase{"ShiftLeftStopsAtLeftIndex", CD, 0, -15, Key(RuleKey::Left, true), 0, -20},
        KeyCase{"RightStopsAtRightIndex", CD, 0, 1064, Key(RuleKey::Right), 0, 1064},
        KeyCase{"CtrlMovesSlide", CD, 0, 150, Key(RuleKey::Right, false, true), 1, 150},
        KeyCase{"CtrlShiftMovesSlideTen", CD, 5, 150, Key(RuleKey::Left, true, true), -5, 150},
        KeyCase{"SlideHasNoBounds", CD, 5000, 150, Key(RuleKey::Right, true, true), 5010, 150},
        // The slider's keys: Up and Down as Right and Left, the page keys as with Shift.
        KeyCase{"UpStepsRight", CD, 0, 150, Key(RuleKey::Up), 0, 151},
        KeyCase{"DownStepsLeft", CD, 0, 150, Key(RuleKey::Down), 0, 149},
        KeyCase{"ShiftUpStepsTen", CD, 0, 150, Key(RuleKey::Up, true), 0, 160},
        KeyCase{"PageUpStepsTen", CD, 0, 150, Key(RuleKey::PageUp), 0, 160},
        KeyCase{"PageDownStepsTen", CD, 0, 150, Key(RuleKey::PageDown), 0, 140},
        KeyCase{"PageDownStopsAtLeftIndex", CD, 0, -15, Key(RuleKey::PageDown), 0, -20},
        KeyCase{"CtrlDownMovesSlide", CD, 3, 150, Key(RuleKey::Down, false, true), 2, 150},
        KeyCase{"CtrlPageUpMovesSlideTen", CD, 3, 150, Key(RuleKey::PageUp, false, true), 13, 150},
        KeyCase{"HomeToLeftIndex", CD, 300, 600, Key(RuleKey::Home), 300, -20},
        KeyCase{"EndToRightIndex", CD, 300, 600, Key(RuleKey::End, true, true), 300, 1064},
        // Left beyond the right end, where a narrower window left the cursor: clamped back.
        KeyCase{"StepFromBeyondTheEndClamps", CD, 0, 2000, Key(RuleKey::Left), 0, 1064},
        KeyCase{"FoldedRight", Folded, 0, 150, Key(RuleKey::Right, true), 0, 160},
        KeyCase{"FoldedCtrlLeft", Folded, 0, 150, Key(RuleKey::Left, false, true), -1, 150},
        KeyCase{"FoldedEnd", Folded, 0, 150, Key(RuleKey::End), 0, 811},
        KeyCase{"FoldedShiftRightStops", Folded, 0, 805, Key(RuleKey::Right, true), 0, 811},
        KeyCase{"FoldedPageUpStops", Folded, 0, 805, Key(RuleKey::PageUp), 0, 811},
        KeyCase{"FoldedCtrlPageDown", Folded, 0, 150, Key(RuleKey::PageDown, false, true), -10,
                150}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(RuleKeys, HomeAndEndReadTheIndices) {
    Rule rule(RuleId("sliderule"));
    rule.model->PB1KeyDown(Key(RuleKey::End));
    EXPECT_EQ(rule.readings.Cell(2, 3), "10");
    EXPECT_EQ(rule.readings.TaskLine(), "1 · 10 = 10");
    rule.model->PB1KeyDown(Key(RuleKey::Home));
    EXPECT_EQ(rule.readings.Cell(2, 3), "1");
}

TEST(RuleKeys, AltKeysAreNotTheRules) {
    Rule rule(RuleId("sliderule"));
    const int paints = rule.model->RenderCount();
    EXPECT_FALSE(rule.model->PB1KeyDown({RuleKey::Left, false, false, true}));
    EXPECT_EQ(rule.model->Drag().CursorX, 150);
    EXPECT_EQ(rule.model->RenderCount(), paints);
}

TEST(RuleKeys, AreTakenButIgnoredDuringAMouseDrag) {
    for (RuleId program : {RuleId("sliderule"), RuleId("foldedrule")}) {
        Rule rule(program);
        RuleModel& model = *rule.model;
        model.PB1MouseDown(500, rule.SlideY());
        ASSERT_TRUE(model.Drag().SlideDragging);
        const int paints = model.RenderCount();
        for (RuleKey key : {RuleKey::Left, RuleKey::Right, RuleKey::Home, RuleKey::End, RuleKey::Up,
                            RuleKey::Down, RuleKey::PageUp, RuleKey::PageDown}) {
            EXPECT_TRUE(model.PB1KeyDown(Key(key, true, false)));
            EXPECT_TRUE(model.PB1KeyDown(Key(key, false, true)));
        }
        EXPECT_EQ(model.Drag().SlideOffset, 0);
        EXPECT_EQ(model.Drag().CursorX, 150);
        EXPECT_EQ(model.RenderCount(), paints);
        // After the release the keys work again.
        model.PB1MouseUp(500);
        model.PB1KeyDown(Key(RuleKey::Right));
        EXPECT_EQ(model.Drag().CursorX, 151);
    }
}

struct Move {
    int x;
    bool shift;
    int want;  // the grabbed part's position after the move
};

struct FineCase {
    const char* name;
    bool cursor;  // grab the cursor by its frame, else the slide
    int pressX;
    std::vector<Move> moves;
    int release;  // the part's position after a release at the last x, Shift still as last
};

class FineDrag : public testing::TestWithParam<FineCase> {};

TEST_P(FineDrag, ShiftMovesATenthAndLettingGoContinuesWithoutAJump) {
    const FineCase& c = GetParam();
    Rule rule(RuleId("sliderule"));
    RuleModel& model = *rule.model;
    // The yellow ring's top rows at the start (x 145 .. 274), or the upper C band.
    const int y = c.cursor ? 12 : 80;
    ASSERT_EQ(model.ShownColor(c.pressX, y) == CursorColor, c.cursor);
    model.PB1MouseDown(c.pressX, y);
    auto position = [&] { return c.cursor ? model.Drag().CursorX : model.Drag().SlideOffset; };
    for (const Move& m : c.moves) {
        model.PB1MouseMove(m.x, m.shift);
        EXPECT_EQ(position(), m.want) << "after the move to " << m.x;
    }
    model.PB1MouseUp(c.moves.back().x, c.moves.back().shift);
    EXPECT_EQ(position(), c.release);
    EXPECT_FALSE(model.Dragging());
}

INSTANTIATE_TEST_SUITE_P(
    SlideAndCursor, FineDrag,
    testing::Values(
        // 25 pixels make 2 and carry 5 tenths; 5 more make the third.
        FineCase{"TenthsCarryOver", false, 300, {{325, true, 2}, {330, true, 3}}, 3},
        // Back and forth by the same amount returns exactly, in both directions.
        FineCase{"NoDriftBackAndForth",
                 false,
                 300,
                 {{307, true, 0}, {300, true, 0}, {293, true, 0}, {300, true, 0}},
                 0},
        FineCase{"LeftwardsTruncateTowardZero", false, 300, {{281, true, -1}, {280, true, -2}}, -2},
        // 100 pixels with Shift move the slide 10; then it follows the mouse from there.
        FineCase{"ReleasingShiftContinuesFromThePart",
                 false,
                 300,
                 {{400, true, 10}, {401, false, 11}, {450, false, 60}},
                 60},
        FineCase{"PressingShiftMidDragSlowsFromThePart",
                 false,
                 300,
                 {{350, false, 50}, {360, true, 51}},
                 51},
        FineCase{
            "ReleaseWithShiftIsTheLastFineMove", false, 300, {{300, false, 0}, {339, true, 3}}, 3},
        FineCase{"CursorSlowedToo", true, 150, {{1150, true, 250}, {1151, false, 251}}, 251},
        // At the clamp the mouse runs on at a tenth: the cursor stands until it comes back.
        FineCase{"CursorClampHoldsTheGrabPoint",
                 true,
                 150,
                 {{-200, false, -20}, {-1000, true, -20}, {1400, true, -20}, {1500, false, 60}},
                 60}),
    [](const testing::TestParamInfo<FineCase>& info) { return std::string(info.param.name); });

TEST(FineDrag, ShiftWithoutADragChangesNothing) {
    Rule rule(RuleId("foldedrule"));
    RuleModel& model = *rule.model;
    const DragState before = model.Drag();
    model.PB1MouseMove(900, true);
    model.PB1MouseUp(950, true);
    EXPECT_EQ(model.Drag().GrabOffset, before.GrabOffset);
    EXPECT_EQ(model.Drag().SlideOffset, before.SlideOffset);
    // Travel outside a drag does not count toward the next one.
    model.PB1MouseDown(500, rule.SlideY());
    model.PB1MouseMove(510, true);
    EXPECT_EQ(model.Drag().SlideOffset, 1);
}

// A setting placed from outside stands as given and paints nothing; during a mouse drag the
// grabbed part keeps its hold, so that the next move, plain or with Shift, puts it where the
// mouse holds it, as if nothing had placed it.
TEST(RulePlace, SetsThePartsWithoutAPaintAndLeavesADragItsHold) {
    for (RuleId program : {RuleId("sliderule"), RuleId("foldedrule")}) {
        SCOPED_TRACE(program == RuleId("sliderule") ? "sliderule" : "foldedrule");
        Rule rule(program);
        RuleModel& model = *rule.model;
        const int paints = model.RenderCount();
        model.Place({-300, 700});
        EXPECT_EQ(model.Places(), (RulePlaces{-300, 700}));
        EXPECT_EQ(model.RenderCount(), paints);
        EXPECT_FALSE(model.Dragging());

        // Grabbed 800 pixels right of its offset.
        model.PB1MouseDown(500, rule.SlideY());
        ASSERT_TRUE(model.Drag().SlideDragging);
        model.Place({40, 60});
        EXPECT_TRUE(model.Drag().SlideDragging);
        EXPECT_EQ(model.Places(), (RulePlaces{40, 60}));
        model.PB1MouseMove(510);
        EXPECT_EQ(model.Places(), (RulePlaces{-290, 60}));
        // Twenty pixels with Shift: two for the slide.
        model.PB1MouseMove(530, true);
        EXPECT_EQ(model.Places(), (RulePlaces{-288, 60}));
        model.PB1MouseUp(530);
        EXPECT_FALSE(model.Dragging());
        EXPECT_EQ(model.Places(), (RulePlaces{-288, 60}));
    }
}

// A setting nothing has checked is held to what a drag could reach on the box as it is now.
TEST(RulePlace, WithinReachHoldsTheSettingToTheBoxAsItIsNow) {
    struct Case {
        RuleId program;
        int width;
        std::int64_t slide, cursor;
        RulePlaces placed;
    };
    // A scale length and the cursor's travel of width - 80 and -20 .. width - 100.
    const Case cases[] = {
        {RuleId("sliderule"), 600, 5000, 5000, {520, 500}},
        {RuleId("sliderule"), 600, -5000, -5000, {-520, -20}},
        {RuleId("sliderule"), 600, 300, 400, {300, 400}},
        {RuleId("foldedrule"), 300, 5000, 5000, {220, 200}},
        {RuleId("foldedrule"), 300, -221, 201, {-220, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << ": " << c.slide << ", " << c.cursor);
        Rule rule(c.program);
        if (auto* slideRule = dynamic_cast<SlideRuleModel*>(rule.model.get()))
            slideRule->SetClientSize(c.width, 300 + SlideRuleModel::kPanelHeight);
        else
            static_cast<FoldedRuleModel&>(*rule.model).SetPaintBoxSize(c.width, 300);
        const int paints = rule.model->RenderCount();
        rule.model->PlaceWithinReach(c.slide, c.cursor);
        EXPECT_EQ(rule.model->Places(), c.placed);
        EXPECT_EQ(rule.model->RenderCount(), paints);
    }
}
}  // namespace
}  // namespace rechenstab

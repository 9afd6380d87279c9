// SPDX-License-Identifier: MIT
// The rule's keys and the focus in both windows on Qt's offscreen platform, the keys going
// through the platform window as a keyboard's do.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/setting_values.h"
#include "sliderule/memory_grid.h"
#include "tests/support/application_main.h"
#include "tests/support/offscreen_window.h"
#include "tests/support/rule_window.h"

namespace rechenstab {
namespace {

// Sends keys, clicks and focus changes to a shown window and compares three things: the model's
// positions, the picture the box holds, and the pixels really on the screen. The last two differ
// by the focus frame, so ShowsPicture is told whether to expect it. Tables of cases drive the key
// steps, the frame and the setting by typed value; the other tests walk through the tab order, the
// readings table's corner and the panel key. Most steps build on the focus left by the step
// before, so their order matters.
constexpr int kFrameWidth = 2;

// Cuts the box's area out of the window's screen picture, so that it includes what is drawn over
// the model's picture, such as the focus frame; ShownImage would not show that.
QImage BoxOnScreen(const RuleWindow& w) {
    return OnScreen(w.form, QRect(w.InWindow(0, 0), w.box->size()));
}

// Whether `screen` shows `picture`, with the focus frame's two highlighted pixels over its
// border or without any.
::testing::AssertionResult ShowsPicture(const QImage& screen, const QImage& picture, bool framed,
                                        QRgb highlight) {
    // Sizes come first, because the loop below reads both images at the same coordinates and
    // QImage::pixel has no defined result outside the image.
    if (screen.size() != picture.size())
        return ::testing::AssertionFailure() << "the screen shows another size";
    // All that lies outside this rectangle is the frame: the two outermost pixel rows and columns
    // on each side.
    const QRect inside =
        screen.rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            // Without the frame the border too must show the picture, so a frame left standing
            // fails just as a missing one does.
            const QRgb want = framed && !inside.contains(x, y) ? highlight : picture.pixel(x, y);
            // The mask drops the alpha byte, so that two images of different formats compare by
            // colour alone: 0xFFF0F0F0 and 0x00F0F0F0 count as equal.
            if ((screen.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF))
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") differs " << (framed ? "with" : "without")
                       << " the frame";
        }
    }
    return ::testing::AssertionSuccess();
}

// Taken from the box's own palette, so the expected frame colour follows whatever style the tests
// run under.
QRgb Highlight(const RuleWindow& w) {
    return w.box->palette().color(QPalette::Highlight).rgb();
}

// Notes how often `key` reaches a widget, as it does when its child does not take it.
class KeyWatch : public QObject {
public:
    // Watches as an event filter on the widget, which sees an event before the widget does. Qt
    // passes a key press that a child ignores on to its parent, so a filter on the parent counts
    // just the presses the child left. Qt drops the filter by itself when the watch is destroyed.
    KeyWatch(QWidget& widget, Qt::Key key) : key_(key) { widget.installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Only the press counts; a key click also sends a release, which would double the number.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_)
            ++presses;
        // False lets the event go on to the widget, so watching does not change what the key does.
        return false;
    }

private:
    Qt::Key key_;
};

// Compares the twelve cells and the task line with readings computed apart from the window. The
// checks are EXPECTs, so one run reports each cell that differs. Cells are addressed column first.
void ExpectReadingsOf(const TForm1& form, const MemoryReadingsGrid& expected) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(form.Cell(column, row), expected.Cell(column, row))
                << "cell " << column << ", " << row;
        }
    }
    EXPECT_EQ(form.Label2->text().toStdString(), expected.TaskLine());
}

// --- Key steps ------------------------------------------------------------------------------

struct KeyCase {
    const char* name;
    RuleId program;
    int slide, cursor;  // before the key
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Taken means that the rule used the key up, not that something moved: Left at the left end is
    // taken, stays at -20 and still paints once.
    bool taken;
    // Absolute positions, with the stops already applied: Shift+Right from 1060 would give 1070
    // and ends at 1064. The slide may go below zero, as from 5 to -5.
    int wantSlide, wantCursor;
};

class KeySteps : public ::testing::TestWithParam<KeyCase> {};

// Each key the rule takes paints once, at once, with the readings that go with the new place;
// any other goes on to the box's parent and changes nothing.
TEST_P(KeySteps, MoveThePartAndShowItWithItsReadings) {
    const KeyCase& c = GetParam();
    RuleWindow w(c.program);
    ASSERT_TRUE(w.Open());
    // As by Tab, so that the frame is up before the key: foldedrule's box has the focus already.
    w.box->clearFocus();
    // The reason is what raises the frame, which the comparison with the screen below expects even
    // for keys the rule does not take.
    w.box->setFocus(Qt::TabFocusReason);
    w.Place(c.slide, c.cursor);
    // Paints still waiting from the focus change and the placing are done here; otherwise they
    // could be counted as the key's own.
    ASSERT_TRUE(RunEventLoopDry());
    KeyWatch parent(*w.box->parentWidget(), c.key);
    const int renders = w.model->RenderCount();

    QTest::keyClick(w.Handle(), c.key, c.modifiers);
    EXPECT_EQ(w.model->Drag().SlideOffset, c.wantSlide);
    EXPECT_EQ(w.model->Drag().CursorX, c.wantCursor);
    // No event has been processed since the key, so a render that was only scheduled would not be
    // counted yet and a taken key would fail here.
    EXPECT_EQ(w.model->RenderCount() - renders, c.taken ? 1 : 0);
    MemoryReadingsGrid readings;
    const QImage expected = w.Expected(&readings);
    // On the screen before any event is processed.
    EXPECT_TRUE(ShowsPicture(BoxOnScreen(w), expected, true, Highlight(w)));
    EXPECT_EQ(w.box->ShownImage(), expected);
    // SlideRule() is null for foldedrule, which has no such table to compare; its readings are
    // checked only through the picture.
    if (TForm1* form = w.SlideRule())
        ExpectReadingsOf(*form, readings);
    EXPECT_EQ(parent.presses, c.taken ? 0 : 1);
    ASSERT_TRUE(RunEventLoopDry());
    // Counted again once the queue is empty, to catch a second, late paint that the first count
    // could not see.
    EXPECT_EQ(w.model->RenderCount() - renders, c.taken ? 1 : 0);
}

constexpr RuleId CD = RuleId("sliderule");
constexpr RuleId Folded = RuleId("foldedrule");
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;

// The cursor travels -20 .. 1064 on sliderule, -20 .. 811 on foldedrule (its hairline 60 to
// the right).
INSTANTIATE_TEST_SUITE_P(
    BothWindows, KeySteps,
    ::testing::Values(
        KeyCase{"RightStepsOnePixel", CD, 0, 150, Qt::Key_Right, None, true, 0, 151},
        KeyCase{"LeftStepsOnePixel", CD, 0, 150, Qt::Key_Left, None, true, 0, 149},
        KeyCase{"ShiftStepsTen", CD, 0, 150, Qt::Key_Right, Shift, true, 0, 160},
        KeyCase{"ShiftLeftStopsAtTheLeftEnd", CD, 0, -15, Qt::Key_Left, Shift, true, 0, -20},
        KeyCase{"LeftAtTheLeftEndStays", CD, 0, -20, Qt::Key_Left, None, true, 0, -20},
        KeyCase{"ShiftRightStopsAtTheRightEnd", CD, 0, 1060, Qt::Key_Right, Shift, true, 0, 1064},
        KeyCase{"CtrlMovesTheSlide", CD, 0, 150, Qt::Key_Right, Ctrl, true, 1, 150},
        KeyCase{"CtrlShiftMovesTheSlideTen", CD, 5, 150, Qt::Key_Left, Ctrl | Shift, true, -5, 150},
        KeyCase{"HomeToTheLeftIndex", CD, 300, 600, Qt::Key_Home, None, true, 300, -20},
        KeyCase{"EndToTheRightIndex", CD, 300, 600, Qt::Key_End, None, true, 300, 1064},
        KeyCase{"AltLeftIsNotTheRules", CD, 0, 150, Qt::Key_Left, Alt, false, 0, 150},
        KeyCase{"AltEndIsNotTheRules", CD, 0, 150, Qt::Key_End, Alt, false, 0, 150},
        KeyCase{"InsertIsNotTheRules", CD, 0, 150, Qt::Key_Insert, None, false, 0, 150},
        KeyCase{"UpStepsRight", CD, 0, 150, Qt::Key_Up, None, true, 0, 151},
        KeyCase{"DownStepsLeft", CD, 0, 150, Qt::Key_Down, None, true, 0, 149},
        KeyCase{"PageUpStepsTen", CD, 0, 150, Qt::Key_PageUp, None, true, 0, 160},
        KeyCase{"PageDownStepsTen", CD, 0, 150, Qt::Key_PageDown, None, true, 0, 140},
        KeyCase{"CtrlUpMovesTheSlide", CD, 0, 150, Qt::Key_Up, Ctrl, true, 1, 150},
        KeyCase{"CtrlPageDownMovesTheSlideTen", CD, 0, 150, Qt::Key_PageDown, Ctrl, true, -10, 150},
        KeyCase{"AltUpIsNotTheRules", CD, 0, 150, Qt::Key_Up, Alt, false, 0, 150},
        KeyCase{"FoldedRight", Folded, 0, 150, Qt::Key_Right, None, true, 0, 151},
        KeyCase{"FoldedShiftLeftStops", Folded, 0, -12, Qt::Key_Left, Shift, true, 0, -20},
        KeyCase{"FoldedShiftRightStops", Folded, 0, 805, Qt::Key_Right, Shift, true, 0, 811},
        KeyCase{"FoldedCtrlLeft", Folded, 0, 150, Qt::Key_Left, Ctrl, true, -1, 150},
        KeyCase{"FoldedHome", Folded, 40, 400, Qt::Key_Home, None, true, 40, -20},
        KeyCase{"FoldedEnd", Folded, 40, 150, Qt::Key_End, None, true, 40, 811},
        KeyCase{"FoldedAltRight", Folded, 0, 150, Qt::Key_Right, Alt, false, 0, 150},
        KeyCase{"FoldedDown", Folded, 0, 150, Qt::Key_Down, None, true, 0, 149},
        KeyCase{"FoldedPageUpStops", Folded, 0, 805, Qt::Key_PageUp, None, true, 0, 811}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A key during a drag must move neither part, nor disturb the grab that later mouse moves are
// measured from. Both programs are tried, with keys for the cursor and one for the slide.
TEST(RuleKeys, AreIgnoredWhileTheMouseDragsAndWorkAfterTheRelease) {
    for (RuleId program : {RuleId("sliderule"), RuleId("foldedrule")}) {
        SCOPED_TRACE(ProgramName(program));
        RuleWindow w(program);
        ASSERT_TRUE(w.Open());
        const QPoint press = w.OnSlide();
        QTest::mousePress(w.Handle(), Qt::LeftButton, {}, w.InWindow(press.x(), press.y()));
        QTest::mouseMove(w.Handle(), w.InWindow(press.x() + 30, press.y()));
        ASSERT_TRUE(w.model->Drag().SlideDragging);
        // The box has the focus, so the keys do reach the rule; that they change nothing is then
        // the rule's doing and not a matter of lost focus.
        ASSERT_EQ(w.box, QApplication::focusWidget());
        const QImage during = w.box->ShownImage();
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        for (const Key& k :
             {Key{Qt::Key_Right, Qt::NoModifier}, Key{Qt::Key_Left, Qt::ShiftModifier},
              Key{Qt::Key_Right, Qt::ControlModifier}, Key{Qt::Key_Home, {}}, Key{Qt::Key_End, {}},
              Key{Qt::Key_Up, {}}, Key{Qt::Key_PageDown, {}}}) {
            QTest::keyClick(w.Handle(), k.key, k.modifiers);
            EXPECT_EQ(w.model->Drag().SlideOffset, 30);
            EXPECT_EQ(w.model->Drag().CursorX, 150);
            EXPECT_TRUE(w.model->Drag().SlideDragging);
        }
        EXPECT_EQ(w.box->ShownImage(), during);
        // The grab is where it was: the slide goes on following the mouse.
        QTest::mouseMove(w.Handle(), w.InWindow(press.x() + 40, press.y()));
        // 40 is the whole way from the press. Had a key moved the slide or its grab point, the sum
        // would be off by that step.
        EXPECT_EQ(w.model->Drag().SlideOffset, 40);
        QTest::mouseRelease(w.Handle(), Qt::LeftButton, {}, w.InWindow(press.x() + 40, press.y()));
        QTest::keyClick(w.Handle(), Qt::Key_Right);
        // The cursor is still at its starting 150 and goes to 151, so none of the ignored keys was
        // kept back and carried out after the release.
        EXPECT_EQ(w.model->Drag().CursorX, 151);
        EXPECT_EQ(w.box->ShownImage(), w.Expected());
    }
}

// --- Focus ----------------------------------------------------------------------------------

// The scale choice is one stop, entered on its checked button, whichever that is: the arrow
// keys move between its buttons. The loupe's button comes after it.
TEST(RuleFocus, TabReachesTheRuleAfterTheTableTheScaleChoiceAndTheLoupe) {
    // Each pass starts and ends on the table: once round forwards, then backwards to the scale
    // choice, an arrow key to its other button, and one more Shift+Tab to the table. The first
    // pass has button 1 checked and leaves button 0 checked for the second.
    RuleWindow w(RuleId("sliderule"));
    ASSERT_TRUE(w.Open());
    TForm1& form = *w.SlideRule();
    ASSERT_EQ(QApplication::focusWidget(), form.SG1);
    QWidget* loupe = form.Loupe1->Button;
    for (const int checked : {1, 0}) {
        SCOPED_TRACE(checked);
        const std::vector<QWidget*> forward = {form.RG1->Button(checked), loupe, form.PB1,
                                               form.SG1};
        for (QWidget* next : forward) {
            QTest::keyClick(w.Handle(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
        }
        QTest::keyClick(w.Handle(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), form.PB1);
        QTest::keyClick(w.Handle(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), loupe);
        QTest::keyClick(w.Handle(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), form.RG1->Button(checked));
        // The arrow key checks the other button, where the next Tab comes in.
        QTest::keyClick(w.Handle(), checked == 1 ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), form.RG1->Button(1 - checked));
        EXPECT_EQ(form.RG1->ItemIndex(), 1 - checked);
        // From the newly checked button a single Shift+Tab leaves the whole group; a stop on the
        // other button would show here.
        QTest::keyClick(w.Handle(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), form.SG1);
    }
}

// The ways the focus or a key can come to the box or go from it, played one after another by Take.
enum class Step { TabToBox, BacktabToBox, ClickBox, RuleKey, AltKey, AwayAndBack, ClickTable };

struct FrameCase {
    const char* name;
    RuleId program;
    std::vector<Step> steps;
    // Focus and frame are told apart, as after a click the box has the focus and yet no frame.
    bool boxFocused;
    bool framed;
};

class FocusFrame : public ::testing::TestWithParam<FrameCase> {};

// Carries out one step. The form is null for foldedrule, so the steps that go through its table or
// loupe button, TabToBox, BacktabToBox and ClickTable, may be used only in sliderule cases; the
// others work in both.
void Take(RuleWindow& w, Step step, QWidget& other) {
    TForm1* form = w.SlideRule();
    switch (step) {
        case Step::TabToBox:
            // Puts the focus on the stop just before the box, so that one real Tab key brings it
            // in with the reason Qt gives for the keyboard.
            form->Loupe1->Button->setFocus();
            QTest::keyClick(w.Handle(), Qt::Key_Tab);
            break;
        case Step::BacktabToBox:
            // The tab order is a ring in which the table follows the box, so Shift+Tab from the
            // table leads back to the box.
            form->SG1->setFocus();
            QTest::keyClick(w.Handle(), Qt::Key_Tab, Qt::ShiftModifier);
            break;
        case Step::ClickBox:
            // The stator, where a press grabs nothing.
            QTest::mouseClick(w.Handle(), Qt::LeftButton, {},
                              w.InWindow(600, form != nullptr ? 200 : 60));
            break;
        case Step::RuleKey:
            QTest::keyClick(w.Handle(), Qt::Key_Right);
            break;
        case Step::AltKey:
            // Alt+Right reaches the box but is not the rule's key, so it must not bring up the
            // frame after a click.
            QTest::keyClick(w.Handle(), Qt::Key_Right, Qt::AltModifier);
            break;
        case Step::AwayAndBack:
            // Another window becomes active and then this one again, so the box gets its focus
            // back by activation, neither by Tab nor by click. The frame has to be as it was
            // before.
            ShowAndWait(other);
            ActivateAndWait(other);
            ActivateAndWait(*w.form);
            break;
        case Step::ClickTable: {
            // The model's index takes row, then column, so this is row 2, column 1. The rectangle
            // is in viewport coordinates, which is why the click goes to the viewport.
            const QRect cell = form->SG1->visualRect(form->SG1->model()->index(2, 1));
            QTest::mouseClick(form->SG1->viewport(), Qt::LeftButton, {}, cell.center());
            break;
        }
    }
}

// The frame shows the keyboard's place, as a browser's :focus-visible: over the picture on the
// screen, never in the picture the model painted.
TEST_P(FocusFrame, ShowsOnlyWhenTheFocusCameByKeyboard) {
    const FrameCase& c = GetParam();
    RuleWindow w(c.program);
    QWidget other;
    other.resize(100, 100);
    ASSERT_TRUE(w.Open());
    // With no steps at all the box is checked as the window opens, which is how foldedrule's first
    // focus is tested.
    for (Step step : c.steps) {
        Take(w, step, other);
        ASSERT_TRUE(RunEventLoopDry());
    }
    EXPECT_EQ(w.box->hasFocus(), c.boxFocused);
    const QImage expected = w.Expected();
    // The model's picture must be the same with and without the frame; only the comparison with
    // the screen after it may see a difference.
    EXPECT_EQ(w.box->ShownImage(), expected);
    EXPECT_TRUE(ShowsPicture(BoxOnScreen(w), expected, c.framed, Highlight(w)));
}

using S = Step;
// After a click the frame stays off until the rule takes a key: Right brings it up, Alt+Right does
// not. Going to another window and back keeps either state, and a click on the table takes focus
// and frame away together.
INSTANTIATE_TEST_SUITE_P(
    BothWindows, FocusFrame,
    ::testing::Values(
        FrameCase{"ByTab", CD, {S::TabToBox}, true, true},
        FrameCase{"ByBacktab", CD, {S::BacktabToBox}, true, true},
        FrameCase{"NotByAClick", CD, {S::ClickBox}, true, false},
        FrameCase{"ByAKeyAfterAClick", CD, {S::ClickBox, S::RuleKey}, true, true},
        FrameCase{"NotByAKeyTheRuleDoesNotTake", CD, {S::ClickBox, S::AltKey}, true, false},
        FrameCase{"BackWithTheWindow", CD, {S::TabToBox, S::AwayAndBack}, true, true},
        FrameCase{
            "NotBackWithTheWindowAfterAClick", CD, {S::ClickBox, S::AwayAndBack}, true, false},
        FrameCase{"GoneWithTheFocus", CD, {S::TabToBox, S::RuleKey, S::ClickTable}, false, false},
        FrameCase{"FoldedNotByActivation", Folded, {}, true, false},
        FrameCase{"FoldedNotByAClick", Folded, {S::ClickBox}, true, false},
        FrameCase{"FoldedByAKey", Folded, {S::RuleKey}, true, true},
        FrameCase{"FoldedAwayAndBack", Folded, {S::RuleKey, S::AwayAndBack}, true, true}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// --- The readings table's corner ------------------------------------------------------------

struct Cell {
    // Column first, as in the grid's own Cell(column, row), while Qt's item and index take the row
    // first.
    int column, row;
    // From this the compiler also derives the != that tells whether a key moved the current cell.
    bool operator==(const Cell&) const = default;
};

// Found by GoogleTest through the argument's namespace, so a failed comparison prints as (1, 0)
// and not as raw bytes.
void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "(" << cell.column << ", " << cell.row << ")";
}

Cell Current(const ui::StringGrid& grid) {
    return {grid.currentColumn(), grid.currentRow()};
}

// The corner cell (0, 0) holds no reading: it must never look chosen. On the screen it is
// the table's plain grey however the table got the focus.
::testing::AssertionResult CornerIsPlain(ui::StringGrid& grid) {
    // Current and selected are separate states in a Qt table, and either may mark a cell, so both
    // are asked before the pixels are looked at.
    if (Current(grid) == Cell{0, 0})
        return ::testing::AssertionFailure() << "the corner is current";
    if (grid.item(0, 0)->isSelected())
        return ::testing::AssertionFailure() << "the corner is selected";
    // Renders the viewport alone, whose coordinates are those visualRect uses, so the corner's
    // rectangle fits the image without shifting.
    const QImage shown = grid.viewport()->grab().toImage();
    const QRect corner = grid.visualRect(grid.model()->index(0, 0));
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=.
    for (int y = corner.top(); y <= corner.bottom(); ++y) {
        for (int x = corner.left(); x <= corner.right(); ++x) {
            if ((shown.pixel(x, y) & 0xFFFFFF) != 0xF0F0F0u)
                return ::testing::AssertionFailure()
                       << "the corner is marked at " << x << ", " << y;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(ReadingsCorner, NeverLooksChosenHoweverTheTableGetsTheFocus) {
    struct Way {
        const char* name;
        // A plain function pointer is enough, since none of the lambdas captures anything. The
        // first does nothing, as the table has the focus once the window is open.
        void (*focus)(RuleWindow&);
    };
    const Way ways[] = {
        {"the window's first focus", [](RuleWindow&) {}},
        {"Tab from the rule",
         [](RuleWindow& w) {
             w.box->setFocus();
             QTest::keyClick(w.Handle(), Qt::Key_Tab);
         }},
        {"Backtab from the scale choice",
         [](RuleWindow& w) {
             // The scale choice comes right after the table in the tab order, so Shift+Tab from it
             // enters the table backwards.
             w.SlideRule()->RG1->Button(0)->setFocus();
             QTest::keyClick(w.Handle(), Qt::Key_Tab, Qt::ShiftModifier);
         }},
        {"a click on the corner",
         [](RuleWindow& w) {
             ui::StringGrid* grid = w.SlideRule()->SG1;
             // The focus is taken away first, so that it is the click on the corner that brings it
             // to the table.
             w.box->setFocus();
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                               grid->visualRect(grid->model()->index(0, 0)).center());
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A window for each way, because the table keeps its current cell and one way would
        // otherwise start where the last one ended.
        RuleWindow w(RuleId("sliderule"));
        ASSERT_TRUE(w.Open());
        way.focus(w);
        ASSERT_TRUE(RunEventLoopDry());
        ui::StringGrid& grid = *w.SlideRule()->SG1;
        ASSERT_EQ(QApplication::focusWidget(), &grid);
        EXPECT_TRUE(CornerIsPlain(grid));
        // The keyboard starts on the first cell that holds something.
        EXPECT_EQ(Current(grid), (Cell{1, 0}));
    }
}

TEST(ReadingsCorner, ArrowKeysMoveAmongTheOtherCellsAndPassTheCornerBy) {
    RuleWindow w(RuleId("sliderule"));
    ASSERT_TRUE(w.Open());
    ui::StringGrid& grid = *w.SlideRule()->SG1;
    ASSERT_EQ(QApplication::focusWidget(), &grid);
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Cell current;
    };
    // One continuous walk: each entry starts from the cell the one before it reached. Up from (0,
    // 1) stays, as only the corner lies above it. In the top row Home stops at (1, 0), and PageUp
    // stops at row 1 in the left column but reaches row 0 in the next. Ctrl+Home goes to (0, 1).
    const Press presses[] = {
        {Qt::Key_Left, {}, {1, 0}},
        {Qt::Key_Down, {}, {1, 1}},
        {Qt::Key_Left, {}, {0, 1}},
        {Qt::Key_Up, {}, {0, 1}},
        {Qt::Key_Down, {}, {0, 2}},
        {Qt::Key_Right, {}, {1, 2}},
        {Qt::Key_End, {}, {2, 2}},
        {Qt::Key_Up, {}, {2, 1}},
        {Qt::Key_Up, {}, {2, 0}},
        {Qt::Key_Home, {}, {1, 0}},
        {Qt::Key_End, Qt::ControlModifier, {2, 3}},
        {Qt::Key_Home, Qt::ControlModifier, {0, 1}},
        {Qt::Key_PageDown, {}, {0, 3}},
        {Qt::Key_PageUp, {}, {0, 1}},
        {Qt::Key_Right, {}, {1, 1}},
        {Qt::Key_PageUp, {}, {1, 0}},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(QKeySequence(p.key | p.modifiers).toString().toStdString());
        const Cell before = Current(grid);
        QTest::keyClick(w.Handle(), p.key, p.modifiers);
        EXPECT_EQ(Current(grid), p.current);
        // A key that moves the keyboard's cell selects the cell it moves to.
        if (Current(grid) != before) {
            // Exactly one selected cell, so the cell left behind must have lost its selection.
            const QList<QTableWidgetItem*> selected = grid.selectedItems();
            ASSERT_EQ(selected.size(), 1);
            EXPECT_EQ(selected.front(), grid.item(p.current.row, p.current.column));
        }
        EXPECT_TRUE(CornerIsPlain(grid));
    }
}

// --- Setting by value -------------------------------------------------------------------------

struct ValueCase {
    const char* name;
    RuleId program;
    // Typed on the rule, then Enter with these modifiers.
    const char* typed;
    Qt::KeyboardModifiers modifiers;
    // The part the modifiers are expected to choose. It goes only into the computed result, while
    // the window is given nothing but the modifiers, so a wrong mapping between them shows up.
    ValueTarget target;
};

class SetByValue : public ::testing::TestWithParam<ValueCase> {};

// A digit on the rule opens the field with it, the number typed on and Enter sets the part the
// modifiers choose, where the Qt-free placing puts it; the field goes, and the rule has the
// focus again, with its frame.
TEST_P(SetByValue, ADigitOnTheRuleOpensAFieldWhoseEnterSetsThePart) {
    const ValueCase& c = GetParam();
    RuleWindow w(c.program);
    ASSERT_TRUE(w.Open());
    w.box->setFocus(Qt::TabFocusReason);
    // The slide moved first, so that C's place differs from D's.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(w.Handle(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    // Four steps of ten put the slide at 40; the places are noted here because the expected result
    // is worked out from them.
    const RulePlaces before{w.model->Drag().SlideOffset, w.model->Drag().CursorX};
    // The expected places come from the placing function with the window's own metrics.
    // TypedNumber's result is dereferenced unchecked, so each case's text has to be a number it
    // can read.
    const std::optional<RulePlaces> want = PlacesForValue(
        w.model->Metrics(), ScaleMode::Logarithmic, before, *TypedNumber(c.typed), c.target);
    ASSERT_TRUE(want);
    // If the value led to the place the rule already has, the test would pass even when Enter did
    // nothing.
    ASSERT_NE(*want, before);

    const QString typed = QString::fromLatin1(c.typed);
    // Sent to the window and not to a widget, so it reaches the rule through the focus: for "2,6"
    // the 2 goes here and ",6" is typed into the field afterwards.
    QTest::keyClick(w.Handle(), typed.front().toLatin1());
    // The field is looked up by its object name, which it must keep for these tests to find it.
    auto* field = w.form->findChild<QLineEdit*>(QStringLiteral("ValueEntry"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->accessibleName(), QString::fromStdString(Text("ValueEntryName")));
    EXPECT_EQ(field->accessibleDescription(), QString::fromStdString(Text("ValueEntryHelp")));
    QTest::keyClicks(field, typed.mid(1));
    EXPECT_EQ(field->text(), typed);
    QTest::keyClick(w.Handle(), Qt::Key_Return, c.modifiers);
    EXPECT_EQ(w.model->Drag().SlideOffset, want->SlideOffset);
    EXPECT_EQ(w.model->Drag().CursorX, want->CursorX);
    EXPECT_EQ(w.box->ShownImage(), w.Expected());
    EXPECT_EQ(QApplication::focusWidget(), w.box);
    // The focus is back at once, but the field may be deleted only when the event loop runs, so
    // its absence is waited for.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return w.form->findChild<QLineEdit*>(QStringLiteral("ValueEntry")) == nullptr; }));
}

// The four targets belong to no modifier, Shift, Ctrl, and Ctrl with Shift. "26" and ",5" lie
// outside the 1 to 10 printed on the scale and must still find a place, as the test demands one
// for every case.
INSTANTIATE_TEST_SUITE_P(
    BothWindows, SetByValue,
    ::testing::Values(ValueCase{"HairlineOnD", RuleId("sliderule"), "2,6", Qt::NoModifier,
                                ValueTarget::HairlineOnD},
                      ValueCase{"HairlineOnC", RuleId("sliderule"), "26", Qt::ShiftModifier,
                                ValueTarget::HairlineOnC},
                      ValueCase{"LeftIndex", RuleId("sliderule"), "1,8", Qt::ControlModifier,
                                ValueTarget::SlideLeftIndex},
                      ValueCase{"RightIndex", RuleId("sliderule"), "7,5",
                                Qt::ControlModifier | Qt::ShiftModifier,
                                ValueTarget::SlideRightIndex},
                      ValueCase{"FoldedHairlineOnD", RuleId("foldedrule"), "3,14", Qt::NoModifier,
                                ValueTarget::HairlineOnD},
                      ValueCase{"FoldedLeftIndex", RuleId("foldedrule"), ",5", Qt::ControlModifier,
                                ValueTarget::SlideLeftIndex}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// Esc closes the field, in foldedrule too, where it would close the window; a text that is no
// number the scale holds leaves the field open and the rule as it was.
TEST(SetByValueField, EscClosesOnlyTheFieldAndNoNumberSetsNothing) {
    // One Esc closes the field, and in foldedrule a second one closes the window, so the test must
    // see that the first does not do both.
    for (RuleId program : {RuleId("sliderule"), RuleId("foldedrule")}) {
        SCOPED_TRACE(ProgramName(program));
        RuleWindow w(program);
        ASSERT_TRUE(w.Open());
        w.box->setFocus(Qt::TabFocusReason);
        const DragState before = w.model->Drag();
        QTest::keyClick(w.Handle(), '0');
        auto* field = w.form->findChild<QLineEdit*>(QStringLiteral("ValueEntry"));
        ASSERT_NE(field, nullptr);
        // 0 stands nowhere on a logarithmic scale.
        QTest::keyClick(w.Handle(), Qt::Key_Return);
        // The field stays open on a refused number, so the Esc after it still has something to
        // close.
        EXPECT_TRUE(field->isVisible());
        EXPECT_EQ(w.model->Drag().CursorX, before.CursorX);
        QTest::keyClick(w.Handle(), Qt::Key_Escape);
        // A close of the window that was merely queued would happen here and be caught by the
        // visibility check that follows.
        ASSERT_TRUE(RunEventLoopDry());
        EXPECT_TRUE(w.form->isVisible());
        EXPECT_EQ(w.form->findChild<QLineEdit*>(QStringLiteral("ValueEntry")), nullptr);
        // The focus has to be back on the rule, or the second Esc below would not reach it.
        EXPECT_EQ(QApplication::focusWidget(), w.box);
        EXPECT_EQ(w.model->Drag().SlideOffset, before.SlideOffset);
        EXPECT_EQ(w.model->Drag().CursorX, before.CursorX);
        // With the rule's focus Esc still closes the folded rule.
        if (program == RuleId("foldedrule")) {
            QTest::keyClick(w.Handle(), Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !w.form->isVisible(); }));
        }
    }
}

// T hides and shows the panel as the double-click does, the web page's "Tafel" button's key.
TEST(PanelKey, THidesAndShowsTheSlideRulesPanel) {
    RuleWindow w(RuleId("sliderule"));
    ASSERT_TRUE(w.Open());
    TForm1& form = *w.SlideRule();
    w.box->setFocus(Qt::TabFocusReason);
    // The first T hides the panel and the box grows from 539 to 684 pixels; the second brings the
    // panel back and the box to 539. The height thus also tells which state is expected.
    for (const int height : {684, 539}) {
        QTest::keyClick(w.Handle(), Qt::Key_T);
        ASSERT_TRUE(RunEventLoopDry());
        EXPECT_EQ(form.Panel3->isVisible(), height == 539);
        EXPECT_EQ(form.PB1->height(), height);
        // The picture must have been painted anew for the new height and not merely stretched or
        // cut.
        EXPECT_EQ(w.box->ShownImage(), w.Expected());
    }
    // Not with Ctrl.
    QTest::keyClick(w.Handle(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(form.Panel3->isVisible());
}

}  // namespace
}  // namespace rechenstab

// Qt allows widgets only once a QApplication exists, so the tests are started through a main of
// their own in place of GoogleTest's.
int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(argc, argv);
}

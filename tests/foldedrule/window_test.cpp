// SPDX-License-Identifier: MIT
// The folded rule window on Qt's offscreen platform, and the program that shows it.

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/drag.h"
#include "core/loupe.h"
#include "core/rule_colors.h"
#include "foldedrule/form_frstab.h"
#include "foldedrule/legible_box.h"
#include "rechenstab/version.h"
#include "tests/support/application_main.h"
#include "tests/support/model_pictures.h"
#include "tests/support/offscreen_window.h"
#include "tests/support/program_start.h"
#include "tests/support/without_activation.h"
#include "ui/rule_loupe.h"

namespace rechenstab {
namespace {

// Shows real windows, sends them mouse and key events, and compares the result with the drag state
// in the form's model and with a picture drawn afresh from that state. Expected reads the model at
// the moment of the call, so a match proves that the screen keeps up with the model, not that the
// model is right; the drag tests therefore check its fields as well. The order in a test matters:
// a window must be shown before its platform window can take events, and the first activation
// resets the drag state, so positions set earlier are lost. The start-up tests run the built
// program instead.
QImage Expected(const TFrstab& form) {
    return FoldedRulePicture(form.Model.Drag(), form.PB1->size(), form.PB1->logicalDpiY());
}

// The drag state right after activation.
DragState Reset() {
    // Serves for drawing only. Activation keeps an earlier GrabOffset, which is left at its
    // default here, so this is no full match for the model after a press.
    return {.SlideOffset = 0, .CursorX = kStartCursorX};
}

// QImage::pixel puts the alpha value in the top byte; masking it off lets the result be compared
// with plain colour values.
QRgb Rgb(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// Compares field by field, so that a failure names the field and the rest are still checked. A
// field added to DragState has to be added here, or no test that uses this will notice it.
void ExpectSameDrag(const DragState& actual, const DragState& expected) {
    EXPECT_EQ(actual.SlideOffset, expected.SlideOffset);
    EXPECT_EQ(actual.CursorX, expected.CursorX);
    EXPECT_EQ(actual.GrabOffset, expected.GrabOffset);
    EXPECT_EQ(actual.SlideDragging, expected.SlideDragging);
    EXPECT_EQ(actual.CursorDragging, expected.CursorDragging);
}

// --- Layout -------------------------------------------------------------------------------

TEST(FoldedWindowLayout, TheRuleFillsTheClientAreaAndNoMenuBarShows) {
    // Name and title are checked before the window is shown: the constructor has to set them.
    TFrstab form;
    EXPECT_EQ(form.objectName(), "Frstab");
    EXPECT_EQ(form.windowTitle(), "Rechenstab mit CF/DF-Skalen");
    ShowAndWait(form);
    EXPECT_EQ(form.size(), QSize(911, 428));
    EXPECT_EQ(form.findChild<QWidget*>("rechenst"), form.rechenst);
    EXPECT_EQ(form.findChild<QWidget*>("PB1"), form.PB1);
    EXPECT_EQ(form.rechenst->parentWidget(), &form);
    EXPECT_EQ(form.PB1->parentWidget(), form.rechenst);
    EXPECT_EQ(form.rechenst->geometry(), QRect(0, 0, 911, 428));
    EXPECT_EQ(form.PB1->geometry(), QRect(0, 0, 911, 428));
    EXPECT_TRUE(form.PB1->isVisible());
    // Nothing else in the window until the loupe is shown: no bar, no button.
    EXPECT_EQ(form.LoupeBar, nullptr);
    // The lookup by object name also finds a widget that is still a child of the form after its
    // pointer was cleared.
    EXPECT_EQ(form.findChild<QWidget*>("LoupeBar"), nullptr);
    EXPECT_EQ(form.findChild<QWidget*>("LoupeButton"), nullptr);
    // The picture covers the rule's part of the window pixel for pixel, though the test asked
    // for doubled pixels.
    EXPECT_EQ(OnScreen(&form, form.PB1->geometry()), Expected(form));

    // The menu exists only for its shortcut: no menu bar, not even a hidden one.
    EXPECT_TRUE(form.findChildren<QMenuBar*>().isEmpty());
    // An assertion, because front() on an empty list is undefined.
    ASSERT_EQ(form.MainMenu1->Items().size(), 1);
    EXPECT_EQ(form.MainMenu1->Items().front(), form.m1);
    EXPECT_EQ(form.m1->text(), "m");
    EXPECT_EQ(form.m1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_TRUE(form.m1->isEnabled());
    // An action knows the objects it was added to. Apart from the form, a widget holding this one
    // must stay invisible, or the menu would show up in the window.
    for (QObject* holder : form.m1->associatedObjects()) {
        auto* widget = qobject_cast<QWidget*>(holder);
        if (widget != nullptr && widget != &form) {
            EXPECT_FALSE(widget->isVisible());
        }
    }
}

// L brings the strip and, under it, the bar with the button; the window grows by both, the
// rule keeping its size, and hiding the loupe takes both away again.
TEST(FoldedWindowLayout, TheLoupesBarComesAndGoesWithTheLoupe) {
    TFrstab form;
    ShowAndWait(form);
    ActivateAndWait(form);
    // Keys sent to the platform window go to the focus widget, so the rule's box needs the focus
    // to receive a plain L.
    form.PB1->setFocus(Qt::TabFocusReason);
    constexpr int bar = TFrstab::kLoupeBarHeight;
    // The strip's height depends on the metrics and the resolution, so it is computed here and not
    // written as a number.
    const int strip = LoupeHeight(form.Model.Metrics(), form.PB1->logicalDpiY());
    // The loupe is shown by plain L in both rounds and hidden once by L and once by Alt+L. The
    // second round also proves that the bar can be made again after it was removed.
    for (const Qt::KeyboardModifiers hiddenBy : {Qt::NoModifier, Qt::AltModifier}) {
        SCOPED_TRACE(int(hiddenBy));
        QTest::keyClick(form.windowHandle(), Qt::Key_L);
        QCoreApplication::processEvents();
        ASSERT_NE(form.LoupeBar, nullptr);
        // The parts are stacked: rule from 0 to 428, then the strip, then the bar. The window
        // grows by exactly the two heights, which is what keeps the rule at 428.
        EXPECT_EQ(form.size(), QSize(911, 428 + strip + bar));
        EXPECT_EQ(form.PB1->geometry(), QRect(0, 0, 911, 428));
        EXPECT_EQ(form.Loupe1->Strip()->geometry(), QRect(0, 428, 911, strip));
        EXPECT_EQ(form.LoupeBar->geometry(), QRect(0, 428 + strip, 911, bar));
        EXPECT_TRUE(form.LoupeBar->isVisible());
        EXPECT_EQ(form.Loupe1->Button->parentWidget(), form.LoupeBar);
        EXPECT_TRUE(form.Loupe1->Button->isVisible());
        QTest::keyClick(form.windowHandle(), Qt::Key_L, hiddenBy);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.LoupeBar, nullptr);
        // Clearing the pointer is not enough: the button must no longer be a child of the form
        // either.
        EXPECT_EQ(form.findChild<QWidget*>("LoupeButton"), nullptr);
        EXPECT_EQ(form.size(), QSize(911, 428));
        EXPECT_EQ(form.PB1->geometry(), QRect(0, 0, 911, 428));
    }
    // Alt+L reaches the loupe with the focus anywhere, with no button to carry it.
    form.setFocus();
    QTest::keyClick(form.windowHandle(), Qt::Key_L, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_NE(form.LoupeBar, nullptr);
}

TEST(FoldedWindowLayout, PanelIsWhiteAndTheRuleFollowsTheWindowSize) {
    TFrstab form;
    ShowAndWait(form);
    // Larger, smaller, then back to the start size. The last entry must stay 911 by 428, because
    // the check below samples (910, 427), the bottom right pixel at that size.
    for (QSize size : {QSize(1200, 600), QSize(900, 380), QSize(911, 428)}) {
        SCOPED_TRACE(size.width());
        form.resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.rechenst->geometry(), QRect(QPoint(0, 0), size));
        EXPECT_EQ(form.PB1->geometry(), QRect(QPoint(0, 0), size));
        EXPECT_EQ(form.PB1->ShownImage(), Expected(form));
    }
    // With the box hidden, the grab shows the panel's own background, which the rule otherwise
    // covers completely.
    form.PB1->hide();
    const QImage panel = form.rechenst->grab().toImage();
    for (QPoint p : {QPoint(0, 0), QPoint(455, 214), QPoint(910, 427)}) {
        EXPECT_EQ(Rgb(panel, p.x(), p.y()), 0xFFFFFFu) << p.x() << ", " << p.y();
    }
}

TEST(FoldedWindowLayout, TheRuleNeverShrinksPastWhereItsTextsRunTogether) {
    TFrstab form;
    ShowAndWait(form);
    // The expected minimum comes from the same resolution and pixel ratio that the form has on
    // this platform.
    const BoxSize rule = FoldedRuleLegibleBox({form.logicalDpiY(), form.devicePixelRatioF()});
    // Qt bounds a resize by the minimum size, so asking for 60 by 40 must end exactly at that
    // minimum, with the box at its smallest legible size and still drawn in full.
    form.resize(60, 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.size(), form.minimumSize());
    EXPECT_EQ(form.PB1->size(), QSize(rule.Width, rule.Height));
    EXPECT_EQ(form.PB1->ShownImage(), Expected(form));
}

// A double click reaches the box as its second press; that press must do what any press does
// and nothing else happen. The twin gets the same gestures with a plain second press.
TEST(FoldedWindowLayout, ADoubleClickIsOnlyItsPresses) {
    // The cases cover the three things a press can meet: the slide, the cursor in the strip above
    // the scales, and the stator, where nothing is grabbed.
    struct Case {
        const char* name;
        QPoint press;
        QPoint release;
    };
    const Case cases[] = {
        {"slide", {400, 200}, {430, 200}},
        {"cursor", {200, 12}, {260, 12}},
        {"stator", {600, 60}, {650, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFrstab form, twin;
        ShowAndWait(form);
        ShowAndWait(twin);
        QTest::mouseClick(form.PB1, Qt::LeftButton, {}, c.press);
        // The move and release that follow need the second press to hold the rule. If the double
        // click were ignored, the slide would not follow the 30 columns from 400 to 430 and the
        // twin would end up elsewhere.
        QTest::mouseDClick(form.PB1, Qt::LeftButton, {}, c.press);
        QTest::mouseMove(form.PB1, c.release);
        QTest::mouseRelease(form.PB1, Qt::LeftButton, {}, c.release);

        QTest::mouseClick(twin.PB1, Qt::LeftButton, {}, c.press);
        QTest::mousePress(twin.PB1, Qt::LeftButton, {}, c.press);
        QTest::mouseMove(twin.PB1, c.release);
        QTest::mouseRelease(twin.PB1, Qt::LeftButton, {}, c.release);
        QCoreApplication::processEvents();

        // The twin supplies the expected values, so this compares the two ways of pressing and not
        // absolute positions.
        ExpectSameDrag(form.Model.Drag(), twin.Model.Drag());
        EXPECT_EQ(form.PB1->ShownImage(), twin.PB1->ShownImage());
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.rechenst->isVisible());
        EXPECT_TRUE(form.PB1->isVisible());
        EXPECT_EQ(form.PB1->geometry(), QRect(0, 0, 911, 428));
    }
}

// --- Activation and the first picture --------------------------------------------------------

TEST(FoldedWindowActivation, FirstPictureHasTheHairlineAt210EvenWithoutFocus) {
    TFrstab form;
    // The slide held in its strip before any picture.
    form.Model.Place({90, 500});
    // A press in the slide's rows takes hold of it, so the window starts with a drag under way
    // that the reset has to end.
    form.Model.PB1MouseDown(90, 200);
    ASSERT_TRUE(form.Model.Drag().SlideDragging);
    // Has to be in place before the window is shown, since it records the drag state of the first
    // paint.
    WithoutActivation filter(form);
    ShowAndWait(form);
    // Reading an empty optional is undefined, so the test stops here if nothing was painted.
    ASSERT_TRUE(filter.firstPainted.has_value());
    // The positions set above were 90 and 500. Seeing 0 and 150 in the first painted state means
    // that the reset does not wait for an activation and that no picture of the old state comes
    // first.
    EXPECT_EQ(filter.firstPainted->CursorX, 150);
    EXPECT_EQ(filter.firstPainted->SlideOffset, 0);
    EXPECT_FALSE(filter.firstPainted->SlideDragging);
    EXPECT_FALSE(filter.firstPainted->CursorDragging);
    const QImage shown = form.PB1->ShownImage();
    ASSERT_EQ(shown.size(), QSize(911, 428));
    // The hairline is at 150 + 60 = 210. Point (200, 12) lies in the strip above the scales, where
    // the cursor's body shows.
    EXPECT_EQ(Rgb(shown, 210, 200), CursorLineColor);
    EXPECT_EQ(Rgb(shown, 200, 12), CursorColor);
    EXPECT_EQ(shown, FoldedRulePicture(Reset(), shown.size(), form.PB1->logicalDpiY()));
    EXPECT_EQ(OnScreen(&form, form.PB1->geometry()), shown);
}

TEST(FoldedWindowActivation, ActivationResetsTheDragStateOnlyOnceAndDoesNotPaint) {
    TFrstab form;
    form.Model.Place({40, 0});
    // Column 43 is also under the cursor, which covers -5 to 124 when placed at 0, but row 200
    // belongs to the slide. The grab offset becomes 43 - 40 = 3.
    form.Model.PB1MouseDown(43, 200);
    ASSERT_TRUE(form.Model.Drag().SlideDragging);
    QWidget other;
    other.resize(100, 100);
    ShowAndWait(form);
    ActivateAndWait(form);
    // Activation resets both positions and ends the drag but leaves GrabOffset at 3. Without a
    // drag the value has no effect on the picture.
    ExpectSameDrag(form.Model.Drag(), {.SlideOffset = 0,
                                       .CursorX = 150,
                                       .GrabOffset = 3,
                                       .SlideDragging = false,
                                       .CursorDragging = false});

    // Values that differ from the reset state in both positions and in SlideDragging, so a second
    // reset could not pass unseen.
    const DragState set{.SlideOffset = 17,
                        .CursorX = 7,
                        .GrabOffset = 0,
                        .SlideDragging = true,
                        .CursorDragging = false};
    form.Model.Place({set.SlideOffset, set.CursorX});
    // Pressing at 17 + 0 makes the grab offset 0 again, replacing the 3 from before.
    form.Model.PB1MouseDown(set.SlideOffset + set.GrabOffset, 200);
    // Two ways to be activated again: by taking the focus back from another window, and by being
    // hidden and shown. Neither may reset the rule, or a reader would lose the setting on
    // switching windows.
    ShowAndWait(other);
    ActivateAndWait(other);
    EXPECT_FALSE(form.isActiveWindow());
    ActivateAndWait(form);
    form.hide();
    ShowAndWait(form);
    ActivateAndWait(form);
    ExpectSameDrag(form.Model.Drag(), set);

    // Lets pending paints finish first, since one that ran later could change the count for
    // another reason.
    QCoreApplication::processEvents();
    const int before = form.Model.RenderCount();
    // Calls the handler directly, so that a change in the count could come from nothing but the
    // handler itself.
    form.FormActivate();
    EXPECT_EQ(form.Model.RenderCount(), before);
}

// --- Dragging -----------------------------------------------------------------------------

TEST(FoldedWindowDrag, PressMoveAndReleaseOnTheBoxMoveCursorOrSlide) {
    // The moved part keeps its distance to the mouse: the cursor goes from 150 to 150 + (300 -
    // 200) = 250, and the slide from 0 to 350 - 400 = -50. Rows 112 and 298 are the first outside
    // the slide's range, and column 400 is outside the cursor, so those drags move nothing. Right
    // and middle button must work like the left.
    struct Case {
        const char* name;
        Qt::MouseButton button;
        QPoint press;
        QPoint to;
        int cursorX;
        int slideOffset;
    };
    // Rows 113..297 are the slide's; the yellow strip above the scales is the cursor's.
    const Case cases[] = {
        {"cursor", Qt::LeftButton, {200, 12}, {300, 12}, 250, 0},
        {"cursor, right button", Qt::RightButton, {200, 12}, {300, 12}, 250, 0},
        {"slide", Qt::LeftButton, {400, 200}, {450, 200}, 150, 50},
        {"slide, top row", Qt::LeftButton, {400, 113}, {350, 113}, 150, -50},
        {"slide, bottom row", Qt::MiddleButton, {400, 297}, {450, 297}, 150, 50},
        {"above the slide", Qt::LeftButton, {400, 112}, {450, 112}, 150, 0},
        {"below the slide", Qt::LeftButton, {400, 298}, {450, 298}, 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFrstab form;
        ShowAndWait(form);
        ActivateAndWait(form);
        QTest::mousePress(form.PB1, c.button, {}, c.press);
        // No events are processed between the move and the checks below. Adding that would hide a
        // picture that is only scheduled and not yet drawn.
        QTest::mouseMove(form.PB1, c.to);
        // Each step is on the screen when the handler returns.
        EXPECT_EQ(form.Model.Drag().CursorX, c.cursorX);
        EXPECT_EQ(form.Model.Drag().SlideOffset, c.slideOffset);
        EXPECT_EQ(OnScreen(&form, form.PB1->geometry()), Expected(form));
        // Released where the move ended, so the positions must stay and only the two dragging
        // flags change.
        QTest::mouseRelease(form.PB1, c.button, {}, c.to);
        EXPECT_FALSE(form.Model.Drag().CursorDragging);
        EXPECT_FALSE(form.Model.Drag().SlideDragging);
        EXPECT_EQ(form.Model.Drag().CursorX, c.cursorX);
        EXPECT_EQ(form.Model.Drag().SlideOffset, c.slideOffset);
        const QImage shown = form.PB1->ShownImage();
        EXPECT_EQ(shown, Expected(form));
        // The hairline stands 60 right of the cursor position, so a cursor at 250 shows it at 310,
        // on top of the slide at row 200.
        EXPECT_EQ(Rgb(shown, c.cursorX + 60, 200), CursorLineColor);
    }
}

// --- Esc ----------------------------------------------------------------------------------

class CloseWatch : public QObject {
public:
    // The window keeps only a pointer to the filter, and Qt drops it when the filter is destroyed.
    // The tests declare the watch after the form, so it goes first.
    explicit CloseWatch(QWidget& window) { window.installEventFilter(this); }
    int closes = 0;

protected:
    // Counts requests to close as they arrive, before the window handles them. A second request
    // therefore shows up even if the window is already hidden.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close)
            ++closes;
        // Returning true would swallow the event and keep the window from handling its own close.
        return false;
    }
};

// Widget hands the key to the form itself. PlatformWindow sends it the way a real key press comes
// in, through the window to the focus widget, which is the rule's box in these tests.
enum class Path { Widget, PlatformWindow };

// The form must have been shown before: windowHandle() is null until the platform window exists.
void Press(TFrstab& form, Path path, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (path == Path::Widget) {
        QTest::keyClick(&form, key, modifiers);
    } else {
        QTest::keyClick(form.windowHandle(), key, modifiers);
    }
}

// Each case gets its own form, since a case that closes the window leaves nothing to go on with.
// Both paths run over the full table, because a key may be handled by the form yet be lost on its
// way through the focus widget, or the reverse.
TEST(FoldedWindowEsc, EscAloneClosesTheWindowAndNoOtherKeyDoesAnything) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    };
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, true},
        {Qt::Key_Escape, Qt::ShiftModifier, false},
        {Qt::Key_Escape, Qt::ControlModifier, false},
        {Qt::Key_Escape, Qt::AltModifier, false},
        {Qt::Key_Return, Qt::NoModifier, false},
        {Qt::Key_Space, Qt::NoModifier, false},
        {Qt::Key_Q, Qt::ControlModifier, false},
        {Qt::Key_F4, Qt::AltModifier, false},
        {Qt::Key_Alt, Qt::AltModifier, false},
        // The rule's own keys move it (window_keys_test.cpp); these it leaves alone.
        {Qt::Key_Right, Qt::AltModifier, false},
        {Qt::Key_Insert, Qt::NoModifier, false},
    };
    for (Path path : {Path::Widget, Path::PlatformWindow}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() +
                         (path == Path::Widget ? " to the widget" : " to the platform window"));
            TFrstab form;
            CloseWatch watch(form);
            ShowAndWait(form);
            ActivateAndWait(form);
            QCoreApplication::processEvents();
            // The rule has the focus and takes keys of its own; Esc still closes.
            ASSERT_EQ(QApplication::focusWidget(), form.PB1);
            // Taken after the pending events are done, so that the reset on activation and the
            // first paints are already part of both values.
            const DragState before = form.Model.Drag();
            const int renders = form.Model.RenderCount();
            Press(form, path, c.key, c.modifiers);
            QCoreApplication::processEvents();
            EXPECT_EQ(form.isVisible(), !c.closes);
            // One close exactly: a key that reached both the shortcut and a key handler would
            // count twice.
            EXPECT_EQ(watch.closes, c.closes ? 1 : 0);
            if (!c.closes) {
                ExpectSameDrag(form.Model.Drag(), before);
                // An unchanged count means that the key did not even cause a redraw of the same
                // picture.
                EXPECT_EQ(form.Model.RenderCount(), renders);
            }
        }
    }
}

TEST(FoldedWindowEsc, EscClosesInTheMiddleOfADrag) {
    struct Case {
        const char* name;
        QPoint press;
    };
    for (const Case& c : {Case{"cursor", {200, 12}}, Case{"slide", {400, 200}}}) {
        for (Path path : {Path::Widget, Path::PlatformWindow}) {
            SCOPED_TRACE(std::string(c.name) +
                         (path == Path::Widget ? " to the widget" : " to the platform window"));
            TFrstab form;
            CloseWatch watch(form);
            ShowAndWait(form);
            ActivateAndWait(form);
            // Through the platform window, so that the toolkit holds the mouse for the box.
            QWindow* window = form.windowHandle();
            // The box sits at (0, 0) in the form, so window and box coordinates are the same and
            // the points need no conversion.
            QTest::mousePress(window, Qt::LeftButton, {}, c.press);
            QTest::mouseMove(window, c.press + QPoint(40, 0));
            // Without this check the test could pass with no drag under way and would then prove
            // no more than the one before it.
            ASSERT_TRUE(form.Model.Drag().CursorDragging || form.Model.Drag().SlideDragging);
            ASSERT_EQ(QApplication::focusWidget(), form.PB1);
            Press(form, path, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::processEvents();
            EXPECT_FALSE(form.isVisible());
            // The mouse button is never released here, so closing must not depend on the end of
            // the drag.
            EXPECT_EQ(watch.closes, 1);
        }
    }
}

TEST(FoldedWindowEsc, EscClosesAfterTheRuleTookKeys) {
    for (Path path : {Path::Widget, Path::PlatformWindow}) {
        SCOPED_TRACE(path == Path::Widget ? "to the widget" : "to the platform window");
        TFrstab form;
        CloseWatch watch(form);
        ShowAndWait(form);
        ActivateAndWait(form);
        // Home comes last and decides the position, so the value checked next does not depend on
        // how far Right and End moved the cursor.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_Home})
            QTest::keyClick(form.windowHandle(), key);
        // Shows that the keys were taken. At -20 the hairline is at -20 + 60 = 40, the left index
        // of C and D.
        ASSERT_EQ(form.Model.Drag().CursorX, -20);
        Press(form, path, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::processEvents();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(watch.closes, 1);
    }
}

TEST(FoldedWindowEsc, ClosingByEscEndsTheEventLoopWithCodeZero) {
    auto form = std::make_unique<TFrstab>();
    ShowAndWait(*form);
    // The timer fires only once exec() runs, so the key arrives inside the loop it is meant to
    // end. If the window does not become active, no key is sent and the watchdog decides.
    QTimer::singleShot(0, form.get(), [&form] {
        form->activateWindow();
        if (QTest::qWaitForWindowActive(form.get()))
            QTest::keyClick(form.get(), Qt::Key_Escape);
    });
    // Ends a loop the key did not end.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    // After ten seconds the loop ends with 3, so a key without effect gives a failure and not a
    // hanging run. Code 0 comes from Qt quitting when the last window closes, so no other window
    // may be left open here.
    watchdog.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
}

// --- The program --------------------------------------------------------------------------

TEST(FoldedStartUp, AnswersHelpAndVersionWithoutAWindow) {
    // FOLDEDRULE_PROGRAM must be a string literal from the build, as QStringLiteral accepts
    // nothing else.
    ExpectAnswersWithoutDisplay(QStringLiteral(FOLDEDRULE_PROGRAM), QStringLiteral("foldedrule"),
                                QString::fromLatin1(kVersion));
}

TEST(FoldedStartUp, WithoutADisplayTheProgramSaysHowToRunItAndFails) {
    ExpectRefusalWithoutDisplay(QStringLiteral(FOLDEDRULE_PROGRAM), QStringLiteral("foldedrule"));
}

TEST(FoldedStartUp, WithAToolkitPlatformChosenTheProgramRuns) {
    // The counterpart to the refusal above: the missing display alone must not stop the program
    // when a platform that needs none is chosen.
    ExpectRunsOffscreen(QStringLiteral(FOLDEDRULE_PROGRAM));
}

}  // namespace
}  // namespace rechenstab

// The tests need a main of their own because Qt allows no widget before a QApplication exists.
int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(argc, argv);
}

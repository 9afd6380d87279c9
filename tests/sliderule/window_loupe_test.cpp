// SPDX-License-Identifier: MIT
// The loupe in both windows on Qt's offscreen platform: shown and hidden by key and button, the
// room it takes, its picture, its wheel and its finer grip, with the input going through the
// platform window.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include "core/catalogue.h"
#include "core/loupe.h"
#include "core/loupe_control.h"
#include "core/rule_colors.h"
#include "core/rule_registry.h"
#include "foldedrule/form_frstab.h"
#include "tests/support/application_main.h"
#include "tests/support/offscreen_window.h"
#include "tests/support/rule_window.h"
#include "ui/rule_loupe.h"

namespace rechenstab {
namespace {

const RuleDescription& KindOf(RuleId program) {
    return *FindRule(program);
}

// The strip, found as the toolkit knows it: by its name among the window's widgets.
QWidget* StripIn(const RuleWindow& w) {
    return w.form->findChild<QWidget*>(QStringLiteral("Loupe"));
}

// The height the loupe asks for under the window's box now.
int OwnHeight(const RuleWindow& w) {
    return LoupeHeight(w.model->Metrics(), w.box->logicalDpiY());
}

// What the model draws for the strip at the window's setting and magnification now.
QImage ExpectedLoupe(const RuleWindow& w) {
    const ui::LoupeBox& strip = *w.Loupe().Strip();
    Image picture;
    w.model->PaintLoupe({strip.width(), strip.height(), w.Loupe().Control.Magnification()},
                        picture);
    return ToQImage(picture);
}

QImage LoupeOnScreen(const RuleWindow& w) {
    const ui::LoupeBox& strip = *w.Loupe().Strip();
    return OnScreen(w.form, QRect(strip.mapTo(w.form, QPoint(0, 0)), strip.size()));
}

// The delta counts eighths of a degree, Qt's unit, so 120 is one 15 degree notch. The pixel delta
// stays empty, leaving only the angle to act on. sendEvent delivers synchronously, so callers can
// check the result at once.
void Wheel(QWidget& widget, int degreesTimesEight) {
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, degreesTimesEight),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

class Loupe : public ::testing::TestWithParam<RuleId> {};

TEST_P(Loupe, IsNoWidgetAtFirstAndLShowsItUnderTheRuleWithoutChangingTheRule) {
    RuleWindow w(GetParam());
    ASSERT_TRUE(w.Open());
    w.box->setFocus(Qt::TabFocusReason);
    ui::RuleLoupe& loupe = w.Loupe();
    EXPECT_EQ(loupe.Strip(), nullptr);
    EXPECT_EQ(StripIn(w), nullptr);
    const QSize window = w.form->size();
    const int least = w.form->minimumHeight();
    const QRect box = w.box->geometry();
    const QImage rule = w.box->ShownImage();
    const int height = OwnHeight(w);

    QTest::keyClick(w.Handle(), Qt::Key_L);
    ASSERT_TRUE(RunEventLoopDry());
    ASSERT_NE(loupe.Strip(), nullptr);
    EXPECT_EQ(StripIn(w), loupe.Strip());
    EXPECT_TRUE(loupe.Strip()->isVisible());
    EXPECT_EQ(loupe.Strip()->accessibleName(), QString::fromStdString(Text("LoupeName")));
    // foldedrule's bar with the button comes with the strip, under it.
    const int bar = GetParam() == RuleId("foldedrule") ? TFrstab::kLoupeBarHeight : 0;
    EXPECT_EQ(w.form->size(), window + QSize(0, height + bar));
    EXPECT_GT(w.form->minimumHeight(), least);
    EXPECT_EQ(w.box->geometry(), box);
    EXPECT_EQ(w.box->ShownImage(), rule);
    EXPECT_EQ(loupe.Strip()->mapTo(w.form, QPoint(0, 0)), w.InWindow(0, box.height()));
    EXPECT_EQ(loupe.Strip()->size(), QSize(box.width(), height));

    QTest::keyClick(w.Handle(), Qt::Key_L);
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_EQ(loupe.Strip(), nullptr);
    EXPECT_EQ(StripIn(w), nullptr);
    EXPECT_EQ(w.form->size(), window);
    EXPECT_EQ(w.form->minimumHeight(), least);
    EXPECT_EQ(w.box->geometry(), box);
    EXPECT_EQ(w.box->ShownImage(), rule);
}

TEST_P(Loupe, ShowsWhatTheModelDrawsForItAndFollowsAKeyStep) {
    RuleWindow w(GetParam());
    ASSERT_TRUE(w.Open());
    w.box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.Handle(), Qt::Key_L);
    ASSERT_TRUE(RunEventLoopDry());
    const QImage before = w.Loupe().Strip()->ShownImage();
    ASSERT_EQ(before.size(), QSize(w.box->width(), OwnHeight(w)));
    EXPECT_EQ(before, ExpectedLoupe(w));
    EXPECT_EQ(LoupeOnScreen(w), before);

    QTest::keyClick(w.Handle(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(w.model->Drag().SlideOffset, 1);
    const QImage after = w.Loupe().Strip()->ShownImage();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, ExpectedLoupe(w));
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_EQ(LoupeOnScreen(w), after);
}

TEST_P(Loupe, TheWheelMagnifiesWithinTwoToEight) {
    RuleWindow w(GetParam());
    ASSERT_TRUE(w.Open());
    w.Loupe().SetShown(true);
    ASSERT_TRUE(RunEventLoopDry());
    ui::LoupeBox& strip = *w.Loupe().Strip();
    const struct {
        int eighths;
        int want;
    } turns[] = {{120, 4}, {60, 4}, {60, 5}, {-240, 3}, {1200, 8}, {-120, 7}, {-2400, 2}};
    for (const auto& turn : turns) {
        Wheel(strip, turn.eighths);
        EXPECT_EQ(w.Loupe().Control.Magnification(), turn.want) << turn.eighths;
        EXPECT_EQ(strip.ShownImage(), ExpectedLoupe(w)) << turn.eighths;
    }
}

// A press where the strip shows the slide, away from the cursor, and moves by whole and part
// steps of the magnification.
TEST_P(Loupe, ADragInItMovesTheSlideAPixelPerMagnificationsWorth) {
    RuleWindow w(GetParam());
    ASSERT_TRUE(w.Open());
    ui::RuleLoupe& loupe = w.Loupe();
    loupe.SetShown(true);
    Wheel(*loupe.Strip(), 120);
    ASSERT_TRUE(RunEventLoopDry());
    const int magnification = loupe.Control.Magnification();
    ASSERT_EQ(magnification, 4);
    const int height = loupe.Strip()->height();
    const LoupeView view =
        PlaceLoupe(KindOf(GetParam()), w.model->Metrics(), w.model->HairlineX(), 1.0,
                   w.box->logicalDpiY(), {loupe.Strip()->width(), height, magnification});
    int y = 0;
    while (y < height && !InSlideStrip(KindOf(GetParam()), w.model->Metrics(), int(view.RuleY(y))))
        ++y;
    ASSERT_LT(y, height);
    const int x = 8;
    ASSERT_NE(w.model->ShownColor(int(view.RuleX(x)), int(view.RuleY(y))), CursorColor);
    auto at = [&](int loupeX) { return loupe.Strip()->mapTo(w.form, QPoint(loupeX, y)); };

    QTest::mousePress(w.Handle(), Qt::LeftButton, {}, at(x));
    ASSERT_TRUE(w.model->Drag().SlideDragging);
    const struct {
        int loupeX;
        int wantSlide;
    } moves[] = {{x + 3, 0}, {x + 4, 1}, {x + 41, 10}, {x - 5, -1}, {x - 8, -2}};
    for (const auto& move : moves) {
        QTest::mouseMove(w.Handle(), at(move.loupeX));
        EXPECT_EQ(w.model->Drag().SlideOffset, move.wantSlide) << move.loupeX;
        EXPECT_EQ(w.model->Drag().CursorX, 150);
    }
    // L waits while the mouse drags, as the rule's keys do: the strip stays under the mouse.
    w.box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.Handle(), Qt::Key_L);
    ASSERT_NE(loupe.Strip(), nullptr);
    EXPECT_TRUE(loupe.Button->isChecked());
    QTest::mouseRelease(w.Handle(), Qt::LeftButton, {}, at(x + 13));
    EXPECT_FALSE(w.model->Dragging());
    EXPECT_EQ(w.model->Drag().SlideOffset, 3);
    EXPECT_EQ(w.box->ShownImage(), w.Expected());
    EXPECT_EQ(loupe.Strip()->ShownImage(), ExpectedLoupe(w));
}

// The button is a stop of the Tab chain; in foldedrule it comes only with the strip, on the
// bar under it, and Alt+L reaches the loupe all the same.
TEST_P(Loupe, ItsButtonShowsAndHidesItByClickByAltLAndByTheKeyboard) {
    RuleWindow w(GetParam());
    ASSERT_TRUE(w.Open());
    ui::RuleLoupe& loupe = w.Loupe();
    QPushButton& button = *loupe.Button;
    const bool folded = GetParam() == RuleId("foldedrule");
    EXPECT_EQ(button.isVisible(), !folded);
    EXPECT_EQ(button.accessibleName(), QString::fromStdString(Text("LoupeName")));
    EXPECT_EQ(button.focusPolicy(), Qt::TabFocus);
    if (folded) {
        QTest::keyClick(w.Handle(), Qt::Key_L, Qt::AltModifier);
        ASSERT_NE(loupe.Strip(), nullptr);
        ASSERT_TRUE(button.isVisible());
        // Its window's shortcut carries Alt+L; the button carries no second one.
        EXPECT_EQ(button.text(), QString::fromStdString(Text("LoupeName")));
    } else {
        EXPECT_EQ(button.text(), QStringLiteral("&") + QString::fromStdString(Text("LoupeName")));
    }
    // Beside the rule, not over it.
    EXPECT_FALSE(QRect(button.mapTo(w.form, QPoint(0, 0)), button.size())
                     .intersects(QRect(w.InWindow(0, 0), w.box->size())));
    if (!folded) {
        QTest::mouseClick(&button, Qt::LeftButton);
        ASSERT_NE(loupe.Strip(), nullptr);
    }
    EXPECT_TRUE(loupe.Strip()->isVisible());
    EXPECT_TRUE(button.isChecked());
    QTest::keyClick(w.Handle(), Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return loupe.Strip() == nullptr; }));
    EXPECT_FALSE(button.isChecked());
    // L on the rule keeps the button in step.
    w.box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.Handle(), Qt::Key_L);
    EXPECT_TRUE(button.isChecked());
    EXPECT_NE(loupe.Strip(), nullptr);
    // Tab from the rule reaches the button, and Space on it hides the loupe.
    for (int guard = 0; guard < 10 && QApplication::focusWidget() != &button; ++guard)
        QTest::keyClick(w.Handle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &button);
    QTest::keyClick(w.Handle(), Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return loupe.Strip() == nullptr; }));
}

// However the window is sized while the loupe shows, rule and strip share its height: the rule
// the tallest that leaves its strip room, the strip the rest. The least window keeps the least
// rule it had without the loupe.
TEST_P(Loupe, RuleAndStripShareTheWindowAtAnySize) {
    RuleWindow w(GetParam());
    ASSERT_TRUE(w.Open());
    const QSize start = w.form->size();
    const int leastRule = w.form->minimumHeight() - (start.height() - w.box->height());
    w.Loupe().SetShown(true);
    ASSERT_TRUE(RunEventLoopDry());
    const QSize shown = w.form->size();
    const int below = shown.height() - w.box->height() - w.Loupe().Strip()->height();
    const int least = w.form->minimumHeight();
    for (const QSize size : {shown + QSize(140, 500), QSize(shown.width(), least),
                             QSize(shown.width() + 60, least + 57), shown}) {
        SCOPED_TRACE(size.height());
        w.form->resize(size);
        ASSERT_TRUE(RunEventLoopDry());
        ASSERT_EQ(w.form->size(), size);
        EXPECT_GE(w.box->height(), leastRule);
        const ui::LoupeBox& strip = *w.Loupe().Strip();
        const int shared = size.height() - below;
        EXPECT_EQ(w.box->height(),
                  RuleHeightBesideLoupe(size.width(), shared, w.box->logicalDpiY()));
        EXPECT_EQ(strip.geometry().top(), w.box->geometry().bottom() + 1);
        EXPECT_EQ(strip.size(), QSize(w.box->width(), shared - w.box->height()));
        EXPECT_GE(strip.height(), OwnHeight(w));
        EXPECT_EQ(w.box->ShownImage(), w.Expected());
        EXPECT_EQ(strip.ShownImage(), ExpectedLoupe(w));
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, Loupe,
                         ::testing::Values(RuleId("sliderule"), RuleId("foldedrule")),
                         [](const ::testing::TestParamInfo<RuleId>& info) {
                             return std::string(ProgramName(info.param));
                         });

// The double-click that hides the panel gives its room to the rule, and the strip under it
// grows with the rule; the window keeps its size.
TEST(SlideRuleLoupe, FollowsTheRuleWhenThePanelIsHiddenAndShownAgain) {
    RuleWindow w(RuleId("sliderule"));
    ASSERT_TRUE(w.Open());
    w.Loupe().SetShown(true);
    ASSERT_TRUE(RunEventLoopDry());
    const QSize window = w.form->size();
    const int box = w.box->height();
    const int strip = w.Loupe().Strip()->height();
    w.SlideRule()->PB1DblClick();
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_FALSE(w.SlideRule()->Panel3->isVisible());
    EXPECT_EQ(w.form->size(), window);
    EXPECT_GT(w.box->height(), box);
    EXPECT_GT(w.Loupe().Strip()->height(), strip);
    EXPECT_EQ(w.box->height() + w.Loupe().Strip()->height(), box + strip + 145);
    EXPECT_EQ(w.Loupe().Strip()->ShownImage(), ExpectedLoupe(w));
    w.SlideRule()->PB1DblClick();
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_EQ(w.box->height(), box);
    EXPECT_EQ(w.Loupe().Strip()->height(), strip);
}

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(argc, argv);
}

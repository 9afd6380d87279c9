// SPDX-License-Identifier: MIT
// A window moved between screens at 100 %, 150 % and 200 % (offscreen screens) draws its rule
// at the pixels of the screen it is on.

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "core/loupe.h"
#include "core/loupe_control.h"
#include "foldedrule/form_frstab.h"
#include "sliderule/form1.h"
#include "tests/support/application_main.h"
#include "tests/support/band_tops.h"
#include "tests/support/model_pictures.h"
#include "tests/support/offscreen_window.h"
#include "ui/practice_panel.h"
#include "ui/rule_loupe.h"

namespace rechenstab {
namespace {

using RuleId = std::string_view;

// Moves `window` onto the screen named `name`.
void MoveToScreen(QWidget& window, const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            window.move(screen->geometry().topLeft() + QPoint(50, 50));
    }
}

// The screen at `scale`: 100 %, 150 % or 200 %.
const char* ScreenAt(double scale) {
    return scale == 2.0 ? "doubled" : scale == 1.5 ? "one and a half" : "plain";
}

TEST(Screens, SlideRuleRepaintsAtTheScaleOfTheScreenItIsMovedTo) {
    ASSERT_EQ(QGuiApplication::screens().size(), 4);
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    const DragState start{.SlideOffset = 0, .CursorX = 150};
    for (double scale : {2.0, 1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        MoveToScreen(form, ScreenAt(scale));
        const QImage expected =
            SlideRulePicture(start, ScaleMode::Logarithmic, QSize(1164, 539), 96, nullptr, scale);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.PB1->ShownImage() == expected; }));
        EXPECT_EQ(form.size(), QSize(1164, 684));
        EXPECT_EQ(form.Model.DeviceScale(), scale);
        // At 150 % the box ends in the middle of a device row, below the picture's last one:
        // the rule's white background shows there, not whatever the screen held.
        const int below = expected.height();
        const QImage window = form.grab().toImage();
        ASSERT_EQ(window.height(), qRound(684 * scale));
        const QImage row = window.copy(0, below, window.width(), 1);
        for (int x = 0; x < row.width(); ++x) {
            const QRgb shown = row.pixel(x, 0) & 0xFFFFFF;
            ASSERT_TRUE(shown == 0xFFFFFF || shown == 0xF0F0F0) << x << ": " << std::hex << shown;
        }
    }
}

TEST(Screens, FoldedRuleRepaintsAtTheScaleOfTheScreenItIsMovedTo) {
    TFrstab form;
    ShowAndWait(form);
    ActivateAndWait(form);
    MoveToScreen(form, "doubled");
    const QImage expected =
        FoldedRulePicture({.SlideOffset = 0, .CursorX = 150}, QSize(911, 428), 96, 2.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.PB1->ShownImage() == expected; }));
}

TEST(Screens, TheLoupeKeepsTheWindowOnAScreenTooLowForItAndHandsTheRuleBackWhenHidden) {
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    MoveToScreen(form, "plain");
    const QSize before = form.size();
    const QSize rule = form.PB1->size();
    const int screen = form.screen()->availableGeometry().height();
    // The window and its loupe, 684 + 414 pixels, are higher than this screen.
    ASSERT_GT(before.height() + LoupeHeight(RuleMetrics(rule.width(), rule.height()), 96), screen);

    form.Loupe1->SetShown(true);
    ASSERT_NE(form.Loupe1->Strip(), nullptr);
    EXPECT_EQ(form.frameGeometry().height(), screen);
    EXPECT_LT(form.PB1->height(), rule.height());
    EXPECT_EQ(form.Loupe1->Strip()->geometry().top(), form.PB1->geometry().bottom() + 1);
    EXPECT_GT(form.Loupe1->Strip()->height(), 0);

    form.Loupe1->SetShown(false);
    EXPECT_EQ(form.size(), before);
    EXPECT_EQ(form.PB1->size(), rule);
}

// A laptop's 768 rows hold the least window, 609, but not the strip under its least rule as
// well: the strip gives way, the rule keeps its least height.
TEST(Screens, OnALowScreenTheLoupesStripGivesWayAndTheRuleKeepsItsLeastHeight) {
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    MoveToScreen(form, "laptop");
    const QSize before = form.size();
    const int screen = form.screen()->availableGeometry().height();
    const int leastRule = form.minimumHeight() - SlideRuleModel::kPanelHeight;
    ASSERT_GT(form.minimumHeight() + LoupeHeight(RuleMetrics(form.width(), leastRule), 96), screen);

    form.Loupe1->SetShown(true);
    EXPECT_EQ(form.frameGeometry().height(), screen);
    EXPECT_LE(form.minimumHeight(), screen);
    form.resize(form.width(), form.minimumHeight());
    EXPECT_EQ(form.PB1->height(), leastRule);
    EXPECT_GT(form.Loupe1->Strip()->height(), 0);

    form.Loupe1->SetShown(false);
    EXPECT_EQ(form.minimumHeight(), leastRule + SlideRuleModel::kPanelHeight);
    EXPECT_EQ(form.PB1->height(), form.height() - SlideRuleModel::kPanelHeight);
    EXPECT_EQ(form.width(), before.width());
}

// Whether the strip shows text, the rule's numbers being black, in the rows from `top` to
// `bottom`, within 250 columns of its middle, where the hairline is.
bool ShowsNumbersIn(const QImage& strip, int top, int bottom) {
    const int middle = strip.width() / 2;
    for (int y = std::max(top, 0); y < std::min(bottom, strip.height()); ++y)
        for (int x = std::max(middle - 250, 0); x < std::min(middle + 250, strip.width()); ++x)
            if ((strip.pixel(x, y) & 0xFFFFFF) == 0)
                return true;
    return false;
}

// On a laptop's 1366 x 768 screen both practice windows fit with every control, and with the
// loupe shown as well; a strip lower than its own height there shows less magnified, with
// numbers on both sides of the slide's edge beside the hairline.
TEST(Screens, BothPracticeWindowsFitALaptopAndTheirLoupeShowsNumbersOnBothSidesOfTheEdge) {
    for (const RuleId program : {RuleId("sliderule"), RuleId("foldedrule")}) {
        SCOPED_TRACE(program == RuleId("sliderule") ? "sliderule" : "foldedrule");
        std::unique_ptr<ui::Form> form;
        TForm1* slideRule = nullptr;
        TFrstab* foldedRule = nullptr;
        if (program == RuleId("sliderule"))
            form.reset(slideRule = new TForm1(ui::WithPractice::Yes));
        else
            form.reset(foldedRule = new TFrstab(ui::WithPractice::Yes));
        ui::PracticePanel* panel =
            slideRule ? slideRule->PracticePanel1 : foldedRule->PracticePanel1;
        ui::RuleLoupe& loupe = slideRule ? *slideRule->Loupe1 : *foldedRule->Loupe1;
        RuleModel& model = slideRule ? static_cast<RuleModel&>(slideRule->Model)
                                     : static_cast<RuleModel&>(foldedRule->Model);
        ShowAndWait(*form);
        ActivateAndWait(*form);
        MoveToScreen(*form, "laptop");
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->screen()->name() == "laptop"; }));
        const QRect screen = form->screen()->availableGeometry();
        for (const bool shown : {false, true}) {
            SCOPED_TRACE(shown ? "with the loupe" : "without the loupe");
            loupe.SetShown(shown);
            QCoreApplication::processEvents();
            form->move(screen.topLeft());
            QCoreApplication::processEvents();
            EXPECT_TRUE(screen.contains(form->frameGeometry()));
            for (QWidget* control :
                 {static_cast<QWidget*>(panel->Kind), static_cast<QWidget*>(panel->Level),
                  static_cast<QWidget*>(panel->Answer), static_cast<QWidget*>(panel->Check),
                  static_cast<QWidget*>(panel->Show), static_cast<QWidget*>(panel->Next),
                  static_cast<QWidget*>(panel->Verdict), static_cast<QWidget*>(loupe.Button)}) {
                EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
                EXPECT_TRUE(
                    screen.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())))
                    << control->objectName().toStdString();
            }
        }
        // foldedrule's rule shares the screen with a whole strip at three times, as on any
        // screen; sliderule's strip is lower than that and shows less magnified. Both show C's
        // numbers above the edge and D's below it.
        const ui::LoupeBox& strip = *loupe.Strip();
        const bool low = strip.height() < LoupeHeight(model.Metrics(), 96);
        EXPECT_EQ(low, program == RuleId("sliderule"));
        EXPECT_GE(strip.height(), 120);
        const int m = loupe.Control.ShownMagnification();
        EXPECT_EQ(m, low ? kLeastLoupeMagnification : kDefaultLoupeMagnification);
        const LoupeView view = PlaceLoupe(model.Rule(), model.Metrics(), model.HairlineX(), 1, 96,
                                          {strip.width(), strip.height(), m});
        const std::int64_t edge = BandTop(model.Rule(), "D", model.Metrics());
        const int edgeRow = int((edge - view.Top) * m);
        const QImage picture = strip.ShownImage();
        // Clear of the ticks at the edge: C's above it, D's below it.
        EXPECT_TRUE(ShowsNumbersIn(picture, 0, edgeRow - 30));
        EXPECT_TRUE(ShowsNumbersIn(picture, edgeRow + 30, picture.height()));
    }
}

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(
        argc, argv, [] { qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREENS_CONFIG); });
}

// SPDX-License-Identifier: MIT
// A window moved between screens at 100 %, 150 % and 200 % (offscreen screens) draws its rule
// at the pixels of the screen it is on.

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "core/loupe.h"
#include "foldedrule/form_frstab.h"
#include "sliderule/form1.h"
#include "tests/support/application_main.h"
#include "tests/support/model_pictures.h"
#include "tests/support/offscreen_window.h"
#include "ui/rule_loupe.h"

namespace rechenstab {
namespace {

// Moves `window` onto the screen whose scale is `scale`.
void MoveToScreenAt(QWidget& window, double scale) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == scale)
            window.move(screen->geometry().topLeft() + QPoint(50, 50));
    }
}

TEST(Screens, SlideRuleRepaintsAtTheScaleOfTheScreenItIsMovedTo) {
    ASSERT_EQ(QGuiApplication::screens().size(), 3);
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    const DragState start{.SlideOffset = 0, .CursorX = 150};
    for (double scale : {2.0, 1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        MoveToScreenAt(form, scale);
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
    MoveToScreenAt(form, 2.0);
    const QImage expected =
        FoldedRulePicture({.SlideOffset = 0, .CursorX = 150}, QSize(911, 428), 96, 2.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.PB1->ShownImage() == expected; }));
}

TEST(Screens, TheLoupeKeepsTheWindowOnAScreenTooLowForItAndHandsTheRuleBackWhenHidden) {
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    MoveToScreenAt(form, 1.0);
    const QSize before = form.size();
    const QSize rule = form.PB1->size();
    const int screen = form.screen()->availableGeometry().height();
    // The window and its loupe, 684 + 363 pixels, are higher than this screen.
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

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(
        argc, argv, [] { qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREENS_CONFIG); });
}

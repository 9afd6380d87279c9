// SPDX-License-Identifier: MIT
// Both windows on a desktop scaled to 200 %: geometry in logical pixels, pictures in device
// pixels, shown one to one.

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "core/loupe.h"
#include "core/rule_colors.h"
#include "foldedrule/form_frstab.h"
#include "foldedrule/legible_box.h"
#include "sliderule/form1.h"
#include "sliderule/legible_box.h"
#include "tests/support/application_main.h"
#include "tests/support/model_pictures.h"
#include "tests/support/offscreen_window.h"
#include "ui/rule_loupe.h"

namespace rechenstab {
namespace {

constexpr double kScale = 2.0;

DragState At(int slide, int cursor) {
    return {.SlideOffset = slide, .CursorX = cursor};
}

TEST(ScaledWindow, SlideRuleKeepsItsLayoutAndShowsDevicePixelsOneToOne) {
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    ASSERT_EQ(form.devicePixelRatioF(), kScale);
    EXPECT_EQ(form.size(), QSize(1164, 684));
    EXPECT_EQ(form.PB1->geometry(), QRect(0, 0, 1164, 539));
    EXPECT_EQ(form.SG1->geometry(), QRect(344, 24, 369, 97));
    // The screen holds the window in device pixels, the rule among them as the model drew it.
    const QImage screen = OnScreen(&form, QRect(0, 0, 2328, 1368));
    ASSERT_EQ(screen.size(), QSize(2328, 1368));
    const QImage expected =
        SlideRulePicture(At(0, 150), ScaleMode::Logarithmic, QSize(1164, 539), 96, nullptr, kScale);
    ASSERT_EQ(expected.size(), QSize(2328, 1078));
    EXPECT_EQ(form.PB1->ShownImage(), expected);
    EXPECT_EQ(screen.copy(0, 0, 2328, 1078), expected);
}

TEST(ScaledWindow, ALogicalPixelOfDragMovesThePictureByTwoDevicePixels) {
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    QWindow* window = form.windowHandle();
    // The yellow ring at logical (150, 12) is found in the device picture under it.
    ASSERT_EQ(form.Model.ShownColor(150, 12), CursorColor);
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(150, 12));
    QTest::mouseMove(window, QPoint(151, 12));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(151, 12));
    EXPECT_EQ(form.Model.Drag().CursorX, 151);
    EXPECT_EQ(form.PB1->ShownImage(), SlideRulePicture(At(0, 151), ScaleMode::Logarithmic,
                                                       QSize(1164, 539), 96, nullptr, kScale));
    // The hairline, dotted grey, stood in device columns 420 and 421; now in 422 and 423.
    const QImage shown = form.PB1->ShownImage();
    int hairlineColumns = 0;
    for (int x = 416; x < 428; ++x)
        hairlineColumns += (shown.pixel(x, 300) & 0xFFFFFF) == OutlineColor ? x : 0;
    EXPECT_EQ(hairlineColumns, 422 + 423);
}

TEST(ScaledWindow, FoldedRuleDrawsItsDevicePixels) {
    TFrstab form;
    ShowAndWait(form);
    ActivateAndWait(form);
    EXPECT_EQ(form.size(), QSize(911, 428));
    EXPECT_EQ(form.PB1->ShownImage(), FoldedRulePicture(At(0, 150), QSize(911, 428), 96, kScale));
    EXPECT_EQ(form.PB1->ShownImage().size(), QSize(1822, 856));
}

// The strip keeps its logical size and is drawn afresh at magnification times the device scale.
TEST(ScaledWindow, TheLoupeDrawsTheRuleAtItsMagnificationTimesTheScale) {
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    form.Loupe1->SetShown(true);
    const ui::LoupeBox& strip = *form.Loupe1->Strip();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !strip.ShownImage().isNull(); }));
    const int height = LoupeHeight(RuleMetrics(1164, 539), 96);
    EXPECT_EQ(form.PB1->size(), QSize(1164, 539));
    EXPECT_EQ(strip.size(), QSize(1164, height));
    const QImage shown = strip.ShownImage();
    ASSERT_EQ(shown.size(), QSize(2328, 2 * height));
    Image picture;
    const LoupeView view = form.Model.PaintLoupe({2328, 2 * height, 3}, picture);
    EXPECT_EQ(view.Scale, 3 * kScale);
    EXPECT_EQ(shown, ToQImage(picture));
    ASSERT_TRUE(RunEventLoopDry());
    const QPoint top = strip.mapTo(&form, QPoint(0, 0)) * 2;
    EXPECT_EQ(OnScreen(&form, QRect(top, shown.size())), shown);
}

// The rule's texts are set at the screen's own pixels, whose rounding moves where they start
// to run into each other: the least windows follow this screen's.
TEST(ScaledWindow, BothWindowsStopWhereTheirRulesTextsRunTogetherAtThisScale) {
    const TextScreen screen{96, kScale};
    TForm1 slide;
    ShowAndWait(slide);
    slide.resize(60, 40);
    TFrstab folded;
    ShowAndWait(folded);
    folded.resize(60, 40);
    QCoreApplication::processEvents();
    const BoxSize slideRule = SlideRuleLegibleBox(screen, 1);
    EXPECT_EQ(slide.size(), slide.minimumSize());
    EXPECT_EQ(slide.PB1->size(), QSize(slideRule.Width, slideRule.Height));
    const BoxSize foldedRule = FoldedRuleLegibleBox(screen);
    EXPECT_EQ(folded.size(), folded.minimumSize());
    EXPECT_EQ(folded.PB1->size(), QSize(foldedRule.Width, foldedRule.Height));
}

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(argc, argv, [] { qputenv("QT_SCALE_FACTOR", "2"); });
}

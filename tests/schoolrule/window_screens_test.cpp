// SPDX-License-Identifier: MIT
// The school rule window moved between screens at 100 %, 150 % and 200 % (offscreen screens)
// draws its rule at the pixels of the screen it is on, and on a laptop's 1366 x 768 it fits.

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "canvas/image.h"
#include "schoolrule/description.h"
#include "schoolrule/form_schulstab.h"
#include "tests/support/application_main.h"
#include "tests/support/offscreen_window.h"
#include "ui/rule_loupe.h"

namespace rechenstab {
namespace {

// A name that matches no screen leaves the window where it is, without an error. The window may
// learn of its new screen only as events run, so callers wait before they check.
void MoveToScreen(QWidget& window, const char* name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            window.move(screen->geometry().topLeft() + QPoint(50, 50));
}

// What a model of its own shows at the window's start with the slide turned, at `scale`.
QImage StartPicture(const RuleDescription& rule, bool turned, double scale) {
    SchoolRuleModel model(rule);
    model.SetDeviceScale(scale);
    model.FormActivate();
    if (turned)
        model.TurnSlide();
    QImage picture;
    // Set after the turn, which renders too, so that the picture comes from the paint below. The
    // scale has to be in place before that paint.
    model.OnShow = [&picture](const Image& shown) { picture = ToQImage(shown); };
    model.PB1Paint();
    return picture;
}

TEST(SchoolScreens, TheRuleRepaintsAtTheScaleOfTheScreenItIsMovedTo) {
    // Stops here if the screen configuration wasn't loaded, since MoveToScreen would then silently
    // do nothing.
    ASSERT_EQ(QGuiApplication::screens().size(), 4);
    TSchulstab form(DarmstadtRuleDescription());
    ShowAndWait(form);
    ActivateAndWait(form);
    // Turned once, before any move: each picture below expects the back, so the turn has to
    // survive every change of screen.
    form.TurnClick();
    const struct {
        const char* screen;
        double scale;
    } cases[] = {{"doubled", 2.0}, {"plain", 1.0}, {"one and a half", 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        MoveToScreen(form, c.screen);
        const QImage expected = StartPicture(DarmstadtRuleDescription(), true, c.scale);
        // The repaint follows the move through the event loop, so this polls until the pictures
        // are equal in size and pixels.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.PB1->ShownImage() == expected; }));
        EXPECT_EQ(form.Model.DeviceScale(), c.scale);
        // Widget sizes are in device-independent pixels: the scale changes the picture's pixels,
        // not the window's size.
        EXPECT_EQ(form.size(), QSize(SchoolRuleModel::kBoxWidth,
                                     SchoolRuleModel::kBoxHeight + TSchulstab::kPanelHeight));
    }
}

TEST(SchoolScreens, OnALaptopTheWindowFitsAndTheLoupeKeepsItOnTheScreen) {
    TSchulstab form(RietzRuleDescription());
    ShowAndWait(form);
    ActivateAndWait(form);
    MoveToScreen(form, "laptop");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.screen()->name() == "laptop"; }));
    const QRect screen = form.screen()->availableGeometry();
    // Drops the 50 pixel offset, so the check below depends on the size of the window with its
    // frame, not on where it was put.
    form.move(screen.topLeft());
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.contains(form.frameGeometry()));

    form.Loupe1->SetShown(true);
    QCoreApplication::processEvents();
    ASSERT_NE(form.Loupe1->Strip(), nullptr);
    EXPECT_TRUE(screen.contains(form.frameGeometry()));
    EXPECT_GT(form.Loupe1->Strip()->height(), 0);
    // The panel under the strip, whole.
    EXPECT_EQ(form.Panel3->y(), form.Loupe1->Strip()->geometry().bottom() + 1);
    // QRect's bottom() is the last row inside, hence the + 1: a panel at y 600 and 100 high has
    // bottom 699 and ends a window 700 high.
    EXPECT_EQ(form.Panel3->geometry().bottom() + 1, form.height());

    form.Loupe1->SetShown(false);
    QCoreApplication::processEvents();
    // Whatever height the rule gave up for the strip, hiding the loupe must return it in full.
    EXPECT_EQ(form.PB1->size(), QSize(SchoolRuleModel::kBoxWidth, SchoolRuleModel::kBoxHeight));
}

}  // namespace
}  // namespace rechenstab

// Qt picks its platform when the application object is constructed, so the variable is set from a
// callback handed to the runner, not in a test. SCREENS_CONFIG must be a string literal, as it is
// joined to the one before it.
int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(
        argc, argv, [] { qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREENS_CONFIG); });
}

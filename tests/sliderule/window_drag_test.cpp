// SPDX-License-Identifier: MIT
// Dragging slide and cursor with the mouse in a shown slide rule window, on Qt's offscreen
// platform, with the events going through the window as the platform delivers them.

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "core/rule_colors.h"
#include "sliderule/form1.h"
#include "sliderule/memory_grid.h"
#include "tests/support/application_main.h"
#include "tests/support/model_pictures.h"
#include "tests/support/offscreen_window.h"

namespace rechenstab {
namespace {

struct Rendered {
    QImage picture;
    MemoryReadingsGrid readings;
};

// The picture and readings the window should show for `drag`, from a model of its own.
Rendered Headless(const TForm1& form, int slideOffset, int cursorX) {
    Rendered out;
    DragState drag;
    drag.SlideOffset = slideOffset;
    drag.CursorX = cursorX;
    out.picture = SlideRulePicture(drag, ScaleMode::Logarithmic, form.PB1->size(),
                                   form.PB1->logicalDpiY(), &out.readings);
    return out;
}

// A shown, active window whose pointer goes through the platform window, so that a press
// reaches PB1 with the button held for the moves after it.
class DragWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QCoreApplication::processEvents();
        ASSERT_EQ(form.PB1->size(), QSize(1164, 539));
        ASSERT_EQ(form.Model.Drag().SlideOffset, 0);
        ASSERT_EQ(form.Model.Drag().CursorX, 150);
    }

    QPoint InWindow(int x, int y) const { return form.PB1->mapTo(&form, QPoint(x, y)); }
    void Press(int x, int y) {
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, InWindow(x, y));
    }
    void Move(int x, int y) { QTest::mouseMove(form.windowHandle(), InWindow(x, y)); }
    void Release(int x, int y) {
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, InWindow(x, y));
    }

    // Picture, grid and task line against a headless render of the same positions.
    void ExpectShows(int slideOffset, int cursorX) {
        EXPECT_EQ(form.Model.Drag().SlideOffset, slideOffset);
        EXPECT_EQ(form.Model.Drag().CursorX, cursorX);
        const Rendered expected = Headless(form, slideOffset, cursorX);
        EXPECT_TRUE(form.PB1->ShownImage() == expected.picture)
            << "picture differs from slide " << slideOffset << ", cursor " << cursorX;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column) {
                EXPECT_EQ(form.Cell(column, row), expected.readings.Cell(column, row))
                    << "cell " << column << ", " << row;
            }
        }
        EXPECT_EQ(form.Label2->text().toStdString(), expected.readings.TaskLine());
    }

    TForm1 form;
};

TEST_F(DragWindow, SlideFollowsTheUpperBandAndShowsItsReadingsAtEveryStep) {
    ASSERT_NE(form.Model.ShownColor(300, 100), CursorColor);
    Press(300, 100);
    EXPECT_TRUE(form.Model.Drag().SlideDragging);
    EXPECT_FALSE(form.Model.Drag().CursorDragging);
    for (int x : {340, 450, 520, 600}) {
        SCOPED_TRACE(x);
        Move(x, 100);
        EXPECT_TRUE(form.Model.Drag().SlideDragging);
        ExpectShows(x - 300, 150);
    }
    // Slide 300, cursor 150, read before the button comes up.
    struct Reading {
        int column, row;
        const char* text;
    };
    for (const Reading& r : {Reading{2, 1, "1,89"}, Reading{1, 2, "5,29"}, Reading{2, 3, "1,43"},
                             Reading{1, 3, "7,59"}}) {
        EXPECT_EQ(form.SG1->Cell(r.column, r.row), r.text) << "cell " << r.column << ", " << r.row;
    }
    EXPECT_EQ(form.Label2->text(), QString::fromUtf8("1,89 · 7,59 = 14,3"));

    Release(600, 100);
    EXPECT_FALSE(form.Model.Drag().SlideDragging);
    ExpectShows(300, 150);
    EXPECT_EQ(form.SG1->Cell(1, 3), "7,59");
    EXPECT_EQ(form.Label2->text(), QString::fromUtf8("1,89 · 7,59 = 14,3"));
}

TEST_F(DragWindow, CursorFollowsItsYellowFrameAndTheRingMovesWithIt) {
    ASSERT_EQ(form.Model.ShownColor(200, 12), CursorColor);
    Press(200, 12);
    EXPECT_TRUE(form.Model.Drag().CursorDragging);
    EXPECT_FALSE(form.Model.Drag().SlideDragging);
    EXPECT_EQ(form.Model.Drag().GrabOffset, 50);
    for (int x : {230, 260, 300}) {
        SCOPED_TRACE(x);
        Move(x, 40);
        ExpectShows(0, x - 50);
    }
    Release(300, 40);
    EXPECT_FALSE(form.Model.Drag().CursorDragging);
    ExpectShows(0, 250);
    // The ring's top strip now runs from 246 to 373 inside the blue frame at 245 and 374, and
    // where it started there is none of it left.
    EXPECT_EQ(form.Model.ShownColor(245, 12), CursorLineColor);
    EXPECT_EQ(form.Model.ShownColor(374, 12), CursorLineColor);
    for (int x = 246; x <= 373; ++x)
        EXPECT_EQ(form.Model.ShownColor(x, 12), CursorColor) << x;
    for (int x = 146; x <= 244; ++x)
        EXPECT_NE(form.Model.ShownColor(x, 12), CursorColor) << x;
    // The slide's index still stands on 1 of D; only the cursor's reading moved on from 1,43.
    EXPECT_EQ(form.SG1->Cell(2, 1), "1");
    EXPECT_NE(form.SG1->Cell(2, 3), "1,43");
}

TEST_F(DragWindow, ReleaseEndsTheDragAndLaterMovesChangeNothing) {
    struct Case {
        const char* name;
        QPoint press;
        int releaseX;
        int slideOffset;
        int cursorX;
    };
    const Case cases[] = {
        {"slide by the upper band", {300, 100}, 250, -50, 150},
        {"slide by the lower rule's upper band", {700, 300}, 900, 200, 150},
        {"cursor by the bottom of its ring", {150, 519}, 100, 0, 100},
        {"cursor held at the right end", {200, 12}, 2000, 0, 1164 - 100},
        {"cursor held at the left end", {200, 12}, -400, 0, -20},
        {"nothing from the stator", {600, 200}, 900, 0, 150},
        {"nothing from between the rules", {600, 265}, 900, 0, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.Model.Place({0, 150});
        form.PB1Paint();
        Press(c.press.x(), c.press.y());
        Move((c.press.x() + c.releaseX) / 2, c.press.y());
        Release(c.releaseX, c.press.y());
        EXPECT_FALSE(form.Model.Drag().SlideDragging);
        EXPECT_FALSE(form.Model.Drag().CursorDragging);
        ExpectShows(c.slideOffset, c.cursorX);

        const int renders = form.Model.RenderCount();
        for (int x : {c.releaseX + 80, c.press.x(), 20})
            Move(x, c.press.y());
        QCoreApplication::processEvents();
        EXPECT_EQ(form.Model.RenderCount(), renders);
        ExpectShows(c.slideOffset, c.cursorX);
    }
    EXPECT_TRUE(form.Panel3->isVisible());
}

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(argc, argv);
}

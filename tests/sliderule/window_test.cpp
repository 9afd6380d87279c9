// SPDX-License-Identifier: MIT
// The slide rule window and the toolkit layer under it, on Qt's offscreen platform.

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/image.h"
#include "core/catalogue.h"
#include "core/rule_colors.h"
#include "rechenstab/version.h"
#include "sliderule/form1.h"
#include "sliderule/legible_box.h"
#include "sliderule/memory_grid.h"
#include "sliderule/readings.h"
#include "tests/support/application_main.h"
#include "tests/support/model_pictures.h"
#include "tests/support/offscreen_window.h"
#include "tests/support/program_start.h"
#include "tests/support/without_activation.h"
#include "ui/app.h"
#include "ui/paint_box.h"

namespace rechenstab {
namespace {

// Drives the slide rule window, its readings table and the bare paint box as a user would, and
// checks the pixels on screen against pictures rendered separately. Tests of the window build
// their own TForm1, mostly show it, sometimes activate it, then act by mouse, key or direct call.
// The result is compared with SlideRulePicture for a drag state made here, which leaves the slide
// at its default and puts the cursor at 150. Toolkit warnings collect in one list for the whole
// run through a handler that main passes on, so a test that judges them clears the list first.
DragState Activated(int cursorX = 150) {
    DragState drag;
    drag.CursorX = cursorX;
    return drag;
}

// Warnings the toolkit has printed, such as those about painting at the wrong time.
std::vector<std::string>& ToolkitWarnings() {
    // Built on the first call, so the message handler can add to it however early a message comes.
    // The list outlives each test and keeps what earlier ones caused.
    static std::vector<std::string> warnings;
    return warnings;
}

// Debug and info messages are printed but not kept; warnings and anything graver are kept as well.
// An installed handler replaces Qt's own output, so without the print below the messages would
// vanish from the test log.
void RecordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        ToolkitWarnings().push_back(message.toStdString());
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// --- Layout -------------------------------------------------------------------------------

TEST(WindowLayout, ComponentsSitWhereTheLayoutPutsThem) {
    TForm1 form;
    ShowAndWait(form);
    struct Case {
        const char* name;
        QWidget* member;
        const char* parent;
        QRect geometry;
    };
    // Positions are relative to the parent named in each row, not to the window. The box and the
    // panel share the height without a gap: 539 + 145 = 684.
    const Case cases[] = {
        {"rechenst", form.rechenst, "Form1", {0, 0, 1164, 684}},
        {"PB1", form.PB1, "rechenst", {0, 0, 1164, 539}},
        {"Panel3", form.Panel3, "rechenst", {0, 539, 1164, 145}},
        {"RG1", form.RG1, "Panel3", {16, 16, 225, 41}},
        {"SG1", form.SG1, "Panel3", {344, 24, 369, 97}},
        {"Label1", form.Label1, "Panel3", {736, 24, 67, 18}},
    };
    EXPECT_EQ(form.size(), QSize(1164, 684));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* found = form.findChild<QWidget*>(QString::fromLatin1(c.name));
        // Ties the object name to the member and ends the test if the search finds nothing or
        // another widget, before the pointer is used below.
        ASSERT_EQ(found, c.member);
        EXPECT_EQ(found->parentWidget()->objectName(), QString::fromLatin1(c.parent));
        EXPECT_EQ(found->geometry(), c.geometry);
        EXPECT_TRUE(found->isVisible());
    }
    // The labels that size themselves keep their place and fit their text.
    struct Sized {
        QLabel* label;
        QPoint topLeft;
    };
    // Only the corner is a fixed number. Width and height follow the text and the font, so they
    // are compared with the size hint.
    for (const Sized& s : {Sized{form.Label2, {752, 56}}, Sized{form.Label3, {16, 64}}}) {
        SCOPED_TRACE(s.label->objectName().toStdString());
        EXPECT_EQ(s.label->parentWidget(), form.Panel3);
        EXPECT_EQ(s.label->pos(), s.topLeft);
        EXPECT_EQ(s.label->size(), s.label->sizeHint());
    }
}

TEST(WindowLayout, CaptionsTextsAndFonts) {
    // The window is never shown here: captions, fonts, colours and the preselected item must all
    // be in place once the constructor returns.
    TForm1 form;
    EXPECT_EQ(form.windowTitle(), "Rechenstab");
    EXPECT_EQ(form.RG1->title(), "Skalenart");
    ASSERT_EQ(form.RG1->Count(), 2);
    EXPECT_EQ(form.RG1->Button(0)->text(), "linear");
    EXPECT_EQ(form.RG1->Button(1)->text(), "logarithmisch");
    EXPECT_EQ(form.RG1->ItemIndex(), 1);
    EXPECT_TRUE(form.RG1->Button(1)->isChecked());
    // Two columns: both items on one row.
    EXPECT_EQ(form.RG1->Button(0)->y(), form.RG1->Button(1)->y());
    EXPECT_LT(form.RG1->Button(0)->x(), form.RG1->Button(1)->x());
    EXPECT_EQ(form.Label1->text(), "Aufgabe");
    EXPECT_EQ(form.Label2->text(), "...");
    // The help in the words the web page shows too.
    EXPECT_EQ(form.Label3->text(), QString::fromStdString(Text("SlideRuleMouseHelp")));

    struct Look {
        QWidget* widget;
        int pixelSize;
        bool bold;
        QRgb color;
    };
    const Look looks[] = {
        {&form, 12, false, 0x000000},      {form.RG1, 12, false, 0x000000},
        {form.SG1, 12, false, 0x000000},   {form.Label1, 16, false, 0x000080},
        {form.Label2, 16, true, 0x000000}, {form.Label3, 12, false, 0x000000},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.widget->objectName().toStdString());
        EXPECT_EQ(l.widget->font().family(), "Verdana");
        EXPECT_EQ(l.widget->font().pixelSize(), l.pixelSize);
        EXPECT_EQ(l.widget->font().bold(), l.bold);
        // rgb() carries an opaque alpha in its top byte; the mask leaves the plain 0xRRGGBB value
        // the table holds.
        EXPECT_EQ(l.widget->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, l.color);
    }
}

// The shared help keeps the lines the panel needs: beside the readings table, not under it,
// and within the panel.
TEST(WindowLayout, HelpFitsBetweenTheScaleKindAndTheTable) {
    TForm1 form;
    ShowAndWait(form);
    const QRect help = form.Label3->geometry();
    EXPECT_GT(help.top(), form.RG1->geometry().bottom());
    EXPECT_LT(help.right(), form.SG1->geometry().left());
    // QRect::bottom() is the last row inside the rectangle, so in a panel 145 high the lowest row
    // allowed is 144.
    EXPECT_LE(help.bottom(), form.Panel3->height() - 1);
}

TEST(WindowLayout, PanelsShowTheirColours) {
    TForm1 form;
    ShowAndWait(form);
    // Spots no child covers.
    EXPECT_EQ(form.Panel3->grab().toImage().pixel(5, 5) & 0xFFFFFF, 0xF0F0F0u);
    // grab() draws the children too. The point read below, (600, 600), lies in the panel's area,
    // and without the panel the box may grow over it, so both must be hidden for the background to
    // show.
    form.Panel3->hide();
    form.PB1->hide();
    EXPECT_EQ(form.rechenst->grab().toImage().pixel(600, 600) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(ReadingsTable, HasThreeColumnsOfFourRowsWithOnePixelLinesAndNothingElse) {
    TForm1 form;
    ShowAndWait(form);
    ui::StringGrid* grid = form.SG1;
    ASSERT_EQ(grid->columnCount(), 3);
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->ColumnWidth(), 120);
    EXPECT_EQ(grid->RowHeight(), 20);
    // No frame, headers or scroll bars: the cells start at the grid's own corner.
    EXPECT_EQ(grid->viewport()->geometry(), grid->rect());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The model takes row before column, the reverse of SetCell. A cell and the line after
            // it take 121 x 21 pixels, so column 2, row 3 starts at (242, 63).
            EXPECT_EQ(grid->visualRect(grid->model()->index(row, column)),
                      QRect(column * 121, row * 21, 120, 20))
                << "cell " << column << ", " << row;
        }
    }
    for (int row = 0; row < 4; ++row) {
        // Emptied so that no letter can be mistaken for a line by the pixel probes below.
        for (int column = 0; column < 3; ++column)
            grid->SetCell(column, row, "");
    }
    const QImage shown = grid->viewport()->grab().toImage();
    // Lines lie just past each cell: x = 120, 241 and 362, y = 20, 41, 62 and 83. The probes take
    // pixels on both sides of that step: (362, 10) is on the last vertical line, while (361, 63)
    // is still the last column of a cell.
    struct Probe {
        int x, y;
        bool line;
    };
    // Cell (0, 0) is left out: the style marks the current cell.
    const Probe probes[] = {{120, 10, true},  {60, 20, true},   {121, 21, false}, {240, 40, false},
                            {241, 30, true},  {60, 83, true},   {362, 10, true},  {200, 62, true},
                            {200, 63, false}, {242, 82, false}, {361, 63, false}, {361, 83, true}};
    for (const Probe& p : probes) {
        // A line is anything that differs from the cell background, so this fixes where the lines
        // are but not their colour.
        EXPECT_EQ((shown.pixel(p.x, p.y) & 0xFFFFFF) != 0xF0F0F0u, p.line) << p.x << ", " << p.y;
    }
}

TEST(ReadingsTable, CellsCanBeSelectedButNotEdited) {
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    ui::StringGrid* grid = form.SG1;
    form.SetCell(1, 2, "3,5");
    const QPoint cell = grid->visualRect(grid->model()->index(2, 1)).center();
    // Tries the usual ways into a Qt item editor: click, double click, F2 and typing. If one
    // opened an editor, the 7 would go into it and Return would commit it, so the text check below
    // catches an editor that has already closed again.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClicks(grid, "7");
    QTest::keyClick(grid, Qt::Key_Return);
    // An open editor would be a widget on the viewport.
    for (QWidget* child : grid->viewport()->findChildren<QWidget*>()) {
        EXPECT_FALSE(child->isVisible()) << child->metaObject()->className();
    }
    EXPECT_EQ(form.Cell(1, 2), "3,5");
    ASSERT_EQ(grid->selectedItems().size(), 1);
    EXPECT_EQ(grid->selectedItems().front(), grid->item(2, 1));
}

TEST(ReadingsTable, WindowReadingsAreTheGridAndTheTaskLine) {
    TForm1 form;
    form.SetCell(2, 3, "Läufer");
    EXPECT_EQ(form.SG1->item(3, 2)->text(), QString::fromUtf8("Läufer"));
    EXPECT_EQ(form.Cell(2, 3), "Läufer");
    // Column 5 lies beyond the three columns: reading outside the table gives an empty text
    // instead of failing.
    EXPECT_EQ(form.Cell(5, 0), "");
    form.SetTaskLine("1,5 · 2 = 3");
    EXPECT_EQ(form.Label2->text(), QString::fromUtf8("1,5 · 2 = 3"));
    // The label must be resized with each new text. If it kept the size it had for the three dots,
    // a longer task would be cut off.
    EXPECT_EQ(form.Label2->size(), form.Label2->sizeHint());
    EXPECT_GT(form.Label2->width(), 18);
}

TEST(WindowFocus, TableHoldsTheFocusAndTabMovesToTheScaleChoice) {
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    EXPECT_EQ(QApplication::focusWidget(), form.SG1);
    // Tab has to leave the table rather than step to its next cell. The focus then lands on one of
    // the radio buttons, which is why its parent is compared with the group.
    QTest::keyClick(form.SG1, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->parentWidget(), form.RG1);
}

// --- Panel toggling and resizing ------------------------------------------------------------

TEST(WindowPanel, DoubleClickOnTheRuleTogglesTheBottomPanel) {
    TForm1 form;
    ShowAndWait(form);
    struct Step {
        bool panelVisible;
        QSize box;
    };
    // The panel starts visible, so the first double click hides it and the box gains its 145 rows:
    // 539 + 145 = 684. The second brings both back, the third shows that the toggle keeps working.
    const Step steps[] = {{false, {1164, 684}}, {true, {1164, 539}}, {false, {1164, 684}}};
    EXPECT_EQ(form.PB1->size(), QSize(1164, 539));
    for (const Step& step : steps) {
        QTest::mouseDClick(form.PB1, Qt::LeftButton, {}, QPoint(600, 300));
        EXPECT_EQ(form.Panel3->isVisible(), step.panelVisible);
        EXPECT_EQ(form.PB1->size(), step.box);
        QCoreApplication::processEvents();
        // The box has repainted by itself at its new size.
        EXPECT_EQ(form.PB1->ShownImage().size(), step.box);
        // The expected picture still has the slide at 0 and the cursor at 150: the presses that
        // make up a double click on the rule must not leave either of them moved.
        EXPECT_EQ(OnScreen(&form, QRect(QPoint(0, 0), step.box)),
                  SlideRulePicture(Activated(), ScaleMode::Logarithmic, step.box));
    }
}

TEST(WindowPanel, ResizingTheWindowResizesAndRepaintsTheRule) {
    TForm1 form;
    ShowAndWait(form);
    struct Case {
        QSize window;
        QSize box;
    };
    // The least size is asked of the window rather than written down, because it depends on the
    // screen's resolution and scale.
    const QSize least = form.minimumSize();
    for (const Case& c : {Case{{1000, 640}, {1000, 495}}, Case{{1300, 800}, {1300, 655}},
                          Case{least, {least.width(), least.height() - 145}}}) {
        SCOPED_TRACE(c.window.width());
        form.resize(c.window);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.rechenst->geometry(), QRect(QPoint(0, 0), c.window));
        EXPECT_EQ(form.PB1->size(), c.box);
        EXPECT_EQ(form.Panel3->geometry(),
                  QRect(0, c.box.height(), c.window.width(), c.window.height() - c.box.height()));
        // A box without height has no picture to compare, so only its geometry is checked then.
        if (c.box.height() > 0) {
            EXPECT_EQ(form.PB1->ShownImage(),
                      SlideRulePicture(Activated(), ScaleMode::Logarithmic, c.box));
        }
    }
}

TEST(WindowPanel, TheWindowNeverShrinksPastThePanelOrWhereTheRulesTextsRunTogether) {
    TForm1 form;
    ShowAndWait(form);
    // On this screen the rule needs more width than the readings table and the task line.
    const BoxSize rule = SlideRuleLegibleBox({form.logicalDpiY(), form.devicePixelRatioF()}, 1);
    // The panel's height is fixed and the rule above it needs its legible box, so the two heights
    // add up, while the width is the rule's alone.
    EXPECT_EQ(form.minimumSize(), QSize(rule.Width, SlideRuleModel::kPanelHeight + rule.Height));
    // Far below the minimum in both directions, so the window must stop at its least size, where
    // the table and a long task line are then checked against the panel's edges.
    form.resize(60, 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.size(), form.minimumSize());
    EXPECT_EQ(form.PB1->size(), QSize(rule.Width, rule.Height));
    form.SetTaskLine("13,14+3,87 = 17");
    const QRect panel(QPoint(0, 0), form.Panel3->size());
    EXPECT_TRUE(panel.contains(form.SG1->geometry())) << form.width();
    EXPECT_TRUE(panel.contains(form.Label2->geometry())) << form.width();
    // Shows that the least width really is narrower than the window's first one; otherwise the
    // checks above would say nothing about a shrunken window.
    EXPECT_LT(form.width(), 1164);
}

// --- Scale choice -------------------------------------------------------------------------

TEST(WindowScaleChoice, ChoosingTheOtherScaleRepaintsAtOnceAndReclickingDoesNot) {
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    const QSize box = form.PB1->size();
    const QImage logarithmic = SlideRulePicture(Activated(), ScaleMode::Logarithmic, box);
    const QImage linear = SlideRulePicture(Activated(), ScaleMode::Linear, box);
    // If the two scales gave the same picture, the comparisons after each click could not tell a
    // repaint from none.
    ASSERT_NE(logarithmic, linear);
    ASSERT_EQ(form.PB1->ShownImage(), logarithmic);

    struct Click {
        int item;
        int renders;  // added by the click
        const QImage* picture;
    };
    const Click clicks[] = {
        {0, 1, &linear}, {0, 0, &linear}, {1, 1, &logarithmic}, {1, 0, &logarithmic}};
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.item);
        // The model's count runs on over its lifetime, so each click is judged by the difference.
        // The window starts on item 1: choosing 0 adds one render, clicking 0 again adds none.
        const int before = form.Model.RenderCount();
        QTest::mouseClick(form.RG1->Button(click.item), Qt::LeftButton);
        EXPECT_EQ(form.RG1->ItemIndex(), click.item);
        EXPECT_EQ(form.Model.RenderCount() - before, click.renders);
        // On the screen before any event is processed.
        EXPECT_EQ(OnScreen(&form, QRect(QPoint(0, 0), box)), *click.picture);
    }
}

TEST(WindowScaleChoice, ArrowKeysChooseTheOtherScaleToo) {
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    form.RG1->Button(1)->setFocus();
    // Read after the focus is set, so that a render caused by the focus change is not charged to
    // the key.
    const int before = form.Model.RenderCount();
    QTest::keyClick(form.RG1->Button(1), Qt::Key_Left);
    EXPECT_EQ(form.RG1->ItemIndex(), 0);
    EXPECT_EQ(form.Model.RenderCount() - before, 1);
    EXPECT_EQ(form.PB1->ShownImage(),
              SlideRulePicture(Activated(), ScaleMode::Linear, form.PB1->size()));
}

TEST(WindowScaleChoice, SettingTheItemInCodeDoesNotFireTheClick) {
    TForm1 form;
    int clicks = 0;
    // Takes the place of the handler the window had, so this test sees only whether the event
    // fires, not what the window does with it.
    form.RG1->OnClick = [&] { ++clicks; };
    // Goes through both items, then -1, which leaves neither button checked, and back to an item
    // from that state.
    for (int index : {0, 1, -1, 1}) {
        form.RG1->SetItemIndex(index);
        EXPECT_EQ(form.RG1->ItemIndex(), index);
        EXPECT_EQ(form.RG1->Button(0)->isChecked(), index == 0);
        EXPECT_EQ(form.RG1->Button(1)->isChecked(), index == 1);
    }
    EXPECT_EQ(clicks, 0);
    // After "none", clicking the item that was selected before is a change again.
    form.RG1->SetItemIndex(-1);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.RG1->Button(1), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// --- Activation and painting ----------------------------------------------------------------

TEST(WindowActivation, FirstPictureOfAWindowOpenedWithoutFocusHasTheCursorAt150) {
    TForm1 form;
    // Set up before the window is shown, since it has to be there for the very first paint to note
    // the drag state used in it.
    WithoutActivation filter(form);
    ShowAndWait(form);
    ASSERT_TRUE(filter.firstPainted.has_value());
    EXPECT_EQ(filter.firstPainted->CursorX, 150);
    EXPECT_EQ(filter.firstPainted->SlideOffset, 0);
    // Filled as a side effect of rendering the expected picture below, so the table and the task
    // line are checked against the same render as the pixels.
    MemoryReadingsGrid expected;
    const QImage picture =
        SlideRulePicture(Activated(), ScaleMode::Logarithmic, form.PB1->size(), 96, &expected);
    // Guards the comparison that follows: a cursor left at 0 must give another picture, or the
    // match would not prove that it stands at 150.
    ASSERT_NE(picture, SlideRulePicture(Activated(0), ScaleMode::Logarithmic, form.PB1->size()));
    EXPECT_EQ(form.PB1->ShownImage(), picture);
    // The cursor frame's yellow ring around the hairline at 150 + 60.
    for (int y = 11; y <= 15; ++y) {
        for (int x = 150 - 4; x <= 150 + 5; ++x) {
            EXPECT_EQ(form.Model.ShownColor(x, y), CursorColor) << x << ", " << y;
        }
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(form.Cell(column, row), expected.Cell(column, row))
                << "cell " << column << ", " << row;
        }
    }
    EXPECT_EQ(form.Label2->text().toStdString(), expected.TaskLine());
    EXPECT_EQ(form.Label2->size(), form.Label2->sizeHint());
}

TEST(WindowActivation, ActivationResetsTheDragStateOnlyOnce) {
    TForm1 form;
    // The slide held by its C band, 3 pixels right of its offset, before any picture.
    form.Model.Place({40, 0});
    // With the slide at 40, a press at x = 43 grabs it 3 pixels in. The first activation must end
    // this drag and set slide and cursor to 0 and 150, yet the grab offset stays 3, as the checks
    // below expect.
    form.Model.PB1MouseDown(43, 100);
    ASSERT_TRUE(form.Model.Drag().SlideDragging);
    QWidget other;
    other.resize(100, 100);
    ShowAndWait(form);
    EXPECT_FALSE(form.Model.Drag().SlideDragging);
    EXPECT_FALSE(form.Model.Drag().CursorDragging);
    EXPECT_EQ(form.Model.Drag().SlideOffset, 0);
    EXPECT_EQ(form.Model.Drag().CursorX, 150);
    EXPECT_EQ(form.Model.Drag().GrabOffset, 3);
    // The header text is not repeated here but taken from a fresh grid filled by
    // WriteReadingsHeaders, so a change of wording does not break this test.
    EXPECT_EQ(form.Cell(1, 0), [] {
        MemoryReadingsGrid g;
        WriteReadingsHeaders(g);
        return g.Cell(1, 0);
    }());

    // Offset 17 and cursor 7 differ from the reset values 0 and 150, so a second reset would be
    // noticed. The state, with the slide still held, has to survive losing and regaining
    // activation and being hidden and shown.
    form.Model.Place({17, 7});
    form.Model.PB1MouseDown(17, 100);
    ASSERT_TRUE(form.Model.Drag().SlideDragging);
    ASSERT_EQ(form.Model.Drag().GrabOffset, 0);
    ActivateAndWait(form);
    ShowAndWait(other);
    ActivateAndWait(other);
    EXPECT_FALSE(form.isActiveWindow());
    ActivateAndWait(form);
    form.hide();
    ShowAndWait(form);
    ActivateAndWait(form);
    EXPECT_EQ(form.Model.Drag().CursorX, 7);
    EXPECT_EQ(form.Model.Drag().SlideOffset, 17);
    EXPECT_TRUE(form.Model.Drag().SlideDragging);
}

TEST(WindowPainting, EachPaintRendersTheSceneOnce) {
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    struct Way {
        const char* name;
        void (*paint)(TForm1&);
    };
    const Way ways[] = {
        {"platform request", [](TForm1& f) { f.PB1->update(); }},
        {"immediate platform request", [](TForm1& f) { f.PB1->repaint(); }},
        {"handler", [](TForm1& f) { f.PB1Paint(); }},
    };
    ToolkitWarnings().clear();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Paints still pending from showing the window or from the way before must be finished
        // first, or they would be counted for this one.
        ASSERT_TRUE(RunEventLoopDry());
        const int before = form.Model.RenderCount();
        way.paint(form);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.Model.RenderCount() != before; }));
        // A second render would have been asked for by then; the requests still have to arrive.
        ASSERT_TRUE(RunEventLoopDry());
        EXPECT_EQ(form.Model.RenderCount() - before, 1);
    }
    EXPECT_EQ(ToolkitWarnings(), std::vector<std::string>());
}

TEST(WindowPainting, HandlerPaintIsOnScreenBeforeItReturns) {
    TForm1 form;
    ShowAndWait(form);
    ActivateAndWait(form);
    // Clears pending paints, so that what is seen after each direct call below comes from that
    // call and not from an earlier request.
    QCoreApplication::processEvents();
    for (int cursorX : {400, -30, 1100}) {
        SCOPED_TRACE(cursorX);
        form.Model.Place({form.Model.Drag().SlideOffset, cursorX});
        form.PB1Paint();
        const QImage expected =
            SlideRulePicture(Activated(cursorX), ScaleMode::Logarithmic, form.PB1->size());
        // No events are processed between the call and this look at the screen, so a handler that
        // merely asked for a later repaint would fail here. The cursor at -30 covers a position
        // left of the box.
        EXPECT_EQ(OnScreen(&form, form.PB1->geometry()), expected);
        EXPECT_EQ(form.PB1->ShownImage(), expected);
    }
}

TEST(WindowPainting, OneImagePixelIsOneScreenPixel) {
    TForm1 form;
    ShowAndWait(form);
    EXPECT_EQ(form.devicePixelRatio(), 1.0);
    EXPECT_EQ(form.windowHandle()->devicePixelRatio(), 1.0);
    // Holds only at a scale of 1, which the comparisons of screen areas with pictures of the box's
    // size in the other tests rely on.
    EXPECT_EQ(OnScreen(&form, form.rect()).size(), QSize(1164, 684));
}

// --- Paint box ------------------------------------------------------------------------------

Image Filled(int width, int height, Color color) {
    Image image(width, height);
    // Color holds 0xRRGGBB without alpha, so the top byte is set to make each pixel opaque.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.Row(y)[x] = 0xFF000000u | color;
    }
    return image;
}

// A paint box 200 x 100 at (10, 10) in a window, so that box and window pixels differ.
struct BoxInWindow {
    QWidget window;
    // Owned by the window as its child, so nothing deletes it here. The window has to be declared
    // first, because this initialiser takes its address as the parent.
    ui::PaintBox* box = new ui::PaintBox(&window);
    BoxInWindow() {
        window.resize(220, 120);
        box->setGeometry(10, 10, 200, 100);
    }
};

TEST(PaintBox, ShowsTheLastCopiedPictureOnlyInsideBoxAndPicture) {
    BoxInWindow w;
    ShowAndWait(w.window);
    // The first picture is wider than the box, the second narrower but higher, and the last two
    // have no pixels. Empty pictures must be ignored, so the second, 150 x 60, stays the one
    // shown.
    w.box->CopyImage(Filled(300, 50, 0x123456));
    w.box->CopyImage(Filled(150, 60, 0xABCDEF));
    w.box->CopyImage(Image(0, 40));
    w.box->CopyImage(Image(40, 0));
    EXPECT_EQ(w.box->ShownImage().size(), QSize(150, 60));
    const QImage screen = OnScreen(&w.window, QRect(10, 10, 200, 100));
    EXPECT_EQ(screen.pixel(149, 59) & 0xFFFFFF, 0xABCDEFu);
    // Where no picture lies the box shows its background, not the older, wider picture.
    EXPECT_EQ(screen.pixel(160, 10), w.box->palette().color(QPalette::Window).rgb());
}

TEST(PaintBox, APlatformPaintRequestLetsOnPaintDrawWithoutAnExtraRepaint) {
    BoxInWindow w;
    ToolkitWarnings().clear();
    int paints = 0;
    // Each paint changes the colour, odd ones red and even ones green, so the screen tells whether
    // the latest picture has arrived. Were copying to ask for another paint from in here, the
    // count would rise by more than the one requested below.
    w.box->OnPaint = [&] {
        ++paints;
        w.box->CopyImage(Filled(200, 100, paints % 2 ? 0xFF0000 : 0x00FF00));
    };
    ShowAndWait(w.window);
    // Showing may ask for more than one paint.
    ASSERT_TRUE(RunEventLoopDry());
    const int afterShow = paints;
    ASSERT_GE(afterShow, 1);
    w.box->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints != afterShow; }));
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_EQ(paints, afterShow + 1);
    const Color expected = paints % 2 ? 0xFF0000 : 0x00FF00;
    EXPECT_EQ(OnScreen(&w.window, QRect(10, 10, 200, 100)).pixel(5, 5) & 0xFFFFFF, expected);
    // Copying from inside the paint must not start a nested one.
    EXPECT_EQ(ToolkitWarnings(), std::vector<std::string>());
}

TEST(PaintBox, DeliversMouseEventsInItsOwnPixels) {
    BoxInWindow w;
    ShowAndWait(w.window);
    ActivateAndWait(w.window);
    // Events go to the window, not the box, so the toolkit has to find the box and convert the
    // position: (30, 40) becomes (20, 30). During the drag the pressed box keeps receiving events
    // outside itself, hence (2, 5) becomes (-8, -5).
    QWindow* window = w.window.windowHandle();
    // A widget double click earlier in the run leaves the test driver's button held, which would
    // turn the moves below into drags.
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(0, 0));

    std::vector<std::string> events;
    auto button = [](Qt::MouseButton b) { return b == Qt::LeftButton ? "L" : "R"; };
    w.box->OnMouseDown = [&](Qt::MouseButton b, int x, int y) {
        events.push_back(std::string("down ") + button(b) + " " + std::to_string(x) + "," +
                         std::to_string(y));
    };
    w.box->OnMouseMove = [&](int x, int y) {
        events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    w.box->OnMouseUp = [&](Qt::MouseButton b, int x, int y) {
        events.push_back(std::string("up ") + button(b) + " " + std::to_string(x) + "," +
                         std::to_string(y));
    };
    // Fires for the right button too, and comes before the second press is reported: down, up,
    // dblclick, down, up.
    w.box->OnDblClick = [&] { events.push_back("dblclick"); };

    // Through the window, as the platform delivers them: moves without a button, a drag that
    // leaves the box to the upper left, then a double click.
    QTest::mouseMove(window, QPoint(30, 40));
    QTest::mouseMove(window, QPoint(31, 42));
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(window, QPoint(2, 5));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(2, 5));
    // Presses pair up by their events' time stamps, not by the clock: the double click comes a
    // whole interval after the press before it, so its first press stays a press of its own.
    QTest::mouseDClick(window, Qt::RightButton, {}, QPoint(110, 60),
                       QApplication::doubleClickInterval());
    // The test driver moves the pointer to each press first, as a real mouse would.
    const std::vector<std::string> expected = {
        "move 20,30",  "move 21,32", "move 40,40",    "down L 40,40",
        "move -8,-5",  "up L -8,-5", "move 100,50",   "down R 100,50",
        "up R 100,50", "dblclick",   "down R 100,50", "up R 100,50",
    };
    std::vector<std::string> seen;
    // Moves the platform adds where the pointer already is carry no news.
    for (const std::string& e : events) {
        // Drops an entry only if it is a move and equals the last one kept; two "move 100,50" in a
        // row become one. Repeated presses and releases stay, so a button event delivered twice
        // still fails the comparison.
        if (seen.empty() || e != seen.back() || e.rfind("move", 0) != 0)
            seen.push_back(e);
    }
    EXPECT_EQ(seen, expected);
}

// --- Start-up ---------------------------------------------------------------------------

TEST(StartUp, CentresTheOuterWindowOnTheDesktopButNeverOffItsTopLeft) {
    struct Case {
        QRect desktop;
        QPoint expected;
    };
    // Half the space left over, rounded down: 1920 - 1180 = 740 gives 370, and 1080 - 723 = 357
    // gives 178. A desktop smaller than the window gives 0 in that direction only, so 1000 x 1000
    // yields (0, 138). The desktop's own corner is added at the end: 370 + 100 and 178 + 40.
    const QSize outer(1180, 723);
    const Case cases[] = {
        {{0, 0, 1920, 1080}, {370, 178}}, {{0, 0, 1181, 724}, {0, 0}},
        {{0, 0, 1183, 726}, {1, 1}},      {{0, 0, 800, 600}, {0, 0}},
        {{0, 0, 1000, 1000}, {0, 138}},   {{100, 40, 1920, 1080}, {470, 218}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::CentredPosition(c.desktop, outer), c.expected)
            << c.desktop.width() << " x " << c.desktop.height();
    }
}

TEST(StartUp, IconIsAnOrangeStar) {
    const QImage icon = ui::ProgramIconImage();
    ASSERT_EQ(icon.size(), QSize(64, 64));
    // Accepts a range of orange rather than one value, but the pixel must be fully opaque, so
    // blended edge pixels do not count.
    auto isOrange = [&](QPointF p) {
        const QColor c = icon.pixelColor(p.toPoint());
        return c.alpha() == 255 && c.red() > 200 && c.green() > 100 && c.green() < 180 &&
               c.blue() < 60;
    };
    auto isClear = [&](QPointF p) { return icon.pixelColor(p.toPoint()).alpha() == 0; };
    EXPECT_TRUE(isOrange({32, 34}));
    for (QPointF corner : {QPointF(1, 1), QPointF(62, 1), QPointF(1, 62), QPointF(62, 62)}) {
        EXPECT_TRUE(isClear(corner));
    }
    // Along a circle about the middle: orange towards each of five points, clear between them.
    const double pi = 3.14159265358979;
    int tips = 0, gaps = 0;
    for (int i = 0; i < 5; ++i) {
        // Rows grow downwards, so -pi/2 points up and the first tip is probed at (32, 12). Tips
        // follow every 72 degrees, and the gap lies 36 degrees after each.
        const double tip = -pi / 2 + i * 2 * pi / 5;
        const double gap = tip + pi / 5;
        const QPointF centre(32, 34);
        // A bool adds as 0 or 1, so the sums count the hits.
        tips += isOrange(centre + 22 * QPointF(std::cos(tip), std::sin(tip)));
        gaps += isClear(centre + 22 * QPointF(std::cos(gap), std::sin(gap)));
    }
    EXPECT_EQ(tips, 5);
    EXPECT_EQ(gaps, 5);
}

TEST(StartUp, AnswersHelpAndVersionWithoutAWindow) {
    // The program's path must be a string literal, since QStringLiteral builds its text at compile
    // time. The version is compared with the constant from the header, so a new release needs no
    // change here.
    ExpectAnswersWithoutDisplay(QStringLiteral(SLIDERULE_PROGRAM), QStringLiteral("sliderule"),
                                QString::fromLatin1(kVersion));
}

TEST(StartUp, WithoutADisplayTheProgramSaysHowToRunItAndFails) {
    ExpectRefusalWithoutDisplay(QStringLiteral(SLIDERULE_PROGRAM), QStringLiteral("sliderule"));
}

TEST(StartUp, WithAToolkitPlatformChosenTheProgramRuns) {
    ExpectRunsOffscreen(QStringLiteral(SLIDERULE_PROGRAM));
}

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    // Without this handler the list of warnings would stay empty, and the tests that expect no
    // warnings would pass whatever the toolkit reported.
    return rechenstab::RunTestsWithApplication(
        argc, argv, [] { qInstallMessageHandler(rechenstab::RecordWarnings); });
}

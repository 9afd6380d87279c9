// SPDX-License-Identifier: MIT
// The school rule window on Qt's offscreen platform: the choice of system, the slide turned over
// by its button and its key, the readings following a drag, and the practice panel.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/rule_model.h"
#include "practice/task.h"
#include "schoolrule/description.h"
#include "schoolrule/form_schulstab.h"
#include "schoolrule/legible_box.h"
#include "tests/support/application_main.h"
#include "tests/support/offscreen_window.h"
#include "ui/practice_panel.h"
#include "ui/rule_loupe.h"

namespace rechenstab {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The readings table as the window shows it, below its header row.
Rows Shown(const TSchulstab& form) {
    Rows rows;
    for (int row = 1; row < form.SG1->rowCount(); ++row)
        if (!form.SG1->Cell(0, row).empty())
            rows.push_back({form.SG1->Cell(0, row), form.SG1->Cell(1, row)});
    return rows;
}

// What a model of `rule` of its own reads with slide and cursor at `places`, on `form`'s box.
Rows Headless(const RuleDescription& rule, const TSchulstab& form, RulePlaces places, bool turned) {
    SchoolRuleModel model(rule);
    model.SetPaintBoxSize(form.Model.Width(), form.Model.Height());
    model.Place(places);
    if (turned)
        model.TurnSlide();
    model.PB1Paint();
    return model.ReadingRows();
}

std::vector<std::string> Letters(const Rows& rows) {
    std::vector<std::string> letters;
    for (const auto& row : rows)
        letters.push_back(row[0]);
    return letters;
}

class SchoolWindow : public ::testing::Test {
protected:
    void Open(const RuleDescription& rule, ui::WithPractice practice = ui::WithPractice::No) {
        form = std::make_unique<TSchulstab>(rule, practice);
        ShowAndWait(*form);
        ActivateAndWait(*form);
        ASSERT_TRUE(RunEventLoopDry());
    }
    QWindow* Handle() const { return form->windowHandle(); }
    QPoint InWindow(int x, int y) const { return form->PB1->mapTo(form.get(), QPoint(x, y)); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Handle(), key, modifiers);
    }
    // Drags the slide by its C band from `fromX` by `by` pixels.
    void DragSlide(int fromX, int by) {
        const int y = form->Model.Metrics().HalfHeight;
        QTest::mousePress(Handle(), Qt::LeftButton, {}, InWindow(fromX, y));
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(Handle(), InWindow(fromX + by * step / 4, y));
        QTest::mouseRelease(Handle(), Qt::LeftButton, {}, InWindow(fromX + by, y));
        ASSERT_TRUE(RunEventLoopDry());
    }

    std::unique_ptr<TSchulstab> form;
};

TEST_F(SchoolWindow, ReadingsListEveryScaleTopToBottomAndFollowADrag) {
    Open(RietzRuleDescription());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Schulrechenstab"));
    EXPECT_EQ(Letters(Shown(*form)),
              (std::vector<std::string>{"L", "K", "A", "B", "CI", "C", "D", "S", "ST", "T"}));
    EXPECT_EQ(Shown(*form), Headless(RietzRuleDescription(), *form, form->Model.Places(), false));

    const Rows before = Shown(*form);
    DragSlide(600, 137);
    ASSERT_EQ(form->Model.Drag().SlideOffset, 137);
    const Rows after = Shown(*form);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, Headless(RietzRuleDescription(), *form, form->Model.Places(), false));
    // The stator's readings stay, the slide's move.
    for (std::size_t i = 0; i < after.size(); ++i) {
        const bool slide = after[i][0] == "B" || after[i][0] == "CI" || after[i][0] == "C";
        EXPECT_EQ(after[i][1] != before[i][1], slide) << after[i][0];
    }
}

TEST_F(SchoolWindow, ChoosingTheSystemKeepsSlideAndCursorAndShowsTheOtherRule) {
    Open(RietzRuleDescription());
    EXPECT_EQ(form->RG1->ItemIndex(), 0);
    EXPECT_EQ(form->TurnButton, nullptr);
    DragSlide(600, -90);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    const RulePlaces places = form->Model.Places();
    const int renders = form->Model.RenderCount();

    QTest::mouseClick(form->RG1->Button(1), Qt::LeftButton);
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_EQ(&form->Model.Rule(), &DarmstadtRuleDescription());
    EXPECT_GT(form->Model.RenderCount(), renders);
    EXPECT_EQ(form->Model.Places().SlideOffset, places.SlideOffset);
    EXPECT_EQ(form->Model.Places().CursorX, places.CursorX);
    EXPECT_EQ(Shown(*form), Headless(DarmstadtRuleDescription(), *form, places, false));
    EXPECT_EQ(Letters(Shown(*form)),
              (std::vector<std::string>{"L", "K", "A", "B", "CI", "C", "D", "P", "S", "T"}));
    ASSERT_NE(form->TurnButton, nullptr);
    EXPECT_TRUE(form->TurnButton->isVisible());
    EXPECT_TRUE(form->PB1->KeyHelp().endsWith(QStringLiteral("W wendet die Zunge.")));
    // The turn button stands in the Tab chain between the choice and the loupe's button.
    EXPECT_EQ(form->RG1->Button(1)->nextInFocusChain(), form->TurnButton);
    EXPECT_EQ(form->TurnButton->nextInFocusChain(), form->Loupe1->Button);

    // Back to Rietz with the slide turned: its slide has no back, so its front shows.
    form->TurnButton->click();
    ASSERT_TRUE(form->Model.SlideTurned());
    QTest::mouseClick(form->RG1->Button(0), Qt::LeftButton);
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_EQ(&form->Model.Rule(), &RietzRuleDescription());
    EXPECT_FALSE(form->Model.SlideTurned());
    EXPECT_EQ(Shown(*form), Headless(RietzRuleDescription(), *form, places, false));
    EXPECT_EQ(form->TurnButton, nullptr);
    EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("TurnButton")), nullptr);
    EXPECT_FALSE(form->PB1->KeyHelp().contains(QStringLiteral("W wendet")));
}

TEST_F(SchoolWindow, TheButtonAndWTurnTheSlideInItsPlace) {
    Open(DarmstadtRuleDescription());
    EXPECT_EQ(form->RG1->ItemIndex(), 1);
    ASSERT_NE(form->TurnButton, nullptr);
    DragSlide(600, 211);
    const RulePlaces places = form->Model.Places();
    const std::vector<std::string> back{"L", "K", "A", "LL1", "LL2", "LL3", "D", "P", "S", "T"};

    form->TurnButton->click();
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_TRUE(form->Model.SlideTurned());
    EXPECT_EQ(Letters(Shown(*form)), back);
    EXPECT_EQ(Shown(*form), Headless(DarmstadtRuleDescription(), *form, places, true));

    form->PB1->setFocus();
    Key(Qt::Key_W);
    EXPECT_FALSE(form->Model.SlideTurned());
    EXPECT_EQ(Letters(Shown(*form))[3], "B");
    // With Ctrl or Alt it is no turn.
    Key(Qt::Key_W, Qt::ControlModifier);
    Key(Qt::Key_W, Qt::AltModifier);
    EXPECT_FALSE(form->Model.SlideTurned());
    Key(Qt::Key_W, Qt::ShiftModifier);
    EXPECT_TRUE(form->Model.SlideTurned());
    EXPECT_EQ(form->Model.Places().SlideOffset, places.SlideOffset);
    EXPECT_EQ(form->Model.Places().CursorX, places.CursorX);
    EXPECT_EQ(Shown(*form), Headless(DarmstadtRuleDescription(), *form, places, true));
}

TEST_F(SchoolWindow, OnRietzWIsNoKeyOfTheRule) {
    Open(RietzRuleDescription());
    EXPECT_FALSE(form->PB1KeyDown(Qt::Key_W, Qt::NoModifier));
    EXPECT_FALSE(form->Model.SlideTurned());
}

TEST_F(SchoolWindow, APanelUnderTheRuleHoldsChooserButtonsAndReadings) {
    Open(RietzRuleDescription());
    EXPECT_EQ(form->PB1->geometry(),
              QRect(0, 0, SchoolRuleModel::kBoxWidth, SchoolRuleModel::kBoxHeight));
    EXPECT_EQ(form->Panel3->geometry(),
              QRect(0, SchoolRuleModel::kBoxHeight, SchoolRuleModel::kBoxWidth,
                    TSchulstab::kPanelHeight));
    for (QWidget* control : {static_cast<QWidget*>(form->RG1), static_cast<QWidget*>(form->SG1),
                             static_cast<QWidget*>(form->Loupe1->Button)}) {
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
        EXPECT_TRUE(form->Panel3->rect().contains(control->geometry()))
            << control->objectName().toStdString();
    }
    // Every row of the table shows whole.
    EXPECT_GE(form->SG1->height(), form->SG1->rowCount() * (form->SG1->RowHeight() + 1));

    // At its least size too: the rule as small as its texts allow, the panel whole under it.
    form->resize(form->minimumSize());
    ASSERT_TRUE(RunEventLoopDry());
    const BoxSize least = SchoolRuleLegibleBox({form->logicalDpiY(), form->devicePixelRatioF()});
    EXPECT_EQ(form->PB1->size(), QSize(least.Width, least.Height));
    EXPECT_EQ(form->Panel3->geometry(),
              QRect(0, least.Height, form->width(), TSchulstab::kPanelHeight));
    EXPECT_TRUE(form->Panel3->rect().contains(form->SG1->geometry()));
    EXPECT_LT(form->minimumHeight(), SchoolRuleModel::kBoxHeight + TSchulstab::kPanelHeight);
    form->resize(SchoolRuleModel::kBoxWidth,
                 SchoolRuleModel::kBoxHeight + TSchulstab::kPanelHeight);
    ASSERT_TRUE(RunEventLoopDry());

    // The window grows by the loupe, the panel stays under the strip.
    form->Loupe1->SetShown(true);
    ASSERT_TRUE(RunEventLoopDry());
    ASSERT_NE(form->Loupe1->Strip(), nullptr);
    EXPECT_EQ(form->Panel3->y(), form->Loupe1->Strip()->geometry().bottom() + 1);
    EXPECT_EQ(form->Panel3->geometry().bottom() + 1, form->height());
}

// A copy of Darmstadt's rule with a kind of task, whatever the rule itself offers.
const RuleDescription& DarmstadtWithTasks() {
    static const RuleDescription rule = [] {
        RuleDescription copy = DarmstadtRuleDescription();
        copy.PracticeKinds = {"mul"};
        return copy;
    }();
    return rule;
}

TEST_F(SchoolWindow, PracticeTakesTheBottomWithBothButtonsAndNoReadings) {
    Open(DarmstadtWithTasks(), ui::WithPractice::Yes);
    ASSERT_NE(form->PracticePanel1, nullptr);
    ASSERT_NE(form->TurnButton, nullptr);
    ASSERT_NE(form->Practice(), nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Schulrechenstab – Üben"));
    EXPECT_TRUE(form->PracticePanel1->isVisible());
    EXPECT_EQ(form->PracticePanel1->geometry().bottom() + 1, form->height());
    for (QWidget* button :
         {static_cast<QWidget*>(form->TurnButton), static_cast<QWidget*>(form->Loupe1->Button)}) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(form->PracticePanel1->isAncestorOf(button));
    }
    // The readings would give the results away, and the system is the one the task is set on.
    EXPECT_FALSE(form->SG1->isVisible());
    EXPECT_FALSE(form->RG1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->PracticePanel1->FirstStop());

    const RulePlaces places = form->Model.Places();
    form->TurnButton->click();
    EXPECT_TRUE(form->Model.SlideTurned());
    EXPECT_EQ(form->Model.Places().SlideOffset, places.SlideOffset);
}

// A power is set on the slide's back: choosing one or its demonstration turns the slide over,
// any other kind back.
TEST_F(SchoolWindow, APowerTaskTurnsTheSlideToItsBack) {
    Open(DarmstadtRuleDescription(), ui::WithPractice::Yes);
    ASSERT_NE(form->PracticePanel1, nullptr);
    const std::vector<TaskKind> kinds = KindsOn(DarmstadtRuleDescription());
    const auto indexOf = [&](std::string_view name) {
        return int(std::find(kinds.begin(), kinds.end(), *KindNamed(name)) - kinds.begin());
    };
    QComboBox* kind = form->PracticePanel1->Kind;
    kind->setCurrentIndex(indexOf("power"));
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_TRUE(form->Model.SlideTurned());
    // Turned back by hand, "Zeigen" turns it over again.
    form->TurnButton->click();
    ASSERT_FALSE(form->Model.SlideTurned());
    form->PracticePanel1->Show->click();
    EXPECT_TRUE(form->Model.SlideTurned());
    kind->setCurrentIndex(indexOf("square"));
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_FALSE(form->Model.SlideTurned());
}

TEST_F(SchoolWindow, ARuleWithoutTasksOpensWithoutThePracticePanel) {
    static const RuleDescription rule = [] {
        RuleDescription copy = RietzRuleDescription();
        copy.PracticeKinds.clear();
        return copy;
    }();
    Open(rule, ui::WithPractice::Yes);
    EXPECT_EQ(form->PracticePanel1, nullptr);
    EXPECT_TRUE(form->Panel3->isVisible());
    EXPECT_EQ(form->size(), QSize(SchoolRuleModel::kBoxWidth,
                                  SchoolRuleModel::kBoxHeight + TSchulstab::kPanelHeight));
}

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(argc, argv);
}

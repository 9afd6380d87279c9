// SPDX-License-Identifier: MIT
// What a screen reader learns about the rule in both windows, on Qt's offscreen platform: the
// paint box's accessible interface and the changes the windows announce. On Linux the words
// travel over the accessibility bus, which tests/e2e/screen_reader_e2e_test.cpp listens to.

#include <QAccessible>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue.h"
#include "sliderule/readings.h"
#include "tests/support/application_main.h"
#include "tests/support/offscreen_window.h"
#include "tests/support/rule_window.h"
#include "tests/support/screen_reader.h"
#include "ui/rule_loupe.h"

namespace rechenstab {
namespace {

// A value change as "value 160", a change of words as "words " and the words then described, a
// focus change as "focus " and the name of what has it.
struct Announcement {
    QObject* object;
    QString what;
};

std::vector<Announcement>& Announcements() {
    static std::vector<Announcement> changes;
    return changes;
}

void RecordChange(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ValueChanged) {
        Announcements().push_back(
            {event->object(),
             "value " + static_cast<QAccessibleValueChangeEvent*>(event)->value().toString()});
    } else if (event->type() == QAccessible::Focus) {
        QAccessibleInterface* focused = event->accessibleInterface();
        Announcements().push_back(
            {event->object(), "focus " + (focused ? focused->text(QAccessible::Name) : "")});
    } else if (event->type() == QAccessible::DescriptionChanged) {
        Announcements().push_back({event->object(), "words " + event->accessibleInterface()->text(
                                                                   QAccessible::Description)});
    }
}

// Accessibility switched on, as by a screen reader, with its updates going to RecordChange; as
// it was before when the test ends.
class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override {
        wasActive_ = QAccessible::isActive();
        previous_ = QAccessible::installUpdateHandler(&RecordChange);
        ASSERT_TRUE(SetScreenReaderPresent(true));
        ASSERT_TRUE(QAccessible::isActive());
        Announcements().clear();
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(previous_);
        SetScreenReaderPresent(wasActive_);
    }

    // The changes announced for `box` since the last call.
    std::vector<QString> TakeChanges(const QObject* box) {
        std::vector<QString> changes;
        for (const Announcement& a : Announcements())
            if (a.object == box)
                changes.push_back(a.what);
        Announcements().clear();
        return changes;
    }

private:
    bool wasActive_ = false;
    QAccessible::UpdateHandler previous_ = nullptr;
};

QString Words(const std::string& text) {
    return QString::fromStdString(text);
}

struct Rule {
    RuleId program;
    const char* name;
    // The setting in words right after the start.
    const char* atStart;
    // D's reading under the hairline then, and after Shift+Right.
    double onD;
    double onDMoved;
};

const Rule kRules[] = {
    {RuleId("sliderule"), "Rechenstab",
     "Zunge: 1 über 1 auf D. Läufer: 1,43 auf C, 1,43 auf D. Aufgabe: 1 · 1,43 = 1,43", 1.43, 1.47},
    {RuleId("foldedrule"), "Rechenstab mit CF/DF-Skalen",
     "Läufer: 5,1 auf CF, 5,1 auf DF, 1,6 auf C, 1,6 auf D", 1.6, 1.65},
};

// The value a screen reader says first is D's reading under the hairline, not a pixel.
TEST_F(ScreenReader, TheRuleIsASliderOfTheReadingOnDNamedAfterTheProgramAndDescribedInWords) {
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(ProgramName(rule.program));
        RuleWindow w(rule.program);
        ASSERT_TRUE(w.Open());
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(w.box);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::Slider);
        EXPECT_EQ(access->text(QAccessible::Name), QString::fromUtf8(rule.name));
        // What the keys do, in the words the web pages show beside the rule, the loupe's key,
        // the field for a typed number and the C/D rule's key for its panel.
        QString help = QString::fromStdString(Text("RuleKeysHelp")) + " " +
                       QString::fromStdString(Text("LoupeKeyHelp")) + " " +
                       QString::fromStdString(Text("ValueKeyHelp"));
        if (rule.program == RuleId("sliderule"))
            help += " " + QString::fromStdString(Text("PanelKeyHelp"));
        EXPECT_EQ(access->text(QAccessible::Help), help);
        EXPECT_TRUE(access->state().focusable);
        EXPECT_EQ(access->text(QAccessible::Value), QString::fromUtf8(rule.atStart));
        EXPECT_EQ(access->text(QAccessible::Description), Words(w.ExpectedWords()));
        QAccessibleValueInterface* value = access->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), rule.onD);
        EXPECT_EQ(value->minimumValue().toDouble(), 1.0);
        EXPECT_EQ(value->maximumValue().toDouble(), 10.0);
        EXPECT_EQ(value->minimumStepSize().toDouble(), 0.01);

        w.box->setFocus();
        QTest::keyClick(w.Handle(), Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(w.model->Drag().CursorX, 160);
        const QString moved = Words(w.ExpectedWords());
        EXPECT_NE(moved, QString::fromUtf8(rule.atStart));
        EXPECT_EQ(access->text(QAccessible::Value), moved);
        EXPECT_EQ(access->text(QAccessible::Description), moved);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), rule.onDMoved);

        // A screen reader that sets the value moves the hairline to that reading, within D.
        value->setCurrentValue(2.0);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 2.0);
        EXPECT_NE(access->text(QAccessible::Description).indexOf("2 auf D"), -1);
        value->setCurrentValue(-5000.0);
        EXPECT_EQ(w.model->HairlineX(), w.model->HairlineMin());
        EXPECT_EQ(value->currentValue().toDouble(), 1.0);
        EXPECT_EQ(access->text(QAccessible::Description), Words(w.ExpectedWords()));
    }
}

// Every new setting is announced once in words, and with its value when D's reading changed; a
// key that leaves the words as they were announces nothing, not even when it moved the slide.
TEST_F(ScreenReader, EachChangeOfSettingIsAnnouncedOnce) {
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(ProgramName(rule.program));
        RuleWindow w(rule.program);
        ASSERT_TRUE(w.Open());
        w.box->setFocus();
        TakeChanges(w.box);
        struct Step {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            bool changes;
            bool movesReading;
        };
        const Step steps[] = {
            {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, true, true},
            // The slide ten pixels on: the C reading changes, D's does not.
            {"Ctrl+Shift+Right", Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, true,
             false},
            {"End", Qt::Key_End, {}, true, true},
            // At the right end already: painted again, the same setting.
            {"Right at the end", Qt::Key_Right, {}, false, false},
            {"Alt+Left", Qt::Key_Left, Qt::AltModifier, false, false},
            {"Home", Qt::Key_Home, {}, true, true},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            const std::string before = w.model->SettingText();
            QTest::keyClick(w.Handle(), step.key, step.modifiers);
            ASSERT_TRUE(RunEventLoopDry());
            ASSERT_EQ(w.model->SettingText() != before, step.changes) << w.model->SettingText();
            std::vector<QString> expected;
            if (step.movesReading)
                expected.push_back("value " + QString::number(w.model->ReadingOnD().Value));
            if (step.changes)
                expected.push_back("words " + Words(w.ExpectedWords()));
            EXPECT_EQ(TakeChanges(w.box), expected);
        }
        // A drag of the slide under the hairline is announced as it goes, twice a second at
        // most, and where it ends at the release.
        std::chrono::steady_clock::time_point now = w.model->Now();
        w.model->Now = [&now] { return now; };
        const QPoint press = w.OnSlide();
        QTest::mousePress(w.Handle(), Qt::LeftButton, {}, w.InWindow(press.x(), press.y()));
        QTest::mouseMove(w.Handle(), w.InWindow(press.x() - 50, press.y()));
        // Right after the Home key's words.
        EXPECT_EQ(TakeChanges(w.box), std::vector<QString>{});
        now += RuleModel::kSettingToldEvery;
        QTest::mouseMove(w.Handle(), w.InWindow(press.x() - 60, press.y()));
        EXPECT_EQ(TakeChanges(w.box), std::vector<QString>{"words " + Words(w.ExpectedWords())});
        QTest::mouseMove(w.Handle(), w.InWindow(press.x() - 70, press.y()));
        EXPECT_EQ(TakeChanges(w.box), std::vector<QString>{});
        QTest::mouseRelease(w.Handle(), Qt::LeftButton, {}, w.InWindow(press.x() - 70, press.y()));
        EXPECT_EQ(TakeChanges(w.box), std::vector<QString>{"words " + Words(w.ExpectedWords())});
    }
}

// The readings table under its name, its top row and left column the headers of its cells, the
// focus on the cell the keyboard is on.
TEST_F(ScreenReader, TheReadingsTableHasANameAndItsHeaders) {
    RuleWindow w(RuleId("sliderule"));
    ASSERT_TRUE(w.Open());
    ui::StringGrid* grid = w.SlideRule()->SG1;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QString::fromStdString(Text("ReadingsTableName")));
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 4);
    ASSERT_EQ(cells->columnCount(), 3);
    // Every child is a cell of the grid, as the grid shows it: nothing hidden besides.
    ASSERT_EQ(table->childCount(), 12);
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* cell = table->child(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->state().invisible);
        EXPECT_EQ(table->indexOfChild(cell), i);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromStdString(grid->Cell(i % 3, i / 3)));
    }
    for (int row = 1; row < 4; ++row) {
        for (int column = 1; column < 3; ++column) {
            SCOPED_TRACE(row * 10 + column);
            QAccessibleTableCellInterface* cell = cells->cellAt(row, column)->tableCellInterface();
            ASSERT_NE(cell, nullptr);
            const auto columnHeaders = cell->columnHeaderCells();
            const auto rowHeaders = cell->rowHeaderCells();
            ASSERT_EQ(columnHeaders.size(), 1);
            ASSERT_EQ(rowHeaders.size(), 1);
            EXPECT_EQ(columnHeaders.front()->role(), QAccessible::ColumnHeader);
            EXPECT_EQ(rowHeaders.front()->role(), QAccessible::RowHeader);
            EXPECT_EQ(columnHeaders.front()->text(QAccessible::Name),
                      QString::fromStdString(grid->Cell(column, 0)));
            EXPECT_EQ(rowHeaders.front()->text(QAccessible::Name),
                      QString::fromStdString(grid->Cell(0, row)));
        }
    }

    // The arrow keys move the focus from cell to cell, and the screen reader is told which.
    grid->setFocus();
    ASSERT_TRUE(RunEventLoopDry());
    TakeChanges(grid);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    const QModelIndex current = grid->currentIndex();
    ASSERT_EQ(current.row(), 1);
    EXPECT_EQ(TakeChanges(grid),
              (std::vector<QString>{"focus " + QString::fromStdString(grid->Cell(1, 1)),
                                    "focus " + QString::fromStdString(grid->Cell(2, 1))}));
}

// The roles of everything a screen reader finds under `node` by the name `name`, and whether
// each is on the screen.
void FindNamed(QAccessibleInterface* node, const QString& name,
               std::vector<std::pair<QAccessible::Role, bool>>& found) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr)
            continue;
        if (child->text(QAccessible::Name) == name)
            found.push_back({child->role(), !child->state().invisible});
        FindNamed(child, name, found);
    }
}

// A hidden strip in the tree was read out as an empty "filler Lupe": the strip is there only
// while the loupe shows, as a picture under its name, and the button, a toggle, which the
// toolkit tells as a check box, is there all along in sliderule, and in foldedrule on the bar
// that comes with the strip.
TEST_F(ScreenReader, TheLoupeStandsInTheTreeOnlyWhileShownAsAPictureUnderItsName) {
    using Found = std::vector<std::pair<QAccessible::Role, bool>>;
    const QString name = QString::fromStdString(Text("LoupeName"));
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(ProgramName(rule.program));
        RuleWindow w(rule.program);
        ASSERT_TRUE(w.Open());
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.form);
        ASSERT_NE(window, nullptr);
        auto named = [&] {
            Found found;
            FindNamed(window, name, found);
            return found;
        };
        const Found hidden =
            rule.program == RuleId("sliderule") ? Found{{QAccessible::CheckBox, true}} : Found{};
        EXPECT_EQ(named(), hidden);

        w.Loupe().SetShown(true);
        ASSERT_TRUE(RunEventLoopDry());
        Found shown = named();
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, (Found{{QAccessible::Graphic, true}, {QAccessible::CheckBox, true}}));
        QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(w.Loupe().Strip());
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->text(QAccessible::Description), QString::fromStdString(Text("LoupeHelp")));
        EXPECT_FALSE(strip->state().focusable);

        w.Loupe().SetShown(false);
        ASSERT_TRUE(RunEventLoopDry());
        EXPECT_EQ(named(), hidden);
    }
}

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(argc, argv);
}

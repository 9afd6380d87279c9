// SPDX-License-Identifier: MIT
// What a screen reader learns about the rule in both windows, on Qt's offscreen platform: the
// paint box's accessible interface and the value changes the windows announce.

#include <QAccessible>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rule_texts.h"
#include "tests/support/application_main.h"
#include "tests/support/offscreen_window.h"
#include "tests/support/rule_window.h"
#include "tests/support/screen_reader.h"

namespace rechenstab {
namespace {

struct Announcement {
    QObject* object;
    QString value;
};

std::vector<Announcement>& ValueChanges() {
    static std::vector<Announcement> changes;
    return changes;
}

void RecordValueChange(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ValueChanged) {
        ValueChanges().push_back(
            {event->object(),
             static_cast<QAccessibleValueChangeEvent*>(event)->value().toString()});
    }
}

// Accessibility switched on, as by a screen reader, with its updates going to
// RecordValueChange; as it was before when the test ends.
class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override {
        wasActive_ = QAccessible::isActive();
        previous_ = QAccessible::installUpdateHandler(&RecordValueChange);
        ASSERT_TRUE(SetScreenReaderPresent(true));
        ASSERT_TRUE(QAccessible::isActive());
        ValueChanges().clear();
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(previous_);
        SetScreenReaderPresent(wasActive_);
    }

    // The value changes announced for `box` since the last call.
    std::vector<QString> TakeChanges(const QObject* box) {
        std::vector<QString> values;
        for (const Announcement& a : ValueChanges())
            if (a.object == box)
                values.push_back(a.value);
        ValueChanges().clear();
        return values;
    }

private:
    bool wasActive_ = false;
    QAccessible::UpdateHandler previous_ = nullptr;
};

QString Words(const std::string& text) {
    return QString::fromStdString(text);
}

struct Rule {
    Program program;
    const char* name;
    // The setting in words right after the start.
    const char* atStart;
};

const Rule kRules[] = {
    {Program::SlideRule, "Rechenstab",
     "Zunge: 1 über 1 auf D. Läufer: 1,43 auf C, 1,43 auf D. Aufgabe: 1 · 1,43 = 1,43"},
    {Program::FoldedRule, "Rechenstab mit CF/DF-Skalen",
     "Läufer: 5,1 auf CF, 5,1 auf DF, 1,6 auf C, 1,6 auf D"},
};

TEST_F(ScreenReader, TheRuleIsASliderNamedAfterTheProgramWhoseValueIsTheSettingInWords) {
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(ProgramName(rule.program));
        RuleWindow w(rule.program);
        ASSERT_TRUE(w.Open());
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(w.box);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::Slider);
        EXPECT_EQ(access->text(QAccessible::Name), QString::fromUtf8(rule.name));
        // What the keys do, in the words the web pages show beside the rule.
        EXPECT_EQ(access->text(QAccessible::Description), QString::fromUtf8(kRuleKeysHelp));
        EXPECT_TRUE(access->state().focusable);
        EXPECT_EQ(access->text(QAccessible::Value), QString::fromUtf8(rule.atStart));
        EXPECT_EQ(access->text(QAccessible::Value), Words(w.ExpectedWords()));

        w.box->setFocus();
        QTest::keyClick(w.Handle(), Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(w.model->Drag.CursorX, 160);
        const QString moved = Words(w.ExpectedWords());
        EXPECT_NE(moved, QString::fromUtf8(rule.atStart));
        EXPECT_EQ(access->text(QAccessible::Value), moved);
    }
}

// Every picture whose words differ from the last is announced once, with the new words; one
// that reads the same is not.
TEST_F(ScreenReader, EachNewSettingIsAnnouncedOnce) {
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
            bool announced;
        };
        const Step steps[] = {
            {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, true},
            {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, true},
            {"End", Qt::Key_End, {}, true},
            // At the right end already: painted again, with the same words.
            {"Right at the end", Qt::Key_Right, {}, false},
            {"Alt+Left", Qt::Key_Left, Qt::AltModifier, false},
            {"Home", Qt::Key_Home, {}, true},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            QTest::keyClick(w.Handle(), step.key, step.modifiers);
            ASSERT_TRUE(RunEventLoopDry());
            const std::vector<QString> expected =
                step.announced ? std::vector<QString>{Words(w.ExpectedWords())}
                               : std::vector<QString>{};
            EXPECT_EQ(TakeChanges(w.box), expected);
        }
        // A drag of the slide under the hairline is announced as it goes.
        const QPoint press = w.OnSlide();
        QTest::mousePress(w.Handle(), Qt::LeftButton, {}, w.InWindow(press.x(), press.y()));
        QTest::mouseMove(w.Handle(), w.InWindow(press.x() - 50, press.y()));
        EXPECT_EQ(TakeChanges(w.box), std::vector<QString>{Words(w.ExpectedWords())});
        QTest::mouseRelease(w.Handle(), Qt::LeftButton, {}, w.InWindow(press.x() - 50, press.y()));
    }
}

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(argc, argv);
}

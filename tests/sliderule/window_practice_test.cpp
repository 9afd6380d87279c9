// SPDX-License-Identifier: MIT
// Both windows opened for practice (--practice) on Qt's offscreen platform: a task solved with
// the keyboard alone, the readings kept back until the check, "Zeigen" played on the rule, and
// what a screen reader is told.

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/drag.h"
#include "foldedrule/form_frstab.h"
#include "practice/answer_check.h"
#include "practice/practice_session.h"
#include "practice/setting_check.h"
#include "practice/solution.h"
#include "sliderule/form1.h"
#include "tests/support/application_main.h"
#include "tests/support/offscreen_window.h"
#include "tests/support/screen_reader.h"
#include "ui/practice_controller.h"
#include "ui/practice_panel.h"

namespace rechenstab {
namespace {

// Which rule's window a test builds, by the rule's id.
using RuleId = std::string_view;

std::string NameOf(RuleId program) {
    return std::string(program);
}

// Either window with its practice panel.
class PracticeWindow {
public:
    explicit PracticeWindow(RuleId program) {
        if (program == RuleId("sliderule")) {
            slideRule_ = std::make_unique<TForm1>(ui::WithPractice::Yes);
            form = slideRule_.get();
            box = slideRule_->PB1;
            model = &slideRule_->Model;
            panel = slideRule_->PracticePanel1;
            practice = slideRule_->Practice();
        } else {
            foldedRule_ = std::make_unique<TFrstab>(ui::WithPractice::Yes);
            form = foldedRule_.get();
            box = foldedRule_->PB1;
            model = &foldedRule_->Model;
            panel = foldedRule_->PracticePanel1;
            practice = foldedRule_->Practice();
        }
    }

    ::testing::AssertionResult Open() {
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            return ::testing::AssertionFailure() << "never exposed";
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form))
            return ::testing::AssertionFailure() << "never active";
        return RunEventLoopDry();
    }

    TForm1* SlideRule() const { return slideRule_.get(); }
    QWindow* Handle() const { return form->windowHandle(); }
    const PracticeSession& Session() const { return practice->Session(); }
    const Task& Current() const { return Session().Current(); }

    // The widget the window knows by this name, so that the names are checked too.
    template <class Widget>
    Widget* Named(const char* name) const {
        return form->findChild<Widget*>(QString::fromLatin1(name));
    }
    QString Verdict() const { return Named<QLabel>("practiceVerdict")->text(); }

    // The sliderule's readings table and task line, which give a result away.
    bool ReadingsShown() const {
        TForm1* f = SlideRule();
        return f->SG1->isVisible() && f->Label1->isVisible() && f->Label2->isVisible();
    }
    bool ReadingsHidden() const {
        TForm1* f = SlideRule();
        return f->SG1->isHidden() && f->Label1->isHidden() && f->Label2->isHidden();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Handle(), key, modifiers);
    }

    // Picks a kind of task and a level with the arrow keys, from the kind chooser on.
    void ChooseByKeys(TaskKind kind, int level) {
        auto* kinds = Named<QComboBox>("practiceKind");
        ASSERT_EQ(QApplication::focusWidget(), kinds);
        const std::vector<TaskKind>& offered = Session().Kinds();
        const auto wanted = std::find(offered.begin(), offered.end(), kind) - offered.begin();
        for (int i = kinds->currentIndex(); i < wanted; ++i)
            Key(Qt::Key_Down);
        ASSERT_EQ(Session().Kind(), kind);
        Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Named<QComboBox>("practiceLevel"));
        for (int i = Session().Level(); i < level; ++i)
            Key(Qt::Key_Down);
        ASSERT_EQ(Session().Level(), level);
    }

    // Steps a part with its keys, ten pixels at a time while it is that far off.
    void StepTo(const std::int32_t& part, std::int32_t target,
                Qt::KeyboardModifiers part_modifier) {
        for (int guard = 0; part != target && guard < 2000; ++guard) {
            const int off = target - part;
            const Qt::Key key = off > 0 ? Qt::Key_Right : Qt::Key_Left;
            Key(key, part_modifier | (std::abs(off) >= 10 ? Qt::ShiftModifier : Qt::NoModifier));
        }
    }

    // Sets the solution with the rule's keys; the rule must have the focus.
    void SetSolutionByKeys() {
        const Setting target =
            SolutionSetting(Current(), model->Metrics(), model->Drag().SlideOffset);
        StepTo(model->Drag().SlideOffset, target.slide, Qt::ControlModifier);
        StepTo(model->Drag().CursorX, target.cursor, Qt::NoModifier);
    }

    // The answer a careful learner reads off the rule now.
    std::string RightAnswer() const {
        const Task& task = Current();
        if (task.kind == TaskKind::Read)
            return ResultText(ReadingResult(task, model->Drag(), model->Metrics()));
        return ResultText(*ExactResult(task));
    }

    bool SettingRight() const {
        return CheckSetting(Current(), model->Drag(), model->Metrics()).right;
    }

    QWidget* form = nullptr;
    ui::PaintBox* box = nullptr;
    RuleModel* model = nullptr;
    ui::PracticePanel* panel = nullptr;
    const ui::PracticeController* practice = nullptr;

private:
    std::unique_ptr<TForm1> slideRule_;
    std::unique_ptr<TFrstab> foldedRule_;
};

// --- Without --practice --------------------------------------------------------------------

TEST(PracticeWindow, WithoutPracticeNoPracticeWidgetExists) {
    TForm1 slideRule;
    TFrstab foldedRule;
    for (QWidget* form : {static_cast<QWidget*>(&slideRule), static_cast<QWidget*>(&foldedRule)}) {
        for (const char* name :
             {"practicePanel", "practiceKind", "practiceLevel", "practiceTask", "practiceAnswer",
              "practiceCheck", "practiceShow", "practiceNext", "practiceVerdict", "practiceScore"})
            EXPECT_EQ(form->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(slideRule.Practice(), nullptr);
    EXPECT_EQ(foldedRule.Practice(), nullptr);
    EXPECT_FALSE(slideRule.RG1->isHidden());
}

// --- Layout -------------------------------------------------------------------------------

// The panel comes under the rule, across the window, low enough for the window to fit a
// screen of 1280 x 720 logical pixels (a 1920 x 1080 one at 150 %) with a task bar of 40 and a
// title bar of 30 pixels, at its start size and its least; every control gets at least the room
// it asks for. The sliderule's readings take room beside it only once they show.
TEST(PracticeWindow, ThePanelGoesUnderTheRuleFitsASmallScreenAndCrampsNoControl) {
    constexpr QSize kRoom(1280, 720 - 40 - 30);
    for (RuleId program : {RuleId("sliderule"), RuleId("foldedrule")}) {
        SCOPED_TRACE(NameOf(program));
        PracticeWindow w(program);
        ASSERT_TRUE(w.Open());
        for (const bool least : {false, true}) {
            SCOPED_TRACE(least ? "least" : "start");
            if (least) {
                w.form->resize(w.form->minimumSize());
                ASSERT_TRUE(RunEventLoopDry());
            }
            EXPECT_LE(w.form->width(), kRoom.width());
            EXPECT_LE(w.form->height(), kRoom.height());
            EXPECT_EQ(QSize(w.model->Width(), w.model->Height()), w.box->size());
            const QRect panel(w.panel->mapTo(w.form, QPoint(0, 0)), w.panel->size());
            EXPECT_EQ(panel.bottom(), w.form->height() - 1);
            EXPECT_EQ(panel.width(), w.form->width());
            EXPECT_EQ(panel.top(), w.box->mapTo(w.form, QPoint(0, w.box->height())).y());
            for (QWidget* control : w.panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control->isHidden())
                    continue;
                const QSize wanted = control->minimumSizeHint();
                EXPECT_GE(control->height(), wanted.height())
                    << control->objectName().toStdString();
                EXPECT_GE(control->width(), wanted.width()) << control->objectName().toStdString();
                EXPECT_TRUE(w.panel->rect().contains(control->geometry()))
                    << control->objectName().toStdString();
            }
        }
        if (TForm1* form = w.SlideRule()) {
            EXPECT_FALSE(form->Panel3->isVisible());
            form->PracticePanel1->Answer->setText(QStringLiteral("1"));
            QTest::mouseClick(w.Named<QPushButton>("practiceCheck"), Qt::LeftButton);
            ASSERT_TRUE(w.ReadingsShown());
            const QRect practice = form->PracticePanel1->geometry();
            const QRect readings = form->Panel3->geometry();
            EXPECT_EQ(readings.top(), practice.top());
            EXPECT_EQ(readings.left(), practice.right() + 1);
            EXPECT_EQ(readings.right(), form->width() - 1);
            for (QWidget* shown :
                 {static_cast<QWidget*>(form->SG1), static_cast<QWidget*>(form->Label1),
                  static_cast<QWidget*>(form->Label2)}) {
                EXPECT_TRUE(form->Panel3->rect().contains(shown->geometry()));
            }
            // Every practice control still has its room; the help has made way.
            EXPECT_TRUE(form->PracticePanel1->Help->isHidden());
            for (QWidget* control :
                 form->PracticePanel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control->isHidden())
                    continue;
                EXPECT_GE(control->width(), control->minimumSizeHint().width())
                    << control->objectName().toStdString();
                EXPECT_TRUE(form->PracticePanel1->rect().contains(control->geometry()))
                    << control->objectName().toStdString();
            }
        }
    }
}

// The check is of values: a setting made right stays right whatever the window's size, and
// coming back to the start size brings back its pixels. Without practice the pixels stay.
TEST(PracticeWindow, AResizeKeepsTheSettingsValues) {
    for (RuleId program : {RuleId("sliderule"), RuleId("foldedrule")}) {
        SCOPED_TRACE(NameOf(program));
        PracticeWindow w(program);
        ASSERT_TRUE(w.Open());
        w.box->setFocus(Qt::TabFocusReason);
        w.SetSolutionByKeys();
        ASSERT_TRUE(w.SettingRight());
        const QSize start = w.form->size();
        const DragState set = w.model->Drag();
        for (const QSize size :
             {QSize(1366, 700), QSize(1920, 1000), w.form->minimumSize(), start}) {
            SCOPED_TRACE(size.width());
            w.form->resize(size);
            ASSERT_TRUE(RunEventLoopDry());
            EXPECT_TRUE(w.SettingRight());
        }
        EXPECT_EQ(w.model->Drag().SlideOffset, set.SlideOffset);
        EXPECT_EQ(w.model->Drag().CursorX, set.CursorX);
        // The next check after the resizes finds the setting right.
        QTest::keyClicks(w.Named<QLineEdit>("practiceAnswer"),
                         QString::fromStdString(w.RightAnswer()));
        QTest::mouseClick(w.Named<QPushButton>("practiceCheck"), Qt::LeftButton);
        EXPECT_TRUE(w.Verdict().startsWith(QStringLiteral("Richtig.")))
            << w.Verdict().toStdString();
    }
    TForm1 plain;
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    plain.Model.Place({123, 456});
    plain.resize(1500, 800);
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_EQ(plain.Model.Drag().SlideOffset, 123);
    EXPECT_EQ(plain.Model.Drag().CursorX, 456);
}

// Esc closes the practice only from the rule: in the open drop-down it closes the list, in the
// answer field it does nothing, and the score stays.
TEST(PracticeWindow, EscInTheFoldedPracticeClosesOnlyFromTheRule) {
    PracticeWindow w(RuleId("foldedrule"));
    ASSERT_TRUE(w.Open());
    auto* kinds = w.Named<QComboBox>("practiceKind");
    ASSERT_EQ(QApplication::focusWidget(), kinds);
    kinds->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_TRUE(w.form->isVisible());

    auto* answer = w.Named<QLineEdit>("practiceAnswer");
    answer->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(answer, QStringLiteral("3"));
    QTest::keyClick(w.Handle(), Qt::Key_Return);
    const std::string score = w.Session().ScoreText();
    w.Key(Qt::Key_Escape);
    ASSERT_TRUE(RunEventLoopDry());
    EXPECT_TRUE(w.form->isVisible());
    EXPECT_EQ(w.Session().ScoreText(), score);

    w.box->setFocus(Qt::TabFocusReason);
    w.Key(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(w.form->isVisible());
    w.Key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.form->isVisible(); }));
}

// --- A task solved with the keyboard ------------------------------------------------------

struct KeysCase {
    const char* name;
    RuleId program;
    TaskKind kind;
    int level;
};

class PracticeByKeys : public ::testing::TestWithParam<KeysCase> {};

// From the kind chooser through the panel to the rule, the solution set with the rule's keys,
// back to the answer field, the result typed and Enter: right, and the readings come.
TEST_P(PracticeByKeys, SolveATaskWithTheKeyboardAlone) {
    const KeysCase& c = GetParam();
    PracticeWindow w(c.program);
    ASSERT_TRUE(w.Open());
    ASSERT_NO_FATAL_FAILURE(w.ChooseByKeys(c.kind, c.level));
    if (TForm1* form = w.SlideRule()) {
        EXPECT_EQ(form->Model.Mode(), ModeFor(w.Current()));
        EXPECT_TRUE(form->RG1->isHidden());
        EXPECT_TRUE(w.ReadingsHidden());
    }
    EXPECT_EQ(w.Named<QLabel>("practiceTask")->text().toStdString(), w.Session().Prompt());

    const std::vector<QWidget*> toTheRule = {
        w.Named<QPushButton>("LoupeButton"),   w.Named<QLineEdit>("practiceAnswer"),
        w.Named<QPushButton>("practiceCheck"), w.Named<QPushButton>("practiceShow"),
        w.Named<QPushButton>("practiceNext"),  w.box};
    for (QWidget* next : toTheRule) {
        w.Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    w.SetSolutionByKeys();
    EXPECT_TRUE(w.SettingRight());
    // The rule took every key: the focus stayed.
    EXPECT_EQ(QApplication::focusWidget(), w.box);

    for (int i = 0; i < 4; ++i)
        w.Key(Qt::Key_Tab, Qt::ShiftModifier);
    auto* answer = w.Named<QLineEdit>("practiceAnswer");
    ASSERT_EQ(QApplication::focusWidget(), answer);
    QTest::keyClicks(answer, QString::fromStdString(w.RightAnswer()));
    w.Key(Qt::Key_Return);

    EXPECT_TRUE(w.Verdict().startsWith(QStringLiteral("Richtig."))) << w.Verdict().toStdString();
    EXPECT_EQ(w.Session().CurrentScore().done, 1);
    EXPECT_EQ(w.Session().CurrentScore().firstTry, 1);
    EXPECT_EQ(w.Named<QLabel>("practiceScore")->text().toStdString(), w.Session().ScoreText());
    if (w.SlideRule()) {
        EXPECT_TRUE(w.ReadingsShown());
    }

    // "Nächste Aufgabe" by keyboard: a fresh task with nothing of the last one left.
    for (int i = 0; i < 3; ++i)
        w.Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.Named<QPushButton>("practiceNext"));
    w.Key(Qt::Key_Space);
    EXPECT_EQ(w.Session().Number(), 2);
    EXPECT_EQ(w.Named<QLabel>("practiceTask")->text().toStdString(), w.Session().Prompt());
    EXPECT_TRUE(answer->text().isEmpty());
    EXPECT_TRUE(w.Verdict().isEmpty());
    if (w.SlideRule()) {
        EXPECT_TRUE(w.ReadingsHidden());
    }
}

constexpr RuleId CD = RuleId("sliderule");
constexpr RuleId Folded = RuleId("foldedrule");

INSTANTIATE_TEST_SUITE_P(
    BothWindows, PracticeByKeys,
    ::testing::Values(KeysCase{"Multiply", CD, TaskKind::Multiply, 1},
                      KeysCase{"DivideLevel2", CD, TaskKind::Divide, 2},
                      KeysCase{"AddOnLinearScales", CD, TaskKind::Add, 1},
                      KeysCase{"SubtractLevel3", CD, TaskKind::Subtract, 3},
                      KeysCase{"ReadD", CD, TaskKind::Read, 2},
                      KeysCase{"FoldedPiMultiply", Folded, TaskKind::PiMultiply, 1},
                      KeysCase{"FoldedPiDivide", Folded, TaskKind::PiDivide, 2},
                      KeysCase{"FoldedReadCF", Folded, TaskKind::Read, 3}),
    [](const ::testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

// --- The readings wait for the check ------------------------------------------------------

// The readings would give the result away: they show once a check has counted, right or wrong,
// and not for an answer that is no number.
TEST(PracticeWindow, TheReadingsShowAndAreSpokenOnceACheckHasCounted) {
    struct Step {
        const char* answer;
        bool shown;
    };
    const Step steps[] = {{"", false}, {"zwei", false}, {"1,5", true}, {"", true}};
    PracticeWindow w(RuleId("sliderule"));
    ASSERT_TRUE(w.Open());
    ASSERT_TRUE(w.ReadingsHidden());
    auto* answer = w.Named<QLineEdit>("practiceAnswer");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.answer);
        answer->setText(QString::fromUtf8(step.answer));
        QTest::mouseClick(w.Named<QPushButton>("practiceCheck"), Qt::LeftButton);
        EXPECT_FALSE(w.Verdict().isEmpty());
        EXPECT_EQ(w.ReadingsShown(), step.shown);
        // Nor does a screen reader hear the task line before then.
        w.SlideRule()->PB1Paint();
        const std::string& words = w.SlideRule()->Model.SettingText();
        EXPECT_EQ(words.find("Aufgabe:") != std::string::npos, step.shown) << words;
    }
}

// --- "Zeigen" -----------------------------------------------------------------------------

struct ShowCase {
    const char* name;
    RuleId program;
    TaskKind kind;
    int level;
};

class PracticeShow : public ::testing::TestWithParam<ShowCase> {};

// Played to its end the demonstration leaves the solution on the rule, which the check calls
// right, and then says how it is read; on the way the rule is painted at many places between.
TEST_P(PracticeShow, PlaysTheSolutionToItsEnd) {
    const ShowCase& c = GetParam();
    PracticeWindow w(c.program);
    ASSERT_TRUE(w.Open());
    ASSERT_NO_FATAL_FAILURE(w.ChooseByKeys(c.kind, c.level));
    const Demonstration expected = Demonstrate(w.Current(), w.model->Drag(), w.model->Metrics());
    ASSERT_FALSE(expected.Steps().empty());
    const int renders = w.model->RenderCount();

    QTest::mouseClick(w.Named<QPushButton>("practiceShow"), Qt::LeftButton);
    EXPECT_TRUE(w.practice->Demonstrating());
    EXPECT_TRUE(w.Verdict().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.practice->Demonstrating(); },
                                expected.DurationMilliseconds() + 5000));

    EXPECT_EQ(w.model->Drag().SlideOffset, expected.End().slide);
    EXPECT_EQ(w.model->Drag().CursorX, expected.End().cursor);
    EXPECT_TRUE(w.SettingRight());
    EXPECT_EQ(w.Verdict().toStdString(), expected.Words());
    // More pictures than steps: the parts travelled rather than jumped.
    EXPECT_GT(w.model->RenderCount() - renders, 4 * int(expected.Steps().size()));
    if (w.SlideRule()) {
        EXPECT_TRUE(w.ReadingsHidden());
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothWindows, PracticeShow,
    ::testing::Values(ShowCase{"Multiply", CD, TaskKind::Multiply, 2},
                      ShowCase{"Subtract", CD, TaskKind::Subtract, 1},
                      ShowCase{"FoldedPiDivide", Folded, TaskKind::PiDivide, 1}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

enum class Interruption { PressOnTheRule, RuleKey };

class PracticeShowStopped : public ::testing::TestWithParam<Interruption> {};

// A press on the rule or a rule key ends the demonstration where it stands; the rule is the
// learner's again.
TEST_P(PracticeShowStopped, ByAPressOrARuleKey) {
    PracticeWindow w(RuleId("sliderule"));
    ASSERT_TRUE(w.Open());
    QTest::mouseClick(w.Named<QPushButton>("practiceShow"), Qt::LeftButton);
    QTest::qWait(300);
    ASSERT_TRUE(w.practice->Demonstrating());
    if (GetParam() == Interruption::PressOnTheRule) {
        // The upper stator, where a press grabs nothing.
        const QPoint stator = w.box->mapTo(w.form, QPoint(600, 200));
        QTest::mouseClick(w.Handle(), Qt::LeftButton, {}, stator);
    } else {
        w.box->setFocus(Qt::TabFocusReason);
        w.Key(Qt::Key_Right);
    }
    EXPECT_FALSE(w.practice->Demonstrating());
    const DragState stopped = w.model->Drag();
    QTest::qWait(300);
    EXPECT_EQ(w.model->Drag().SlideOffset, stopped.SlideOffset);
    EXPECT_EQ(w.model->Drag().CursorX, stopped.CursorX);
    EXPECT_TRUE(w.Verdict().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(SlideRule, PracticeShowStopped,
                         ::testing::Values(Interruption::PressOnTheRule, Interruption::RuleKey),
                         [](const ::testing::TestParamInfo<Interruption>& info) {
                             return info.param == Interruption::PressOnTheRule ? "Press"
                                                                               : "RuleKey";
                         });

// --- Screen readers -----------------------------------------------------------------------

// What a notification says as it shows itself; a screen reader reads it out wherever the focus
// is.
std::vector<std::pair<QObject*, QString>>& Shown() {
    static std::vector<std::pair<QObject*, QString>> told;
    return told;
}

void RecordShown(QAccessibleEvent* event) {
    QAccessibleInterface* access = event->accessibleInterface();
    if (event->type() != QAccessible::ObjectShow || access == nullptr ||
        access->role() != QAccessible::Notification)
        return;
    // The toolkit's own, as the window comes up, has nothing to say.
    const QString words = access->text(QAccessible::Name);
    if (!words.isEmpty())
        Shown().emplace_back(event->object(), words);
}

class PracticeScreenReader : public ::testing::Test {
protected:
    void SetUp() override {
        wasActive_ = QAccessible::isActive();
        previous_ = QAccessible::installUpdateHandler(&RecordShown);
        ASSERT_TRUE(SetScreenReaderPresent(true));
        Shown().clear();
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(previous_);
        SetScreenReaderPresent(wasActive_);
    }

    // The words told for `object` since the last Forget(), once the events at hand are over.
    std::vector<QString> Told(const QObject* object) const {
        EXPECT_TRUE(RunEventLoopDry());
        std::vector<QString> words;
        for (const auto& [source, text] : Shown())
            if (source == object)
                words.push_back(text);
        return words;
    }
    void Forget() {
        EXPECT_TRUE(RunEventLoopDry());
        Shown().clear();
    }

private:
    bool wasActive_ = false;
    QAccessible::UpdateHandler previous_ = nullptr;
};

QString Prompt(const PracticeWindow& w) {
    return QString::fromStdString(w.Session().Prompt());
}

// The first task when the window opens, each verdict with the score, each new task, each new
// choice with its task: every one reaches a screen reader once, as a notification that says it.
TEST_F(PracticeScreenReader, HearsTheTaskEachVerdictAndEachNewTask) {
    for (RuleId program : {RuleId("sliderule"), RuleId("foldedrule")}) {
        SCOPED_TRACE(NameOf(program));
        Shown().clear();
        PracticeWindow w(program);
        ASSERT_TRUE(w.Open());
        auto* verdict = w.Named<QLabel>("practiceVerdict");
        auto* task = w.Named<QLabel>("practiceTask");
        EXPECT_EQ(Told(task), std::vector<QString>{Prompt(w)});
        EXPECT_TRUE(Told(verdict).empty());
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(task);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::Notification);
        EXPECT_EQ(access->text(QAccessible::Name), Prompt(w));
        Forget();

        QTest::mouseClick(w.Named<QPushButton>("practiceCheck"), Qt::LeftButton);
        const QString first = w.Verdict();
        ASSERT_FALSE(first.isEmpty());
        const std::vector<QString> told = Told(verdict);
        ASSERT_EQ(told.size(), 1u);
        // The verdict, then the score without the dots between its figures, which a screen
        // reader would read out.
        const QString score = w.Named<QLabel>("practiceScore")->text();
        ASSERT_TRUE(told.front().startsWith(first + " ")) << told.front().toStdString();
        const QString spokenScore = told.front().mid(first.size() + 1);
        EXPECT_FALSE(spokenScore.contains(QString::fromUtf8("·")));
        for (const QString& figure : score.split(QString::fromUtf8(" · ")))
            EXPECT_TRUE(spokenScore.contains(figure)) << figure.toStdString();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(verdict)->text(QAccessible::Name),
                  told.front());

        // The same verdict again is still news: the learner asked.
        Forget();
        QTest::mouseClick(w.Named<QPushButton>("practiceCheck"), Qt::LeftButton);
        EXPECT_EQ(Told(verdict).size(), 1u);

        Forget();
        QTest::mouseClick(w.Named<QPushButton>("practiceNext"), Qt::LeftButton);
        EXPECT_EQ(Told(task), std::vector<QString>{Prompt(w)});
        // A cleared verdict is no news.
        EXPECT_TRUE(Told(verdict).empty());

        // Another level: the choice comes with its task, since the box's change is not told.
        Forget();
        auto* level = w.Named<QComboBox>("practiceLevel");
        level->setCurrentIndex(level->currentIndex() + 1);
        auto* kind = w.Named<QComboBox>("practiceKind");
        EXPECT_EQ(Told(task), std::vector<QString>{kind->currentText() + ", " +
                                                   level->currentText() + ". " + Prompt(w)});
        EXPECT_EQ(task->text(), Prompt(w));
    }
}

// The kind and level boxes are combo boxes named by their captions whose text is their choice,
// which Orca reads after the caption; the toolkit's own gave the choice only as the name.
TEST_F(PracticeScreenReader, TheChoiceBoxesShowTheirChoiceAsTheirText) {
    PracticeWindow w(RuleId("foldedrule"));
    ASSERT_TRUE(w.Open());
    for (const char* name : {"practiceKind", "practiceLevel"}) {
        SCOPED_TRACE(name);
        auto* box = w.Named<QComboBox>(name);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::ComboBox);
        EXPECT_FALSE(access->text(QAccessible::Name).isEmpty());
        EXPECT_NE(access->text(QAccessible::Name), box->currentText());
        QAccessibleTextInterface* text = access->textInterface();
        ASSERT_NE(text, nullptr);
        for (int index : {1, 0}) {
            box->setCurrentIndex(index);
            const QString choice = box->currentText();
            EXPECT_EQ(text->characterCount(), choice.size());
            EXPECT_EQ(text->text(0, -1), choice);
            EXPECT_EQ(text->text(1, 3), choice.mid(1, 2));
            EXPECT_EQ(access->text(QAccessible::Value), choice);
        }
        // Its list, which drops down on a screen reader's press.
        ASSERT_EQ(access->childCount(), 1);
        EXPECT_EQ(access->child(0)->object(), box->view());
        EXPECT_EQ(access->indexOfChild(access->child(0)), 0);
        QAccessibleActionInterface* actions = access->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->view()->isVisible(); }));
        EXPECT_TRUE(access->state().expanded);
        box->hidePopup();
    }
}

// "Zeigen" says nothing while the rule moves, then how the result is read.
TEST_F(PracticeScreenReader, HearsTheDemonstrationsWordsAtItsEnd) {
    PracticeWindow w(RuleId("sliderule"));
    ASSERT_TRUE(w.Open());
    auto* verdict = w.Named<QLabel>("practiceVerdict");
    Forget();
    QTest::mouseClick(w.Named<QPushButton>("practiceShow"), Qt::LeftButton);
    EXPECT_TRUE(Told(verdict).empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.practice->Demonstrating(); }, 20000));
    EXPECT_EQ(Told(verdict), std::vector<QString>{w.Verdict()});
    EXPECT_FALSE(w.Verdict().isEmpty());
}

// A window that is not active keeps its news until it is: the screen reader is elsewhere.
TEST_F(PracticeScreenReader, TellsNewsThatCameWhileTheWindowWasAwayOnItsReturn) {
    PracticeWindow w(RuleId("sliderule"));
    ASSERT_TRUE(w.Open());
    auto* verdict = w.Named<QLabel>("practiceVerdict");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Forget();
    QTest::mouseClick(w.Named<QPushButton>("practiceCheck"), Qt::LeftButton);
    EXPECT_TRUE(Told(verdict).empty());
    w.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form));
    EXPECT_EQ(Told(verdict).size(), 1u);
}

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(argc, argv);
}

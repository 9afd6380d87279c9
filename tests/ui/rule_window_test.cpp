// SPDX-License-Identifier: MIT
// What every rule's window does through the base it is built from, on Qt's offscreen platform:
// Alt+L reaches the loupe wherever its button stands, shown, out of sight or not yet made.

#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "foldedrule/form_frstab.h"
#include "sliderule/form1.h"
#include "tests/support/application_main.h"
#include "tests/support/offscreen_window.h"
#include "ui/rule_loupe.h"
#include "ui/rule_window.h"

namespace rechenstab {
namespace {

struct AltLCase {
    std::string name;
    std::function<std::unique_ptr<ui::RuleWindow>()> make;
    // Keys typed on the rule before Alt+L, to put the button out of sight.
    std::vector<Qt::Key> before;
    bool buttonInSight;
};

std::ostream& operator<<(std::ostream& out, const AltLCase& c) {
    return out << c.name;
}

class AltL : public ::testing::TestWithParam<AltLCase> {};

// One press shows the loupe and the next hides it, from the rule and from the window: a window
// whose shortcut and button both claimed Alt+L would do neither.
TEST_P(AltL, ShowsAndHidesTheLoupeFromTheRuleAndFromTheWindow) {
    const std::unique_ptr<ui::RuleWindow> window = GetParam().make();
    ShowAndWait(*window);
    ActivateAndWait(*window);
    window->PB1->setFocus(Qt::TabFocusReason);
    for (Qt::Key key : GetParam().before)
        QTest::keyClick(window->windowHandle(), key);
    ASSERT_TRUE(RunEventLoopDry());
    ui::RuleLoupe& loupe = *window->Loupe1;
    ASSERT_EQ(loupe.Button->isVisible(), GetParam().buttonInSight);
    for (QWidget* focus :
         {static_cast<QWidget*>(window->PB1), static_cast<QWidget*>(window.get())}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        focus->setFocus(Qt::OtherFocusReason);
        // A button's own key clicks it a moment later, as if pressed.
        QTest::keyClick(window->windowHandle(), Qt::Key_L, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return loupe.Strip() != nullptr; }));
        EXPECT_TRUE(loupe.Button->isChecked());
        QTest::keyClick(window->windowHandle(), Qt::Key_L, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return loupe.Strip() == nullptr; }));
        EXPECT_FALSE(loupe.Button->isChecked());
    }
}

template <typename Window>
std::function<std::unique_ptr<ui::RuleWindow>()> Make(ui::WithPractice practice) {
    return [practice] { return std::make_unique<Window>(practice); };
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, AltL,
    ::testing::Values(
        // The button on the panel under the rule carries the key.
        AltLCase{"sliderule", Make<TForm1>(ui::WithPractice::No), {}, true},
        // T hides the panel, and the button with it.
        AltLCase{"sliderule_panel_hidden", Make<TForm1>(ui::WithPractice::No), {Qt::Key_T}, false},
        AltLCase{"sliderule_practice", Make<TForm1>(ui::WithPractice::Yes), {}, true},
        AltLCase{"sliderule_practice_panel_hidden",
                 Make<TForm1>(ui::WithPractice::Yes),
                 {Qt::Key_T},
                 true},
        // The button comes only with the strip, on the bar under it.
        AltLCase{"foldedrule", Make<TFrstab>(ui::WithPractice::No), {}, false},
        AltLCase{"foldedrule_practice", Make<TFrstab>(ui::WithPractice::Yes), {}, true}),
    [](const ::testing::TestParamInfo<AltLCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(argc, argv);
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>

#include "foldedrule/model.h"
#include "ui/main_menu.h"
#include "ui/rule_window.h"
#include "ui/with_practice.h"

namespace rechenstab {

// The folded rule window: the four-scale rule drawn in PB1 over the whole client area, and Esc
// to close it. While the loupe shows, its strip and the bar with its button come under the rule.
// With practice, the practice panel takes the bottom of the client area and holds the loupe's
// button, and Esc closes the window only from the rule.
class TFrstab : public ui::RuleWindow {
public:
    explicit TFrstab(QWidget* parent = nullptr);
    TFrstab(ui::WithPractice practice, QWidget* parent = nullptr);
    ~TFrstab() override;

    // Holds m1, reached only by its shortcut: the window has no menu bar.
    ui::MainMenu* MainMenu1;
    QAction* m1;

    // Everything the window does between an input and a picture; the handlers delegate to it.
    FoldedRuleModel Model;

    void m1Click();

protected:
    void SizeModel(int width, int boxHeight) override;
    bool WindowKey(int key, Qt::KeyboardModifiers modifiers) override;

private:
    void SetUpPractice();
};

}  // namespace rechenstab

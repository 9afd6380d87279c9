// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>

#include <memory>

#include "core/setting_values.h"
#include "foldedrule/model.h"
#include "ui/form.h"
#include "ui/main_menu.h"
#include "ui/paint_box.h"
#include "ui/panel.h"
#include "ui/with_practice.h"

namespace rechenstab {

namespace ui {
class PracticeController;
class PracticePanel;
class RuleLoupe;
class RuleValueEntry;
}  // namespace ui

// The folded rule window: the four-scale rule drawn in PB1 over the whole client area, and Esc
// to close it. While the loupe shows, its strip and the bar with its button come under the rule.
// With practice, the practice panel takes the bottom of the client area and holds the loupe's
// button, and Esc closes the window only from the rule.
class TFrstab : public ui::Form {
public:
    // The bar under the rule that holds the loupe's button.
    static constexpr int kLoupeBarHeight = 33;

    explicit TFrstab(QWidget* parent = nullptr);
    TFrstab(ui::WithPractice practice, QWidget* parent = nullptr);
    ~TFrstab() override;

    ui::Panel* rechenst;
    ui::PaintBox* PB1;
    // Holds m1, reached only by its shortcut: the window has no menu bar.
    ui::MainMenu* MainMenu1;
    QAction* m1;
    // At the bottom, with practice only.
    ui::PracticePanel* PracticePanel1 = nullptr;
    // Under the strip while the loupe shows without practice, else null.
    ui::Panel* LoupeBar = nullptr;
    // Between the rule and LoupeBar while shown.
    std::unique_ptr<ui::RuleLoupe> Loupe1;
    // The field over the rule's top right that a number typed on the rule is entered in.
    std::unique_ptr<ui::RuleValueEntry> ValueEntry1;

    // Everything the window does between an input and a picture; the handlers delegate to it.
    FoldedRuleModel Model;
    // Null without practice.
    const ui::PracticeController* Practice() const { return practice_.get(); }

    void PB1Paint();
    void PB1MouseDown(int x, int y);
    // With Shift held the grabbed part travels a tenth of the mouse's way.
    void PB1MouseMove(int x, int y, bool shift = false);
    void PB1MouseUp(int x, int y, bool shift = false);
    // Returns whether the key was the rule's; other keys go on to the toolkit.
    bool PB1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FormActivate();
    void m1Click();

protected:
    void FirstActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetUpPractice();
    int PracticeHeight() const;
    // The loupe's bar's while it shows.
    int BarHeight() const;
    void ShowLoupeBar(bool shown);
    // The paint box's size: the window less the practice panel, the bar and the loupe, which
    // takes what the tallest rule that leaves room for it leaves.
    void FitModelToWindow();
    // The window grows by the loupe when it is shown and shrinks when it is hidden, so that
    // the rule keeps its size.
    void MakeRoomForLoupe();

    std::unique_ptr<ui::PracticeController> practice_;
    // The strip's height now.
    int loupeHeight_ = 0;
    // The paint box's least height where the rule's texts stay legible.
    int leastRuleHeight_ = 0;
    // A practice checks the setting's values: a resize keeps them, not its pixels.
    KeptSetting keptSetting_;
};

}  // namespace rechenstab

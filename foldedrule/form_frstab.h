// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>

#include <memory>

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
}  // namespace ui

// The folded rule window: the four-scale rule drawn in PB1 over the whole client area, and Esc
// to close it. With practice, the practice panel takes the bottom of the client area.
class TFrstab : public ui::Form {
public:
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
    void FirstActivate() override { FormActivate(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetUpPractice();
    int PracticeHeight() const;

    std::unique_ptr<ui::PracticeController> practice_;
};

}  // namespace rechenstab

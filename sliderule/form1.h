// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

#include <memory>
#include <string>

#include "core/setting_values.h"
#include "sliderule/model.h"
#include "sliderule/readings_grid.h"
#include "ui/form.h"
#include "ui/paint_box.h"
#include "ui/panel.h"
#include "ui/radio_group.h"
#include "ui/string_grid.h"
#include "ui/with_practice.h"

namespace rechenstab {

namespace ui {
class PracticeController;
class PracticePanel;
class RuleLoupe;
class RuleValueEntry;
}  // namespace ui

// The slide rule window: the rule drawn in PB1, the scale choice, readings and task below.
// It is also the readings grid the scene writes: SG1's cells and Label2's task line.
// With practice, the task's kind chooses the scales instead of RG1, the practice panel comes
// under the rule, and the readings and task line wait beside it until the task has been checked.
class TForm1 : public ui::Form, public ReadingsGrid {
public:
    // The client's height at the start of a practice: low enough for the window to fit a screen
    // of 720 logical pixels with a task bar and the title bar.
    static constexpr int kPracticeClientHeight = 624;

    explicit TForm1(QWidget* parent = nullptr);
    TForm1(ui::WithPractice practice, QWidget* parent = nullptr);
    ~TForm1() override;

    ui::Panel* rechenst;
    ui::PaintBox* PB1;
    ui::Panel* Panel3;
    ui::RadioGroup* RG1;
    ui::StringGrid* SG1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    // At the bottom, with practice only.
    ui::PracticePanel* PracticePanel1 = nullptr;
    // Under the rule while shown; its button in Panel3.
    std::unique_ptr<ui::RuleLoupe> Loupe1;
    // The field over the rule's top right that a number typed on the rule is entered in.
    std::unique_ptr<ui::RuleValueEntry> ValueEntry1;

    // Everything the window does between an input and a picture; the handlers delegate to it.
    SlideRuleModel Model;
    // Null without practice.
    const ui::PracticeController* Practice() const { return practice_.get(); }

    void FormActivate();
    // Renders the scene at PB1's size and puts it on screen before returning.
    void PB1Paint();
    void PB1DblClick();
    void PB1MouseDown(int x, int y);
    // With Shift held the grabbed part travels a tenth of the mouse's way.
    void PB1MouseMove(int x, int y, bool shift = false);
    void PB1MouseUp(int x, int y, bool shift = false);
    // Returns whether the key was the rule's; other keys go on to the toolkit.
    bool PB1KeyDown(int key, Qt::KeyboardModifiers modifiers);

    void SetCell(int column, int row, const std::string& text) override;
    std::string Cell(int column, int row) const override;
    void SetTaskLine(const std::string& text) override;

protected:
    void FirstActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetUpPractice();
    int PanelHeight() const;
    // The model's client area: the window less the practice panel and the loupe, which takes
    // what the tallest rule that leaves room for it leaves.
    void FitModelToWindow();
    // The window grows by the loupe when it is shown and shrinks when it is hidden, so that
    // the rule keeps its size.
    void MakeRoomForLoupe();
    // PB1, the loupe and Panel3 where the model's client area puts them, the practice panel
    // below.
    void PlaceRuleAndPanel();
    int PracticeHeight() const;
    void ShowReadings(bool shown);
    // The readings' width beside the practice panel.
    int ReadingsWidth() const;

    std::unique_ptr<ui::PracticeController> practice_;
    // The strip's height now.
    int loupeHeight_ = 0;
    // The paint box's least height where the rule's texts stay legible.
    int leastRuleHeight_ = 0;
    bool readingsShown_ = true;
    // A practice checks the setting's values: a resize keeps them, not its pixels.
    KeptSetting keptSetting_;
};

}  // namespace rechenstab

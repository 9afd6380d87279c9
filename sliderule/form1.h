// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

#include <string>

#include "sliderule/model.h"
#include "sliderule/readings_grid.h"
#include "ui/panel.h"
#include "ui/radio_group.h"
#include "ui/rule_window.h"
#include "ui/string_grid.h"
#include "ui/with_practice.h"

namespace rechenstab {

// The slide rule window: the rule drawn in PB1, the scale choice, readings and task below.
// It is also the readings grid the scene writes: SG1's cells and Label2's task line.
// With practice, the task's kind chooses the scales instead of RG1, the practice panel comes
// under the rule, and the readings and task line wait beside it until the task has been checked.
class TForm1 : public ui::RuleWindow, public ReadingsGrid {
public:
    // The client's height at the start of a practice: low enough for the window to fit a screen
    // of 720 logical pixels with a task bar and the title bar.
    static constexpr int kPracticeClientHeight = 624;

    explicit TForm1(QWidget* parent = nullptr);
    TForm1(ui::WithPractice practice, QWidget* parent = nullptr);
    ~TForm1() override;

    ui::Panel* Panel3;
    ui::RadioGroup* RG1;
    ui::StringGrid* SG1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;

    // Everything the window does between an input and a picture; the handlers delegate to it.
    SlideRuleModel Model;

    void PB1Paint() override;
    void PB1DblClick();

    void SetCell(int column, int row, const std::string& text) override;
    std::string Cell(int column, int row) const override;
    void SetTaskLine(const std::string& text) override;

protected:
    void SizeModel(int width, int boxHeight) override;
    bool WindowKey(int key, Qt::KeyboardModifiers modifiers) override;
    // Panel3 under the rule, or with practice the readings beside the practice panel.
    int UnderRuleHeight() const override { return PanelHeight(); }
    void PlaceUnderRule(int top) override;
    void ArrangeForPractice() override;
    int MostBesidePractice() const override { return ReadingsWidth(); }
    int PlaceBesidePractice(int top) override;

private:
    void SetUpPractice();
    int PanelHeight() const;
    void ShowReadings(bool shown);
    // The readings' width beside the practice panel.
    int ReadingsWidth() const;

    bool readingsShown_ = true;
};

}  // namespace rechenstab

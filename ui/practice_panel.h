// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include <functional>

#include "core/rule_description.h"
#include "ui/panel.h"
#include "ui/spoken_label.h"

namespace rechenstab::ui {

// The practice controls under a rule: the choice of kind and level, the task, the answer field
// with its three buttons, the verdict, the score and the help. It shows what it is given and
// reports what the learner does; the session behind it lives elsewhere.
class PracticePanel : public Panel {
public:
    // The least height; a narrow panel is higher, to hold its wrapped texts.
    static constexpr int kHeight = 124;

    // Offers the kinds of tasks `rule` takes.
    explicit PracticePanel(const RuleDescription& rule, QWidget* parent = nullptr);

    QComboBox* Kind;
    QComboBox* Level;
    // The task and the verdict are told to screen readers as they change.
    SpokenLabel* Task;
    QLineEdit* Answer;
    QPushButton* Check;
    QPushButton* Show;
    QPushButton* Next;
    SpokenLabel* Verdict;
    QLabel* Score;
    // How the practice goes; a window whose panel gives room to more may hide it.
    QLabel* Help;

    // A button of the window's own, such as the loupe's, beside the choice.
    void AddTool(QPushButton* tool);
    void SetHelpShown(bool shown);
    // The least width that gives every control its room, with the help or without it.
    int LeastWidth(bool withHelp);
    // The height the panel needs at `width`.
    int HeightFor(int width) const;

    // The learner picked another kind or level.
    std::function<void()> OnChoose;
    // "Prüfen" or Enter in the answer field.
    std::function<void()> OnCheck;
    std::function<void()> OnShow;
    std::function<void()> OnNext;

    // Selects without firing OnChoose.
    void SetChoice(int kind, int level);

    enum class Tone { Neutral, Right, Wrong };
    // Empty words clear the verdict.
    void ShowVerdict(const QString& words, Tone tone);

    // The first and last of the panel's stops in the window's Tab chain, in the order the
    // learner works through them.
    QWidget* FirstStop() const { return Kind; }
    QWidget* LastStop() const { return Next; }

protected:
    // A line along the top parts the panel from the grey panel above it.
    void paintEvent(QPaintEvent* event) override;

private:
    bool choosing_ = false;
    QHBoxLayout* tools_;
    QVBoxLayout* work_;
    QVBoxLayout* outcome_;
};

}  // namespace rechenstab::ui

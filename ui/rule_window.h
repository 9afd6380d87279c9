// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

#include "core/legible_box.h"
#include "core/rule_model.h"
#include "core/scale_mode.h"
#include "core/setting_values.h"
#include "ui/form.h"
#include "ui/paint_box.h"
#include "ui/panel.h"
#include "ui/practice_controller.h"
#include "ui/with_practice.h"

namespace rechenstab::ui {

class PracticePanel;
class RuleLoupe;
class RuleValueEntry;

// A rule's window, whichever rule it shows. Its client area, top to bottom: the rule drawn in
// PB1, the loupe's strip while it shows, the loupe's bar under the strip for a window that gives
// the loupe's button no other place, then without practice what the window keeps under its
// rule, and with practice the practice panel with what the window keeps beside it on the right.
// The rule takes what the rest leaves; a resize keeps a practice's setting by its values.
class RuleWindow : public Form {
public:
    // The bar under the strip that holds the loupe's button.
    static constexpr int kLoupeBarHeight = 33;

    ~RuleWindow() override;

    Panel* rechenst;
    PaintBox* PB1;
    // At the bottom, with practice only.
    PracticePanel* PracticePanel1 = nullptr;
    // Under the strip while the loupe shows in a window that keeps the button there, else null.
    Panel* LoupeBar = nullptr;
    // Under the rule while shown.
    std::unique_ptr<RuleLoupe> Loupe1;
    // The field over the rule's top right that a number typed on the rule is entered in.
    std::unique_ptr<RuleValueEntry> ValueEntry1;

    // Null without practice.
    const PracticeController* Practice() const { return practice_.get(); }

    void FormActivate();
    // Renders the scene at PB1's size and puts it on screen before returning; a window reads
    // its own controls first.
    virtual void PB1Paint();
    // Any button grabs and any release ends every drag, so the button is not looked at.
    void PB1MouseDown(int x, int y);
    // With Shift held the grabbed part travels a tenth of the mouse's way.
    void PB1MouseMove(int x, int y, bool shift = false);
    void PB1MouseUp(int x, int y, bool shift = false);
    // Returns whether the key was the rule's; other keys go on to the toolkit.
    bool PB1KeyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    // `model` is the window's own, made after this base: nothing here touches it before
    // BuildRule.
    RuleWindow(RuleModel& model, WithPractice practice, const QString& name, QSize client,
               QWidget* parent);

    // The loupe with its button in `loupeButtonParent`, or, for a null one, in the loupe's bar
    // while the loupe shows and in the practice panel with practice; the rule's mouse, keys and
    // screen readers; the typed number's field, set on the scales `entryMode` tells.
    void BuildRule(QWidget* loupeButtonParent, std::function<ScaleMode()> entryMode);
    // No smaller than `rule`, the box where the rule's texts stay legible, and `around` more
    // rows for what shares the client area with it.
    void SetLeastRule(BoxSize rule, int around);
    // The practice panel at the bottom, holding the loupe's button, with the session behind
    // it; the window then gives the box `boxHeight` over the panel. `hooks.paint` is the
    // window's PB1Paint.
    void AddPractice(const QString& title, int boxHeight, PracticeHooks hooks);

    int PracticeHeight() const;
    // The model's box: the window less the practice panel, the loupe's bar, what stands under
    // the rule and the loupe, which takes what the tallest rule that leaves room for it leaves.
    void FitModelToWindow();
    // Every part where the model's box puts them.
    void PlaceParts();

    // Gives the model a box `width` x `boxHeight`.
    virtual void SizeModel(int width, int boxHeight) = 0;
    // A key of the window's own before the rule's; whether it was one.
    virtual bool WindowKey(int /*key*/, Qt::KeyboardModifiers /*modifiers*/) { return false; }
    // Without practice: the height of what stands under the rule and its loupe, and placing it
    // from `top`.
    virtual int UnderRuleHeight() const { return 0; }
    virtual void PlaceUnderRule(int /*top*/) {}
    // With practice, after the practice panel is made and before the window takes its size:
    // what of the window's own makes way for it.
    virtual void ArrangeForPractice() {}
    // With practice: the most that stands beside the practice panel, and placing it from `top`,
    // returning the width it takes now.
    virtual int MostBesidePractice() const { return 0; }
    virtual int PlaceBesidePractice(int /*top*/) { return 0; }

    void FirstActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The window grows by the loupe when it is shown and shrinks when it is hidden, so that
    // the rule keeps its size.
    void MakeRoomForLoupe();
    bool LoupeBarWanted() const { return loupeButtonInBar_ && !PracticePanel1; }
    void ShowLoupeBar(bool shown);
    int BarHeight() const { return LoupeBar ? kLoupeBarHeight : 0; }
    void UpdateLoupeKey();

    RuleModel& model_;
    WithPractice practiceWanted_;
    std::unique_ptr<PracticeController> practice_;
    bool loupeButtonInBar_ = false;
    QAction* loupeKey_ = nullptr;
    // The strip's height now.
    int loupeHeight_ = 0;
    // The paint box's least height where the rule's texts stay legible.
    int leastRuleHeight_ = 0;
    // A practice checks the setting's values: a resize keeps them, not its pixels.
    KeptSetting keptSetting_;
};

}  // namespace rechenstab::ui

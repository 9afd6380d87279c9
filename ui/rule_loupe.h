// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>
#include <QWidget>

#include <functional>

#include "canvas/image.h"
#include "core/loupe_control.h"
#include "core/rule_model.h"
#include "ui/loupe_box.h"

namespace rechenstab::ui {

// A window's loupe: the button that shows or hides it, the strip while it is shown, and what
// joins them to the rule. The strip is made when the loupe is shown and deleted when it is
// hidden, so that nothing of a hidden loupe stands in screen readers' tree. Hidden at first; the
// window places the strip and makes room for it.
class RuleLoupe {
public:
    // A null `buttonParent` leaves the button outside the window until the window places it.
    RuleLoupe(RuleModel& model, QWidget* stripParent, QWidget* buttonParent);
    ~RuleLoupe();
    RuleLoupe(const RuleLoupe&) = delete;
    RuleLoupe& operator=(const RuleLoupe&) = delete;

    // Alt+L from anywhere in the window, and a stop of the Tab chain.
    QPushButton* Button;
    LoupeControl Control;

    // Runs after the loupe was shown, before the new strip is, or after it was hidden, for the
    // window to place the strip and make room, or to give the room back.
    std::function<void()> OnShownChanged;

    void SetShown(bool shown);
    void Toggle() { SetShown(!Control.Shown()); }
    // The strip while the loupe is shown, else null.
    LoupeBox* Strip() const { return strip_; }
    // The height the strip asks for under a paint box `boxHeight` high, in logical pixels.
    int HeightUnder(int boxHeight) const;
    // The paint box's height when it shares `height` logical pixels with the strip under it:
    // the tallest box whose strip fits whole, but no lower than the least rule where `height`
    // holds it and the strip the numbers beside the slide's edge (NumbersStripHeight); on a
    // screen too low for both, the strip gives way down to that, and then the rule.
    int RuleHeightIn(int width, int height) const;
    // Once the loupe has been shown, grows `window` by the strip, as far as its screen allows,
    // and its least height by the strip under the least rule, as far as the screen allows too,
    // so that the rule keeps its size; once hidden, gives both back.
    // `around` is the part of the window's height that is neither the paint box nor the strip
    // nor `withStrip`, the height of what comes and goes with the strip, and `stripHeight` the
    // strip's height before it was hidden.
    void MakeRoom(QWidget& window, int around, int stripHeight, int withStrip = 0);
    // Draws the strip afresh for the rule's setting now; the window calls it after each picture
    // of the rule and after placing the strip.
    void Follow();

private:
    void MakeStrip();

    RuleModel& model_;
    QWidget* stripParent_;
    // Owned by its parent while it lives.
    LoupeBox* strip_ = nullptr;
    Image picture_;
    // The rule's least height when the loupe was shown, and what showing it added to the
    // window's least height.
    int leastRule_ = 0;
    int addedToLeast_ = 0;
    // The window's height before the loupe was shown, and the height showing it gave.
    int heightBeforeShown_ = 0;
    int heightShown_ = 0;
};

}  // namespace rechenstab::ui

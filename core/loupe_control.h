// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "canvas/image.h"
#include "core/loupe.h"
#include "core/rule_model.h"

namespace rechenstab {

// The loupe as a window shows it, without the window: whether it is shown, its magnification,
// its picture of the rule and a drag in it, which is the finer grip on slide and cursor.
class LoupeControl {
public:
    explicit LoupeControl(RuleModel& model) : model_(model) {}

    bool Shown() const { return shown_; }
    // Shows or hides the loupe; false when it stays as it was. Like the rule's keys it waits
    // while the mouse drags: a strip taken away under the mouse would leave the part held.
    bool SetShown(bool shown);
    // As the wheel chose it; a strip too low for it shows less (FittingMagnification).
    int Magnification() const { return magnification_; }
    // What the strip showed at its last picture.
    int ShownMagnification() const { return view_.Magnification; }
    // A turn of the wheel by `steps` notches, up (> 0) to magnify more; false when the
    // magnification stayed, at either end of its range.
    bool Turn(int steps);
    // As a page's own chooser sets it, brought into the loupe's range.
    void SetMagnification(int magnification);

    // Draws the rule around the hairline afresh into `into` for a strip of width x height
    // logical pixels, at the rule's device scale.
    void Paint(int width, int height, Image& into);
    // A web page's strip, `width` device pixels wide and PageLoupeHeight high in a window
    // `windowHeight` device pixels high, under a rule the page zoomed from `fittedScale`. It
    // shows the magnification chosen on any height, centred on the numbers beside the slide's
    // edge where it is low (PlaceLoupe).
    void PaintOnPage(int width, double windowHeight, double fittedScale, Image& into);
    // The part of the rule the strip showed at its last picture.
    const LoupeView& View() const { return view_; }

    // Mouse events in the strip's logical pixels: a press grabs what the rule would grab at the
    // point the strip shows there, and moves pass on a logical pixel per magnification's worth.
    void MouseDown(int x, int y);
    void MouseMove(int x, bool shift = false);
    void MouseUp(int x, bool shift = false);

private:
    RuleModel& model_;
    bool shown_ = false;
    int magnification_ = kDefaultLoupeMagnification;
    // The part of the rule the strip shows now.
    LoupeView view_;
    std::int64_t pressRuleX_ = 0;
    std::int64_t pressLoupeX_ = 0;
};

}  // namespace rechenstab

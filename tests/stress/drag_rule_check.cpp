// SPDX-License-Identifier: MIT
#include "tests/stress/drag_rule_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/pixel_math.h"
#include "core/rule_colors.h"

namespace rechenstab {
namespace {

// Judges one input call on a rule model by comparing its drag state and render count before and
// after. Before() notes both; the matching After method works out what the call may change and
// returns the first broken rule as text, or an empty string. Each call needs its own Before()
// directly ahead of it, else the changes of two calls are blamed on one. The counts in tally_ play
// no part in the verdict.
std::string At(int x, int y) {
    return " at " + std::to_string(x) + "," + std::to_string(y);
}

// x - v in pixels, which wrap at 32 bits: the grab offset of a press at x on a part at v, and
// where a drag grabbed at offset v puts the part for mouse x.
std::int32_t Minus(int x, std::int32_t v) {
    // Widened first, because a plain int subtraction could overflow, which is undefined: x =
    // -2147483648 and v = 1 wrap to 2147483647.
    return WrapToInt32(std::int64_t{x} - v);
}

}  // namespace

std::string Describe(const DragState& drag) {
    return "slide " + std::to_string(drag.SlideOffset) + " cursor " + std::to_string(drag.CursorX) +
           " grab " + std::to_string(drag.GrabOffset) + (drag.SlideDragging ? " slide-drag" : "") +
           (drag.CursorDragging ? " cursor-drag" : "");
}

// GrabOffset counts even with both flags off, so a call that should change nothing may not touch a
// leftover offset either.
bool SameDrag(const DragState& a, const DragState& b) {
    return a.SlideOffset == b.SlideOffset && a.CursorX == b.CursorX &&
           a.GrabOffset == b.GrabOffset && a.SlideDragging == b.SlideDragging &&
           a.CursorDragging == b.CursorDragging;
}

DragRuleCheck::Tally& DragRuleCheck::Tally::operator+=(const Tally& other) {
    cursorGrabs += other.cursorGrabs;
    slideSteps += other.slideSteps;
    cursorSteps += other.cursorSteps;
    cursorAtBound += other.cursorAtBound;
    fineSteps += other.fineSteps;
    keySteps += other.keySteps;
    return *this;
}

void DragRuleCheck::Before() {
    before_ = model_.Drag();
    rendersBefore_ = model_.RenderCount();
}

std::string DragRuleCheck::AfterPress(int x, int y) {
    const DragState& was = before_;
    const DragState& now = model_.Drag();
    const std::string at = At(x, y) + " from " + Describe(was);
    if (now.SlideOffset != was.SlideOffset || now.CursorX != was.CursorX)
        return "a press moved slide or cursor" + at;
    if (model_.RenderCount() != rendersBefore_)
        return "a press repainted" + at;
    // Only a lost flag is wrong: a drag already under way may live on through a further press.
    if ((was.SlideDragging && !now.SlideDragging) || (was.CursorDragging && !now.CursorDragging))
        return "a press ended a drag" + at;
    // The screen shows the picture last shown, as far as the box reaches.
    const bool onBox = x >= 0 && y >= 0 && x < model_.Width() && y < model_.Height();
    // The pixel decides, not CursorX, so the grab area follows the picture on show even if the
    // state has moved on since it was painted.
    if (onBox && model_.Shown().Pixel(x, y) == CursorColor) {
        ++tally_.cursorGrabs;
        if (!now.CursorDragging)
            return "a press on the cursor's colour did not grab the cursor" + at;
        // With the cursor at 300 a press at 340 must store 40; a move to 350 then puts it at 310.
        if (now.GrabOffset != Minus(x, was.CursorX))
            return "a press on the cursor set the grab offset to " +
                   std::to_string(now.GrabOffset) + at;
        if (now.SlideDragging != was.SlideDragging)
            return "a press on the cursor grabbed the slide" + at;
        return {};
    }
    if (now.CursorDragging != was.CursorDragging)
        return "a press off the cursor's colour grabbed the cursor" + at;
    const bool grabbedSlide = now.SlideDragging && !was.SlideDragging;
    if (grabbedSlide && (y < 0 || y >= model_.Height()))
        return "a press above or below the box grabbed the slide" + at;
    // The offset may change only for a slide that is being dragged, and then only to x minus
    // SlideOffset: a press at 250 on a slide at 100 gives 150. A press that grabs nothing passes
    // if it leaves the offset alone.
    if ((grabbedSlide || now.GrabOffset != was.GrabOffset) &&
        !(now.SlideDragging && now.GrabOffset == Minus(x, was.SlideOffset)))
        return "a press off the cursor set the grab offset to " + std::to_string(now.GrabOffset) +
               at;
    return {};
}

std::string DragRuleCheck::AfterKey(const KeyPress& key, bool taken) {
    const DragState& was = before_;
    const DragState& now = model_.Drag();
    const int painted = model_.RenderCount() - rendersBefore_;
    const std::string what = "a key from " + Describe(was);
    // Equal values are the error: a key with Alt must be refused, any other taken, even during a
    // drag.
    if (taken == key.Alt)
        return what + (key.Alt ? " with Alt was taken" : " was not taken");
    if (key.Alt || was.SlideDragging || was.CursorDragging) {
        if (!SameDrag(was, now) || painted != 0)
            return what + (key.Alt ? " with Alt" : " during a drag") + " changed something";
        return {};
    }
    if (painted != 1)
        return what + " painted " + std::to_string(painted) + " times";
    DragState expected = was;
    const std::int64_t high = std::int64_t{model_.Width()} - 100;
    auto clamp = [&](std::int64_t c) {
        return std::int32_t(std::min(std::max<std::int64_t>(c, -20), high));
    };
    // Shift+Left gives -10, Right 1. Home and End are tested first below, so they ignore the step
    // and Ctrl.
    const int step = (key.Key == RuleKey::Left ? -1 : 1) * (key.Shift ? 10 : 1);
    if (key.Key == RuleKey::Home)
        expected.CursorX = clamp(-20);
    else if (key.Key == RuleKey::End)
        expected.CursorX = clamp(high);
    else if (key.Ctrl)
        expected.SlideOffset = WrapToInt32(std::int64_t{was.SlideOffset} + step);
    else
        expected.CursorX = clamp(std::int64_t{was.CursorX} + step);
    if (!SameDrag(expected, now))
        return what + " led to " + Describe(now) + ", not " + Describe(expected);
    ++tally_.keySteps;
    return {};
}

std::string DragRuleCheck::AfterDragStep(int x, bool release, std::optional<int> fineFrom) {
    const DragState& was = before_;
    const DragState& now = model_.Drag();
    const std::string what = std::string(release ? "release" : "move") + " to x " +
                             std::to_string(x) + " from " + Describe(was);
    const int painted = model_.RenderCount() - rendersBefore_;
    if (!was.SlideDragging && !was.CursorDragging) {
        if (!SameDrag(was, now))
            return "a " + what + " without a drag changed the state";
        if (painted != 0)
            return "a " + what + " without a drag repainted";
        return {};
    }
    // A release makes a last step like a move and then ends both drags, so the position checks
    // below apply to it too.
    if (release && (now.SlideDragging || now.CursorDragging))
        return "a " + what + " left a drag on";
    if (!release &&
        (now.SlideDragging != was.SlideDragging || now.CursorDragging != was.CursorDragging))
        return "a " + what + " changed the drag flags";
    if (fineFrom) {
        // The grab point is moved so that the mouse's target travels a tenth of the way, give
        // or take the tenths carried from the last step and into the next.
        const std::int64_t mouse = std::int64_t{x} - *fineFrom;
        // The target is mouse minus grab offset: from 100 with offset 20 it is 80, at 130 with
        // offset 47 it is 83, a travel of 3. Wrapping the difference keeps a step across the
        // 32-bit edge short.
        const std::int64_t target =
            WrapToInt32(std::int64_t{Minus(x, now.GrabOffset)} - Minus(*fineFrom, was.GrabOffset));
        // 18 leaves room for two remainders of up to 9 tenths. For a mouse travel of 25 the target
        // may move 1 to 4 pixels; 0 and 5 both miss by 25.
        if (std::abs(10 * target - mouse) > 18)
            return "a " + what + " with Shift moved the target " + std::to_string(target) +
                   " for a mouse travel of " + std::to_string(mouse);
        ++tally_.fineSteps;
    } else if (now.GrabOffset != was.GrabOffset) {
        return "a " + what + " changed the grab offset";
    }
    if (painted != int(was.SlideDragging) + int(was.CursorDragging))
        return "a " + what + " painted " + std::to_string(painted) + " times";
    const std::int32_t followed = Minus(x, now.GrabOffset);
    if (was.SlideDragging ? now.SlideOffset != followed : now.SlideOffset != was.SlideOffset)
        return "after a " + what + " the slide is not where the mouse put it";
    tally_.slideSteps += was.SlideDragging;
    if (!was.CursorDragging) {
        if (now.CursorX != was.CursorX)
            return "a " + what + " moved the cursor it was not dragging";
        return {};
    }
    // The hairline stays between D's indices, 60 pixels right of CursorX: x = 40 .. W - 40.
    // On a box narrower than 80 pixels that range is empty and its upper end wins.
    const std::int64_t low = -20;
    const std::int64_t high = std::int64_t{model_.Width()} - 100;
    // At width 640 the range is -20 to 540. Taking the minimum last lets the upper end win at
    // width 60, where it is -40; std::clamp does not allow such a reversed range.
    const std::int64_t expected = std::min(std::max<std::int64_t>(followed, low), high);
    if (now.CursorX != expected)
        return "after a " + what + " the cursor is at " + std::to_string(now.CursorX) +
               ", not at " + std::to_string(expected) + " (bounds -20 .. " + std::to_string(high) +
               ")";
    ++tally_.cursorSteps;
    tally_.cursorAtBound += now.CursorX == low || now.CursorX == high;
    return {};
}

}  // namespace rechenstab

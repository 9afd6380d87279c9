// SPDX-License-Identifier: MIT
#include "core/drag.h"

#include <algorithm>

#include "core/pixel_math.h"
#include "core/rule_colors.h"
#include "core/rule_description.h"

namespace rechenstab {
namespace {

// Inverts the sum PressMouse made: the offset is mouse x minus position at the press, so the point
// grabbed stays under the mouse. Pressed at 120 with the slide at 100, the offset is 20, and a
// mouse at 150 gives 130. Subtracting in 64 bits keeps the difference from overflowing.
std::int32_t GrabbedPosition(const DragState& drag, int x) {
    return WrapToInt32(std::int64_t{x} - drag.GrabOffset);
}

void PlaceSlide(DragState& drag, int x) {
    drag.SlideOffset = GrabbedPosition(drag, x);
}

// The upper bound is applied last, so it wins on a box too narrow for the range.
std::int32_t ClampCursor(const RuleMetrics& box, std::int64_t cursor) {
    if (cursor < box.CursorXMin())
        cursor = box.CursorXMin();
    if (cursor > box.CursorXMax())
        cursor = box.CursorXMax();
    return WrapToInt32(cursor);
}

// GrabOffset stays as it was when the cursor stops at a bound, so a mouse that overshot must come
// back as far before the cursor follows again.
void PlaceCursor(DragState& drag, const RuleMetrics& box, int x) {
    drag.CursorX = ClampCursor(box, GrabbedPosition(drag, x));
}

}  // namespace

bool InSlideStrip(const RuleDescription& rule, const RuleMetrics& box, int y) {
    return std::any_of(rule.SlideStrips.begin(), rule.SlideStrips.end(),
                       [&](const BoxStrip& strip) { return strip.On(box).Contains(y); });
}

void PressMouse(DragState& drag, const RuleDescription& rule, const RuleMetrics& box, int x, int y,
                std::optional<Color> shownColor) {
    // An empty shownColor equals no colour, so such a press can grab only the slide. The cursor is
    // tested first and wins where it covers a slide strip.
    if (shownColor == CursorColor) {
        drag.CursorDragging = true;
        drag.GrabOffset = WrapToInt32(std::int64_t{x} - drag.CursorX);
    } else if (InSlideStrip(rule, box, y)) {
        drag.SlideDragging = true;
        drag.GrabOffset = WrapToInt32(std::int64_t{x} - drag.SlideOffset);
    }
}

void MoveMouse(DragState& drag, const RuleMetrics& box, int x, const std::function<void()>& paint) {
    if (drag.SlideDragging) {
        PlaceSlide(drag, x);
        paint();
    }
    if (drag.CursorDragging) {
        PlaceCursor(drag, box, x);
        paint();
    }
}

void ReleaseMouse(DragState& drag, const RuleMetrics& box, int x,
                  const std::function<void()>& paint) {
    if (drag.SlideDragging) {
        // The flag falls before paint runs, so paint already sees the drag as ended, with the part
        // at its last place.
        drag.SlideDragging = false;
        PlaceSlide(drag, x);
        paint();
    }
    if (drag.CursorDragging) {
        drag.CursorDragging = false;
        PlaceCursor(drag, box, x);
        paint();
    }
}

void SlowDownGrab(DragState& drag, FineTravel& travel, int x, bool shift) {
    const std::int64_t moved = std::int64_t{x} - travel.LastX;
    // Kept up to date without Shift too, so that Shift pressed in mid-drag slows only the travel
    // from then on.
    travel.LastX = x;
    if (!shift) {
        travel.Tenths = 0;
        return;
    }
    const std::int64_t owed = travel.Tenths + moved;
    // Division toward zero gives the remainder the sign of the travel, so both directions behave
    // alike. With 8 tenths owed and 3 pixels moved, 11 are owed: step 1, remainder 1, and
    // GrabOffset grows by 2, so the part goes 1 pixel.
    const std::int64_t step = owed / 10;
    travel.Tenths = int(owed % 10);
    drag.GrabOffset = WrapToInt32(drag.GrabOffset + moved - step);
}

void StepCursor(DragState& drag, const RuleMetrics& box, int pixels) {
    drag.CursorX = ClampCursor(box, std::int64_t{drag.CursorX} + pixels);
}

void StepSlide(DragState& drag, int pixels) {
    drag.SlideOffset = WrapToInt32(std::int64_t{drag.SlideOffset} + pixels);
}

void PutHairlineOnLeftIndex(DragState& drag, const RuleMetrics& box) {
    drag.CursorX = ClampCursor(box, box.CursorXMin());
}

void PutHairlineOnRightIndex(DragState& drag, const RuleMetrics& box) {
    drag.CursorX = ClampCursor(box, box.CursorXMax());
}

void PutHairlineNear(DragState& drag, const RuleMetrics& box, std::int64_t x) {
    // The bounds hold for CursorX, not for the hairline, so the distance comes off before
    // clamping.
    drag.CursorX = ClampCursor(box, x - kHairlineFromCursor);
}

void PlaceWithinReach(DragState& drag, const RuleMetrics& box, std::int64_t slide,
                      std::int64_t cursor) {
    // Clamped in 64 bits before narrowing, so a far-off value lands on the nearer end. SlideReach
    // must not be negative, as std::clamp needs ordered bounds.
    drag.SlideOffset = WrapToInt32(std::clamp(slide, -box.SlideReach(), box.SlideReach()));
    drag.CursorX = ClampCursor(box, cursor);
}

}  // namespace rechenstab

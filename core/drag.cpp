#include "core/drag.h"

#include "core/pixel_math.h"
#include "core/rule_colors.h"

namespace rechenstab {
namespace {

std::int32_t GrabbedPosition(const DragState& drag, int x) {
    return WrapToInt32(std::int64_t{x} - drag.GrabOffset);
}

void PlaceSlide(DragState& drag, int x) {
    drag.SlideOffset = GrabbedPosition(drag, x);
}

// The upper bound is applied last, so it wins on a box too narrow for the range.
void PlaceCursor(DragState& drag, const RuleMetrics& box, int x) {
    std::int64_t cursor = GrabbedPosition(drag, x);
    if (cursor < box.CursorXMin())
        cursor = box.CursorXMin();
    if (cursor > box.CursorXMax())
        cursor = box.CursorXMax();
    drag.CursorX = WrapToInt32(cursor);
}

}  // namespace

bool InSlideStrip(RuleKind rule, const RuleMetrics& box, int y) {
    if (rule == RuleKind::Folded)
        return box.FoldedSlideStrip().Contains(y);
    return box.UpperSlideStrip().Contains(y) || box.LowerSlideStrip().Contains(y);
}

void PressMouse(DragState& drag, RuleKind rule, const RuleMetrics& box, int x, int y,
                std::optional<Color> shownColor) {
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

}  // namespace rechenstab

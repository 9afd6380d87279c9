#include "core/drag.h"

#include "core/pixel_math.h"
#include "core/rule_colors.h"

namespace rechenstab {
namespace {

std::int32_t GrabbedPosition(const DragState& drag, int x) {
    return WrapToInt32(std::int64_t{x} - drag.GrabOffset);
}

void PlaceSlide(DragState& drag, int x) { drag.SlideOffset = GrabbedPosition(drag, x); }

// The hairline stays between the D scale's indices; the upper bound wins on a very narrow box.
void PlaceCursor(DragState& drag, int x, int width) {
    std::int64_t cursor = GrabbedPosition(drag, x);
    if (cursor < -20) cursor = -20;
    if (cursor > std::int64_t{width} - 100) cursor = std::int64_t{width} - 100;
    drag.CursorX = WrapToInt32(cursor);
}

}  // namespace

void ResetDrag(DragState& drag) {
    drag.SlideDragging = false;
    drag.CursorDragging = false;
    drag.SlideOffset = 0;
    drag.CursorX = kStartCursorX;
}

bool InSlideStrip(RuleKind rule, int y, int height) {
    const std::int64_t h = (std::int64_t{height} - 60) / 4;
    const std::int64_t half = height / 2;
    if (rule == RuleKind::Folded) return h + 20 < y && y < 3 * h + 22;
    return (20 < y && y < h + 22) || (half < y && y < half + h + 2);
}

void PressMouse(DragState& drag, RuleKind rule, int x, int y, int height,
                std::optional<Color> shownColor) {
    if (shownColor == CursorColor) {
        drag.CursorDragging = true;
        drag.GrabOffset = WrapToInt32(std::int64_t{x} - drag.CursorX);
    } else if (InSlideStrip(rule, y, height)) {
        drag.SlideDragging = true;
        drag.GrabOffset = WrapToInt32(std::int64_t{x} - drag.SlideOffset);
    }
}

void MoveMouse(DragState& drag, int x, int width, const std::function<void()>& paint) {
    if (drag.SlideDragging) {
        PlaceSlide(drag, x);
        paint();
    }
    if (drag.CursorDragging) {
        PlaceCursor(drag, x, width);
        paint();
    }
}

void ReleaseMouse(DragState& drag, int x, int width, const std::function<void()>& paint) {
    if (drag.SlideDragging) {
        drag.SlideDragging = false;
        PlaceSlide(drag, x);
        paint();
    }
    if (drag.CursorDragging) {
        drag.CursorDragging = false;
        PlaceCursor(drag, x, width);
        paint();
    }
}

}  // namespace rechenstab

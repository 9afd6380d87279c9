#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "canvas/color.h"

namespace rechenstab {

// Where slide and cursor stand and what the mouse is dragging, in paint-box pixels.
struct DragState {
    std::int32_t SlideOffset = 0;
    // The hairline stands at CursorX + 60.
    std::int32_t CursorX = 0;
    // Mouse x at the press that started the drag minus the grabbed part's position then.
    std::int32_t GrabOffset = 0;
    bool SlideDragging = false;
    bool CursorDragging = false;
};

// Which rule's slide strips a press is tested against.
enum class RuleKind { CD, Folded };

constexpr std::int32_t kStartCursorX = 150;

// The activation's reset: no drag, slide flush with the stator, hairline at x = 210.
void ResetDrag(DragState& drag);

// True when y lies in a band row by which the slide can be grabbed, on a paint box `height` high.
bool InSlideStrip(RuleKind rule, int y, int height);

// A press grabs the cursor where the paint box shows CursorColor, else the slide inside a slide
// strip; it never repaints.
void PressMouse(DragState& drag, RuleKind rule, int x, int y, int height,
                std::optional<Color> shownColor);

// Moves (and, for the release, ends) every drag under way; `paint` runs once after each part
// that changed, slide first, and must put the new picture on the screen before returning.
void MoveMouse(DragState& drag, int x, int width, const std::function<void()>& paint);
void ReleaseMouse(DragState& drag, int x, int width, const std::function<void()>& paint);

}  // namespace rechenstab

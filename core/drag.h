#pragma once

#include <cstdint>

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

}  // namespace rechenstab

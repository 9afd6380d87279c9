#include "core/rule_model.h"

#include <algorithm>
#include <utility>

namespace rechenstab {

void RuleModel::SetBoxSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

void RuleModel::FormActivate() {
    Drag.SlideDragging = false;
    Drag.CursorDragging = false;
    ActivateBetweenFlagsAndPositions();
    Drag.SlideOffset = 0;
    Drag.CursorX = kStartCursorX;
}

void RuleModel::PB1Paint() {
    frame_.Reset(width_, height_);
    Canvas canvas(frame_, pixelsPerInch_);
    ++renderCount_;
    PB1Paintwmf(canvas);
    if (frame_.Width() == 0 || frame_.Height() == 0)
        return;
    // The picture shown last becomes the next frame to draw on.
    std::swap(frame_, shown_);
    if (OnShow)
        OnShow(shown_);
}

void RuleModel::PB1MouseDown(int x, int y) {
    PressMouse(Drag, rule_, Metrics(), x, y, ShownColor(x, y));
}

void RuleModel::PB1MouseMove(int x) {
    MoveMouse(Drag, Metrics(), x, [this] { PB1Paint(); });
}

void RuleModel::PB1MouseUp(int x) {
    ReleaseMouse(Drag, Metrics(), x, [this] { PB1Paint(); });
}

std::optional<Color> RuleModel::ShownColor(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return std::nullopt;
    return shown_.Pixel(x, y);
}

}  // namespace rechenstab

#include "core/rule_model.h"

#include <algorithm>
#include <utility>

#include "canvas/device_scale.h"

namespace rechenstab {

void RuleModel::SetBoxSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

int RuleModel::DeviceWidth() const {
    return ToDevicePixels(width_, scale_);
}

int RuleModel::DeviceHeight() const {
    return ToDevicePixels(height_, scale_);
}

void RuleModel::FormActivate() {
    Drag.SlideDragging = false;
    Drag.CursorDragging = false;
    ActivateBetweenFlagsAndPositions();
    Drag.SlideOffset = 0;
    Drag.CursorX = kStartCursorX;
}

void RuleModel::PB1Paint() {
    frame_.Reset(DeviceWidth(), DeviceHeight());
    Canvas canvas(frame_, width_, height_, scale_, pixelsPerInch_);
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
    return shown_.Pixel(ToDevicePixels(x, scale_), ToDevicePixels(y, scale_));
}

}  // namespace rechenstab

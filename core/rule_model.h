#pragma once

#include <functional>
#include <optional>

#include "canvas/canvas.h"
#include "canvas/color.h"
#include "canvas/image.h"
#include "core/drag.h"
#include "core/rule_metrics.h"

namespace rechenstab {

// What one program does between an input and a picture, without a window: the drag state and
// its rules, the activation, painting into an off-screen picture, and the hit test against the
// picture last shown. A front end hands it the paint box's size and its mouse events, and puts
// every picture that OnShow hands it on the screen.
class RuleModel {
public:
    virtual ~RuleModel() = default;
    RuleModel(const RuleModel&) = delete;
    RuleModel& operator=(const RuleModel&) = delete;

    DragState Drag;

    // Receives each finished picture and must put it on the screen before returning.
    std::function<void(const Image&)> OnShow;

    int Width() const { return width_; }
    int Height() const { return height_; }
    RuleMetrics Metrics() const { return {width_, height_}; }
    // The screen's resolution in logical pixels, which the rule's texts follow.
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    // Device pixels to a logical one (> 0): pictures are drawn that much finer, while positions,
    // drag rules and readings stay in logical pixels.
    void SetDeviceScale(double scale) { scale_ = scale; }
    double DeviceScale() const { return scale_; }
    // The paint box's size in device pixels, the size of every picture shown.
    int DeviceWidth() const;
    int DeviceHeight() const;

    // Once, when the window first becomes active: no drag, slide flush with the stator, the
    // hairline at x = 210. Does not paint.
    void FormActivate();
    // Renders the scene at the paint box's size and shows it.
    void PB1Paint();
    // Mouse events in paint-box pixels; any button, and the modifiers are not looked at.
    void PB1MouseDown(int x, int y);
    void PB1MouseMove(int x);
    void PB1MouseUp(int x);

    // The last picture shown. An empty one is never shown, so after a resize it may differ in
    // size from the box until the next paint.
    const Image& Shown() const { return shown_; }
    // What the screen shows at the device pixel under (x, y) of the paint box; none outside the
    // box or the picture.
    std::optional<Color> ShownColor(int x, int y) const;
    // How often the scene has been rendered, so that a paint can be told from none.
    int RenderCount() const { return renderCount_; }

protected:
    RuleModel(RuleKind rule, int width, int height) : rule_(rule), width_(width), height_(height) {}

    void SetBoxSize(int width, int height);
    // The scene routine: draws the whole rule onto a canvas of the paint box's size.
    virtual void PB1Paintwmf(Canvas& canvas) = 0;
    // Activation's own work between clearing the drag flags and setting the positions.
    virtual void ActivateBetweenFlagsAndPositions() {}

private:
    RuleKind rule_;
    int width_;
    int height_;
    int pixelsPerInch_ = 96;
    double scale_ = 1.0;
    Image frame_;
    Image shown_;
    int renderCount_ = 0;
};

}  // namespace rechenstab

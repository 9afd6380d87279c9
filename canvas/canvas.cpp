// SPDX-License-Identifier: MIT
#include "canvas/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <utility>
#include <vector>

#include "canvas/device_scale.h"
#include "canvas/drawing.h"
#include "canvas/drawing_log.h"
#include "canvas/flood_fill.h"
#include "canvas/font_face.h"
#include "canvas/round_rect_paint.h"
#include "canvas/utf8.h"

namespace rechenstab {

namespace {

// Rounds halves away from zero, as Windows' MulDiv does.
int EmPixels(int points, double pixelsPerInch) {
    // The clamp keeps the conversion to int defined for huge point sizes. For example, 8 points at
    // 96 per inch give 10.67, so 11 pixels; at twice the density 21.33 gives 21, not 22.
    const double em = std::round(double(points) * pixelsPerInch / 72.0);
    return int(std::clamp<double>(em, INT_MIN, INT_MAX));
}

void Draw(PixelView view, DrawingLog* log, Drawing drawing) {
    if (log)
        log->Draw(view, std::move(drawing));
    else
        Paint(view, drawing);
}

}  // namespace

Canvas::Canvas(Image& image, int pixelsPerInch)
    : Canvas(image, image.Width(), image.Height(), 1.0, pixelsPerInch) {}

// Here the image is the whole picture, so no log is made and flood fills and pixel reads work on
// the image itself.
Canvas::Canvas(Image& image, int width, int height, double scale, int pixelsPerInch)
    : picture_{0, 0, image.Width(), image.Height()},
      view_(image),
      width_(width),
      height_(height),
      scale_(scale),
      penPixels_(PenPixels(scale)),
      pixelsPerInch_(pixelsPerInch) {
    SetFont(kDefaultFontFamily, kDefaultFontPoints);
}

// view_ is built from picture_, so picture_ has to stay declared before it in the class.
Canvas::Canvas(Image& image, int width, int height, double scale, DevicePoint origin,
               int pixelsPerInch)
    : picture_{0, 0, ToDevicePixels(width, scale), ToDevicePixels(height, scale)},
      view_(image, origin, picture_),
      width_(width),
      height_(height),
      scale_(scale),
      penPixels_(PenPixels(scale)),
      pixelsPerInch_(pixelsPerInch) {
    // The log has to exist before the first drawing, since a later fill or pixel read off the view
    // is answered by replaying what was logged.
    if (view_.Box() != picture_)
        log_ = std::make_unique<DrawingLog>(picture_);
    SetFont(kDefaultFontFamily, kDefaultFontPoints);
}

// Defined here because unique_ptr needs the complete DrawingLog to delete it, and the header only
// declares that class.
Canvas::~Canvas() = default;

void Canvas::SetLeastPenPixels(int pixels) {
    // Starts from the scale's own pen, not the current width, so a later smaller value takes
    // effect: at scale 1, a call with 3 and then one with 1 ends at 1.
    penPixels_ = std::max(PenPixels(scale_), pixels);
}

void Canvas::SetFont(std::string_view family, int points) {
    // A family without a face is looked up again at each call. The size below is recomputed even
    // when the family stays the same.
    if (!fontFace_ || family != fontFamily_) {
        fontFamily_ = family;
        fontFace_ = FindFontFace(fontFamily_);
    }
    fontPixels_ = EmPixels(points, double(pixelsPerInch_) * scale_);
}

std::optional<Color> Canvas::FillColor() const {
    if (brushStyle_ == BrushStyle::Clear)
        return std::nullopt;
    return brushColor_;
}

int Canvas::Device(std::int64_t v) const {
    return ToDevicePixels(v, scale_);
}

std::optional<Color> Canvas::Pixel(int x, int y) const {
    const std::int64_t px = Device(x);
    const std::int64_t py = Device(y);
    if (!picture_.Contains(px, py))
        return std::nullopt;
    const std::int64_t inViewX = px - view_.Left();
    const std::int64_t inViewY = py - view_.Top();
    if (view_.Contains(inViewX, inViewY))
        return view_.Row(int(inViewY))[inViewX] & 0xFFFFFFu;
    // A pixel of the picture off the view: the view holds only part of it, so there is a log.
    return log_->PixelAt(px, py);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    PaintBox(x1, y1, x2, y2, 0, 0);
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    PaintBox(x1, y1, x2, y2, cornerWidth, cornerHeight);
}

void Canvas::PaintBox(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    // Edges are mapped one by one instead of mapping a width, so neighbours share an edge. At
    // scale 1.5, columns 1 to 3 become 2 to 4 and columns 3 to 5 become 4 to 8.
    const PixelBox box = NormalisedBox(x1, y1, x2, y2);
    Draw(view_, log_.get(),
         BoxDrawing{{Device(box.left), Device(box.top), Device(box.right), Device(box.bottom)},
                    Device(cornerWidth),
                    Device(cornerHeight),
                    penPixels_,
                    penColor_,
                    FillColor()});
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
    // Unlike a box, a line keeps its logical ends and takes the scale along; the mapping happens
    // when it is painted.
    Draw(view_, log_.get(),
         LineDrawing{x1, y1, x2, y2, scale_,
                     LinePen{penColor_, penPixels_, penStyle_ == PenStyle::Dot, FillColor()}});
}

void Canvas::TextOut(int x, int y, std::string_view text) {
    if (!fontFace_)
        return;
    Draw(view_, log_.get(),
         TextDrawing{LayOutText(*fontFace_, fontPixels_, DecodeUtf8(text)), Device(x), Device(y),
                     FillColor(), textColor_});
}

double Canvas::TextWidth(std::string_view text) const {
    if (!fontFace_)
        return 0;
    // Measured at the same rounded device size TextOut uses, then divided by the scale, so the
    // result can be fractional.
    return double(LayOutText(*fontFace_, fontPixels_, DecodeUtf8(text)).width) / scale_;
}

void Canvas::FloodFill(int x, int y, Color border) {
    const std::optional<Color> fill = FillColor();
    if (!fill)
        return;
    // A search in a partial view would stop at the view's edge, so the log searches the picture
    // instead. The region is settled before drawing and logged as plain runs, so a replay repeats
    // no search.
    std::vector<PixelRun> region = log_ ? log_->BorderedRegion(Device(x), Device(y), border)
                                        : BorderedRegion(view_, Device(x), Device(y), border);
    Draw(view_, log_.get(), RunsDrawing{std::move(region), *fill});
}

}  // namespace rechenstab

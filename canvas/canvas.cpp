// SPDX-License-Identifier: MIT
#include "canvas/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "canvas/device_scale.h"
#include "canvas/flood_fill.h"
#include "canvas/font_face.h"
#include "canvas/line_paint.h"
#include "canvas/round_rect_paint.h"
#include "canvas/text_paint.h"
#include "canvas/utf8.h"

namespace rechenstab {

namespace {

// Rounds halves away from zero, as Windows' MulDiv does.
int EmPixels(int points, double pixelsPerInch) {
    const double em = std::round(double(points) * pixelsPerInch / 72.0);
    return int(std::clamp<double>(em, INT_MIN, INT_MAX));
}

}  // namespace

Canvas::Canvas(Image& image, int pixelsPerInch)
    : Canvas(image, image.Width(), image.Height(), 1.0, pixelsPerInch) {}

Canvas::Canvas(Image& image, int width, int height, double scale, int pixelsPerInch)
    : image_(image),
      width_(width),
      height_(height),
      scale_(scale),
      penPixels_(PenPixels(scale)),
      pixelsPerInch_(pixelsPerInch) {
    SetFont(kDefaultFontFamily, kDefaultFontPoints);
}

void Canvas::SetFont(std::string_view family, int points) {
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
    return image_.Pixel(Device(x), Device(y));
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    PaintBox(x1, y1, x2, y2, 0, 0);
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    PaintBox(x1, y1, x2, y2, cornerWidth, cornerHeight);
}

void Canvas::PaintBox(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    const PixelBox box = NormalisedBox(x1, y1, x2, y2);
    PaintRoundedBox(image_,
                    {Device(box.left), Device(box.top), Device(box.right), Device(box.bottom)},
                    Device(cornerWidth), Device(cornerHeight), penPixels_, penColor_, FillColor());
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
    PaintLine(image_, x1, y1, x2, y2, scale_,
              {penColor_, penPixels_, penStyle_ == PenStyle::Dot, FillColor()});
}

void Canvas::TextOut(int x, int y, std::string_view text) {
    if (!fontFace_)
        return;
    PaintText(image_, *fontFace_, fontPixels_, Device(x), Device(y), DecodeUtf8(text), FillColor());
}

void Canvas::FloodFill(int x, int y, Color border) {
    if (const auto fill = FillColor())
        BorderFill(image_, Device(x), Device(y), border, *fill);
}

}  // namespace rechenstab

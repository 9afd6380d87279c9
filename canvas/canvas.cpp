#include "canvas/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "canvas/flood_fill.h"
#include "canvas/font_face.h"
#include "canvas/line_paint.h"
#include "canvas/round_rect_paint.h"
#include "canvas/text_paint.h"
#include "canvas/utf8.h"

namespace rechenstab {

namespace {

// Rounds halves away from zero, as Windows' MulDiv does.
int EmPixels(int points, int pixelsPerInch) {
    const double em = std::round(double(points) * double(pixelsPerInch) / 72.0);
    return int(std::clamp<double>(em, INT_MIN, INT_MAX));
}

}  // namespace

Canvas::Canvas(Image& image, int pixelsPerInch)
    : Canvas(image, image.Width(), image.Height(), 1.0, pixelsPerInch) {}

Canvas::Canvas(Image& image, int width, int height, double scale, int pixelsPerInch)
    : image_(image), width_(width), height_(height), scale_(scale), pixelsPerInch_(pixelsPerInch) {
    SetFont(kDefaultFontFamily, kDefaultFontPoints);
}

void Canvas::SetFont(std::string_view family, int points) {
    if (!fontFace_ || family != fontFamily_) {
        fontFamily_ = family;
        fontFace_ = FindFontFace(fontFamily_);
    }
    fontPixels_ = EmPixels(points, pixelsPerInch_);
}

std::optional<Color> Canvas::FillColor() const {
    if (brushStyle_ == BrushStyle::Clear)
        return std::nullopt;
    return brushColor_;
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    PaintRoundedBox(image_, NormalisedBox(x1, y1, x2, y2), 0, 0, penColor_, FillColor());
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    PaintRoundedBox(image_, NormalisedBox(x1, y1, x2, y2), cornerWidth, cornerHeight, penColor_,
                    FillColor());
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
    PaintLine(image_, x1, y1, x2, y2, {penColor_, penStyle_ == PenStyle::Dot, FillColor()});
}

void Canvas::TextOut(int x, int y, std::string_view text) {
    if (!fontFace_)
        return;
    PaintText(image_, *fontFace_, fontPixels_, x, y, DecodeUtf8(text), FillColor());
}

void Canvas::FloodFill(int x, int y, Color border) {
    if (const auto fill = FillColor())
        BorderFill(image_, x, y, border, *fill);
}

}  // namespace rechenstab

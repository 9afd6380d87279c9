// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "canvas/color.h"
#include "canvas/image.h"
#include "canvas/pixel_view.h"

namespace rechenstab {

class DrawingLog;
class FontFace;

enum class PenStyle { Solid, Dot };
enum class BrushStyle { Solid, Clear };

// The programs' label font; fontconfig maps it to the closest face the system has, which is
// DejaVu Sans on a bare Debian.
constexpr std::string_view kDefaultFontFamily = "Verdana";
constexpr int kDefaultFontPoints = 8;

// Drawing state and operations on one image, with these pixel rules in logical pixels:
// - x grows to the right, y downward, (0, 0) is the top-left pixel;
// - a rectangle or rounded rectangle from (x1, y1) to (x2, y2) covers columns x1 .. x2-1 and
//   rows y1 .. y2-1; its one-pixel outline is in the pen colour, its inside in the fill colour
//   unless the fill is clear;
// - a line covers its start pixel and stops just before its end pixel;
// - a text is placed by the top-left corner of its character cell;
// - everything is clipped to the image: any coordinates, reversed corners and empty or
//   negative sizes are accepted and draw what falls inside.
// Every pen is one pixel wide. A new canvas has a solid black pen, a solid white fill, black
// text and the default font (kDefaultFontFamily at kDefaultFontPoints).
//
// At a device scale r, logical coordinate v is device pixel ToDevicePixels(v, r), so shapes
// that meet still meet: a box covers device columns X(x1) .. X(x2)-1 and rows Y(y1) .. Y(y2)-1,
// corners are ellipses r times as large, and a pen is PenPixels(r) device pixels wide, laid
// inward along outlines and right of and below the mapped coordinate along lines, dotting in
// steps of its width. Texts are set at r times the pixel density from (X(x), Y(y)) on, and the
// flood fill and Pixel work on the device pixel under a logical one.
//
// A canvas may draw only part of the picture, into an image that holds a rectangle of its device
// pixels: every pixel there becomes what it is on the whole picture's image, and little work is
// spent on the rest. Flood fills and Pixel still answer for the whole picture.
class Canvas {
public:
    // Logical and device pixels are the same: the picture is the image's size.
    explicit Canvas(Image& image, int pixelsPerInch = 96);
    // A picture `width` x `height` logical pixels on an image of its device pixels, `scale` of
    // them to a logical one.
    Canvas(Image& image, int width, int height, double scale, int pixelsPerInch = 96);
    // The same picture, of which the image, white when handed over, holds the device pixels from
    // `origin` on: the whole picture's pixel origin + (x, y) is the image's (x, y). Pixels of the
    // image that lie off the picture stay white.
    Canvas(Image& image, int width, int height, double scale, DevicePoint origin,
           int pixelsPerInch = 96);
    virtual ~Canvas();

    // The picture's size in logical pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    double Scale() const { return scale_; }
    // For print, where a pen of PenPixels(scale) would come out thinner than paper shows well:
    // pens from then on are at least `pixels` device pixels wide.
    void SetLeastPenPixels(int pixels);

    void SetPenColor(Color color) { penColor_ = color; }
    void SetPenStyle(PenStyle style) { penStyle_ = style; }
    // Setting a fill colour makes the fill solid again.
    void SetBrushColor(Color color) {
        brushColor_ = color;
        brushStyle_ = BrushStyle::Solid;
    }
    void SetBrushStyle(BrushStyle style) { brushStyle_ = style; }
    void SetTextColor(Color color) { textColor_ = color; }
    // The em is points * pixelsPerInch * scale / 72 device pixels, rounded: 12 pixels for
    // 9 points at 96 and scale 1.
    void SetFont(std::string_view family, int points);

    Color PenColor() const { return penColor_; }
    Color BrushColor() const { return brushColor_; }
    BrushStyle BrushStyleNow() const { return brushStyle_; }
    Color TextColor() const { return textColor_; }
    const std::string& FontFamily() const { return fontFamily_; }
    int FontPixelSize() const { return fontPixels_; }
    // How far `text` at the current font advances, in logical pixels: what centring it or
    // setting it flush right takes.
    double TextWidth(std::string_view text) const;

    // Outlines are always drawn solid; the dotted pen only affects lines.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Corners are quarters of an ellipse cornerWidth wide and cornerHeight high. Virtual so that
    // tests can tell the corners, which do not scale pixel by pixel, from the straight sides.
    virtual void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    // Dotted lines leave their gaps untouched while the fill is clear, else paint them in the
    // fill colour.
    void Line(int x1, int y1, int x2, int y2);
    // UTF-8 text in the text colour, anti-aliased; its background is the fill colour unless the
    // fill is clear. Virtual so that tests can watch where texts go.
    virtual void TextOut(int x, int y, std::string_view text);
    // Paints with the fill colour every pixel reachable from (x, y) through horizontal and
    // vertical neighbours that are not `border`; nothing for a seed outside or on `border`, or
    // while the fill is clear.
    void FloodFill(int x, int y, Color border);

    // The colour of the device pixel under logical (x, y); none off the picture.
    std::optional<Color> Pixel(int x, int y) const;

private:
    std::optional<Color> FillColor() const;
    int Device(std::int64_t v) const;
    void PaintBox(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);

    // The picture's device pixels, and those of them the image holds.
    PixelBox picture_;
    PixelView view_;
    // Kept while the image holds only part of the picture.
    std::unique_ptr<DrawingLog> log_;
    int width_;
    int height_;
    double scale_;
    int penPixels_;
    int pixelsPerInch_;
    Color penColor_ = kBlack;
    PenStyle penStyle_ = PenStyle::Solid;
    Color brushColor_ = kWhite;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    Color textColor_ = kBlack;
    std::string fontFamily_;
    // Looked up when the family changes, not at every text.
    FontFace* fontFace_ = nullptr;
    int fontPixels_ = 0;
};

}  // namespace rechenstab

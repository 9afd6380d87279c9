// SPDX-License-Identifier: MIT
#include "canvas/drawing.h"

#include <initializer_list>

#include "canvas/round_rect_paint.h"
#include "canvas/span_fill.h"

namespace rechenstab {

namespace {

// Carries out canvas operations stored as values and answers questions about them without
// painting. Paint, Bounds and MayLeave each visit the variant with one lambda per kind of drawing,
// so a new kind does not compile until all three handle it. The drawing log uses Bounds to skip
// drawings that miss a view, and the colour tests to find how far back a flood fill's border
// depends on earlier drawings. Coordinates are the picture's, not the view's.
template <typename... Ways>
struct Overloaded : Ways... {
    using Ways::operator()...;
};
// Deduces the base classes from the lambdas in the braces, which an aggregate needs spelled out
// before C++20.
template <typename... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>;

// Colours are compared as images store them.
bool Same(Color a, Color b) {
    return ((a ^ b) & 0xFFFFFFu) == 0;
}

// A clear fill has no colour and so matches none.
bool Same(const std::optional<Color>& a, Color b) {
    return a && Same(*a, b);
}

PixelBox RunsBounds(const std::vector<PixelRun>& runs) {
    PixelBox bounds;
    // Runs include their right pixel while boxes exclude theirs, hence the + 1: a run from 3 to 5
    // in row 2 gives columns 3 to 6, rows 2 to 3.
    for (const PixelRun& run : runs)
        bounds = Union(bounds, {run.left, run.y, run.right + 1, run.y + 1});
    return bounds;
}

}  // namespace

void Paint(PixelView view, const Drawing& drawing) {
    std::visit(
        Overloaded{
            [&](const BoxDrawing& d) {
                PaintRoundedBox(view, d.box, d.cornerWidth, d.cornerHeight, d.penWidth, d.outline,
                                d.fill);
            },
            [&](const LineDrawing& d) { PaintLine(view, d.x1, d.y1, d.x2, d.y2, d.scale, d.pen); },
            [&](const TextDrawing& d) { PaintText(view, d.text, d.x, d.y, d.background, d.color); },
            [&](const RunsDrawing& d) {
                // Runs are in picture coordinates and FillSpan takes view coordinates, so the
                // view's origin is subtracted.
                for (const PixelRun& run : d.runs) {
                    FillSpan(view, run.y - view.Top(), run.left - view.Left(),
                             run.right - view.Left(), d.color);
                }
            },
        },
        drawing);
}

PixelBox Bounds(const Drawing& drawing) {
    return std::visit(
        Overloaded{
            [](const BoxDrawing& d) { return d.box.left == d.box.right ? PixelBox{} : d.box; },
            [](const LineDrawing& d) {
                return LineBounds(d.x1, d.y1, d.x2, d.y2, d.scale, d.pen.width);
            },
            [](const TextDrawing& d) {
                return TextBounds(d.text, d.x, d.y, d.background.has_value());
            },
            [](const RunsDrawing& d) { return RunsBounds(d.runs); },
        },
        drawing);
}

// May say true needlessly, but a wrong false would let the log leave out a drawing that made part
// of a border.
bool MayLeave(const Drawing& drawing, Color color) {
    return std::visit(
        Overloaded{
            [&](const BoxDrawing& d) { return Same(d.outline, color) || Same(d.fill, color); },
            [&](const LineDrawing& d) {
                return Same(d.pen.color, color) || (d.pen.dotted && Same(d.pen.gapColor, color));
            },
            [&](const TextDrawing& d) {
                return Same(d.background, color) || TextMayGive(d.color, color);
            },
            [&](const RunsDrawing& d) { return Same(d.color, color); },
        },
        drawing);
}

bool DarkeningMayGive(Color color) {
    // Even the least coverage, 1, takes a full channel to 254.
    return (color & 0xFF0000u) != 0xFF0000u && (color & 0xFF00u) != 0xFF00u &&
           (color & 0xFFu) != 0xFFu;
}

bool TextMayGive(Color textColor, Color color) {
    for (const int shift : {16, 8, 0}) {
        const Color text = (textColor >> shift) & 0xFFu;
        const Color channel = (color >> shift) & 0xFFu;
        // One impossible channel rules out the colour: text 0xFF0000 cannot give 0x00FF00, because
        // its red is full and the wanted red is zero.
        if ((text == 0 && channel == 0xFFu) || (text == 0xFFu && channel == 0))
            return false;
    }
    return true;
}

}  // namespace rechenstab

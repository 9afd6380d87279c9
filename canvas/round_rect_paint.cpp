// SPDX-License-Identifier: MIT
#include "canvas/round_rect_paint.h"

#include <algorithm>
#include <cmath>

#include "canvas/span_fill.h"

namespace rechenstab {

namespace {

// How far each row of the shape starts after the box's left column; its right end lies as far
// before the box's right column, which keeps the shape symmetric.
class RowInsets {
public:
    RowInsets(PixelBox box, std::int64_t cornerWidth, std::int64_t cornerHeight)
        : box_(box),
          width_(box.right - box.left),
          cornerHeight_(std::clamp<std::int64_t>(cornerHeight, 0, box.bottom - box.top)),
          radiusX_(double(std::clamp<std::int64_t>(cornerWidth, 0, width_)) / 2),
          radiusY_(double(cornerHeight_) / 2) {}

    // None when row y has no pixel of the shape.
    std::optional<std::int64_t> At(std::int64_t y) const {
        if (y < box_.top || y >= box_.bottom)
            return std::nullopt;
        const std::int64_t fromEdge = std::min(y - box_.top, box_.bottom - 1 - y);
        // Rows past the corner's height, where radiusY - (fromEdge + 0.5) <= 0, told in integers.
        if (2 * fromEdge + 1 >= cornerHeight_ || radiusX_ == 0)
            return 0;
        const double dy = radiusY_ - (double(fromEdge) + 0.5);
        const double ratio = dy / radiusY_;
        const double dx = radiusX_ * std::sqrt(1 - ratio * ratio);
        const auto inset = std::max<std::int64_t>(0, std::int64_t(std::ceil(radiusX_ - dx - 0.5)));
        if (2 * inset >= width_)
            return std::nullopt;
        return inset;
    }

private:
    PixelBox box_;
    std::int64_t width_;
    std::int64_t cornerHeight_;
    double radiusX_;
    double radiusY_;
};

// A row's own inset and those of the rows a pen's width above and below it, which have none
// outside the shape.
struct RowNeighbourhood {
    std::int64_t inset;
    std::optional<std::int64_t> above;
    std::optional<std::int64_t> below;
};

// The outline is the shape's boundary, penWidth thick: a row's outline reaches in as far as the
// rows a pen's width away start, so the outline stays closed around the corners. Insets only
// grow toward the top and bottom edges, so those two rows bound all the rows between.
void PaintRow(PixelView view, std::int64_t y, PixelBox box, const RowNeighbourhood& row,
              int penWidth, Color outline, std::optional<Color> fill) {
    const std::int64_t left = box.left + row.inset;
    const std::int64_t right = box.right - 1 - row.inset;
    if (!row.above || !row.below) {
        FillSpan(view, y, left, right, outline);
        return;
    }
    const std::int64_t innerInset = std::max({row.inset + penWidth, *row.above, *row.below});
    const std::int64_t innerLeft = box.left + innerInset;
    const std::int64_t innerRight = box.right - 1 - innerInset;
    if (innerLeft > innerRight) {
        FillSpan(view, y, left, right, outline);
        return;
    }
    FillSpan(view, y, left, innerLeft - 1, outline);
    if (fill)
        FillSpan(view, y, innerLeft, innerRight, *fill);
    FillSpan(view, y, innerRight + 1, right, outline);
}

}  // namespace

PixelBox NormalisedBox(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void PaintRoundedBox(PixelView view, PixelBox box, std::int64_t cornerWidth,
                     std::int64_t cornerHeight, int penWidth, Color outline,
                     std::optional<Color> fill) {
    if (box.left == box.right)
        return;
    // The shape only depends on where a row lies within the box, so it is drawn in the view's
    // coordinates.
    box = {box.left - view.Left(), box.top - view.Top(), box.right - view.Left(),
           box.bottom - view.Top()};
    const RowInsets insets(box, cornerWidth, cornerHeight);
    const std::int64_t firstRow = std::max<std::int64_t>(box.top, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(box.bottom, view.Height()) - 1;
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        if (const std::optional<std::int64_t> inset = insets.At(y)) {
            PaintRow(view, y, box, {*inset, insets.At(y - penWidth), insets.At(y + penWidth)},
                     penWidth, outline, fill);
        }
    }
}

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#include "canvas/line_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "canvas/device_scale.h"
#include "canvas/span_fill.h"

namespace rechenstab {

namespace {

// Products of two coordinate spans need up to 66 bits.
using Wide = __int128;

struct Range {
    std::int64_t first = 0;
    std::int64_t last = -1;
};

Range Intersect(Range a, Range b) {
    return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// The offsets k for which start + direction * k lies in 0 .. size-1.
Range OffsetsOnImage(std::int64_t start, int direction, std::int64_t size) {
    if (direction > 0)
        return {-start, size - 1 - start};
    return {start - (size - 1), start};
}

Wide CeilDiv(Wide numerator, Wide denominator) {
    return numerator >= 0 ? (numerator + denominator - 1) / denominator
                          : -((-numerator) / denominator);
}

// One axis of the line: where it starts, which way it goes and how far, counted from the first
// coordinate that can reach the image.
struct Axis {
    std::int64_t start;
    int direction;
    std::int64_t length;
    std::int64_t size;
};

// The logical coordinates whose `width` device pixels may land on first .. first+deviceSize-1,
// with one to spare at either end; plotting clips the rest.
Range LogicalExtent(std::int64_t first, std::int64_t deviceSize, double scale, int width) {
    static constexpr double kFar = double(std::int64_t{1} << 40);
    const auto whole = [](double v) { return std::int64_t(std::clamp(v, -kFar, kFar)); };
    return {whole(std::floor(double(first - width) / scale)) - 1,
            whole(std::ceil(double(first + deviceSize) / scale)) + 1};
}

Axis MakeAxis(int from, int to, Range extent) {
    const std::int64_t delta = std::int64_t(to) - from;
    return {from - extent.first, delta < 0 ? -1 : 1, std::abs(delta),
            extent.last - extent.first + 1};
}

// At step t the minor axis has moved round(t * minor.length / major.length), halves rounded
// onward, which is what Bresenham's error term yields.
class Walk {
public:
    Walk(const Axis& major, const Axis& minor) : major_(major), minor_(minor) {}

    Range StepsOnImage() const {
        const Range steps{0, major_.length - 1};
        const Range alongMajor = OffsetsOnImage(major_.start, major_.direction, major_.size);
        return Intersect(
            Intersect(steps, alongMajor),
            StepsWithMinorIn(OffsetsOnImage(minor_.start, minor_.direction, minor_.size)));
    }

    template <typename Plot>
    void Run(Range steps, Plot plot) const {
        const Wide twiceMajor = Wide(2) * major_.length;
        const Wide numerator = Wide(2) * steps.first * minor_.length + major_.length;
        auto offset = std::int64_t(numerator / twiceMajor);
        auto error = std::int64_t(numerator % twiceMajor);
        for (std::int64_t t = steps.first; t <= steps.last; ++t) {
            plot(t, major_.start + major_.direction * t, minor_.start + minor_.direction * offset);
            error += 2 * minor_.length;
            if (error >= twiceMajor) {
                error -= std::int64_t(twiceMajor);
                ++offset;
            }
        }
    }

private:
    Range StepsWithMinorIn(Range offsets) const {
        if (minor_.length == 0) {
            if (offsets.first <= 0 && 0 <= offsets.last)
                return {0, major_.length - 1};
            return {};
        }
        // The minor offset floor((2 t minor + major) / (2 major)) reaches k from
        // t = ceil((2 major k - major) / (2 minor)) on.
        const Wide twiceMinor = Wide(2) * minor_.length;
        const auto firstStepAt = [&](Wide k) {
            return CeilDiv(Wide(2) * major_.length * k - major_.length, twiceMinor);
        };
        const Wide first = firstStepAt(offsets.first);
        const Wide last = firstStepAt(Wide(offsets.last) + 1) - 1;
        const Wide limit = major_.length;
        return {std::int64_t(std::clamp<Wide>(first, -1, limit)),
                std::int64_t(std::clamp<Wide>(last, -1, limit))};
    }

    Axis major_;
    Axis minor_;
};

// A line along a row or a column in device pixels: `length` pixels from `start` on in
// `direction`, and the pen's width of rows or columns from `across` on.
struct StraightLine {
    bool vertical;
    std::int64_t across;
    std::int64_t start;
    int direction;
    std::int64_t length;
};

// A straight line covers the logical pixels from its start up to its end, whichever way it runs,
// and with them every device pixel they map to.
StraightLine DeviceStraightLine(int x1, int y1, int x2, int y2, double scale) {
    const bool vertical = x1 == x2;
    const std::int64_t from = vertical ? y1 : x1;
    const std::int64_t to = vertical ? y2 : x2;
    const auto device = [scale](std::int64_t v) { return std::int64_t{ToDevicePixels(v, scale)}; };
    const std::int64_t across = device(vertical ? x1 : y1);
    if (to >= from)
        return {vertical, across, device(from), 1, device(to) - device(from)};
    return {vertical, across, device(from + 1) - 1, -1, device(from + 1) - device(to + 1)};
}

// Ticks, hairlines and outlines run straight along a row or a column; such a line is clipped
// with plain comparisons and walked with a fixed stride.
void PaintStraightLine(PixelView view, const StraightLine& line, const LinePen& pen) {
    const std::int64_t size = line.vertical ? view.Height() : view.Width();
    const std::int64_t acrossSize = line.vertical ? view.Width() : view.Height();
    const Range steps =
        Intersect({0, line.length - 1}, OffsetsOnImage(line.start, line.direction, size));
    const Range across = Intersect({line.across, line.across + pen.width - 1}, {0, acrossSize - 1});
    if (steps.first > steps.last)
        return;
    const std::uint32_t on = StoredPixel(pen.color);
    const std::uint32_t gap = pen.gapColor ? StoredPixel(*pen.gapColor) : 0;
    const std::int64_t first = line.start + line.direction * steps.first;
    const std::ptrdiff_t stride = (line.vertical ? view.Stride() : 1) * line.direction;
    const std::int64_t count = steps.last - steps.first + 1;
    for (std::int64_t fixed = across.first; fixed <= across.last; ++fixed) {
        std::uint32_t* const start =
            line.vertical ? view.Row(int(first)) + fixed : view.Row(int(fixed)) + first;
        if (!pen.dotted) {
            for (std::int64_t i = 0; i < count; ++i)
                start[i * stride] = on;
            continue;
        }
        for (std::int64_t t = steps.first; t <= steps.last; ++t) {
            std::uint32_t* at = start + (t - steps.first) * stride;
            if ((t / pen.width) % 2 == 0)
                *at = on;
            else if (pen.gapColor)
                *at = gap;
        }
    }
}

}  // namespace

void PaintLine(PixelView view, int x1, int y1, int x2, int y2, double scale, const LinePen& pen) {
    if (x1 == x2 || y1 == y2) {
        StraightLine line = DeviceStraightLine(x1, y1, x2, y2, scale);
        line.across -= line.vertical ? view.Left() : view.Top();
        line.start -= line.vertical ? view.Top() : view.Left();
        PaintStraightLine(view, line, pen);
        return;
    }
    const Range xExtent = LogicalExtent(view.Left(), view.Width(), scale, pen.width);
    const Range yExtent = LogicalExtent(view.Top(), view.Height(), scale, pen.width);
    const Axis x = MakeAxis(x1, x2, xExtent);
    const Axis y = MakeAxis(y1, y2, yExtent);
    const bool xMajor = x.length >= y.length;
    const Walk walk = xMajor ? Walk(x, y) : Walk(y, x);
    const Range steps = walk.StepsOnImage();
    if (steps.first > steps.last)
        return;
    // Each logical step is a square of the pen's width, so dots and gaps are that long too.
    walk.Run(steps, [&](std::int64_t t, std::int64_t major, std::int64_t minor) {
        const bool isGap = pen.dotted && t % 2 == 1;
        if (isGap && !pen.gapColor)
            return;
        const Color color = isGap ? *pen.gapColor : pen.color;
        const std::int64_t left =
            ToDevicePixels((xMajor ? major : minor) + xExtent.first, scale) - view.Left();
        const std::int64_t top =
            ToDevicePixels((xMajor ? minor : major) + yExtent.first, scale) - view.Top();
        for (std::int64_t row = top; row < top + pen.width; ++row)
            FillSpan(view, row, left, left + pen.width - 1, color);
    });
}

PixelBox LineBounds(int x1, int y1, int x2, int y2, double scale, int width) {
    if (x1 == x2 || y1 == y2) {
        const StraightLine line = DeviceStraightLine(x1, y1, x2, y2, scale);
        if (line.length == 0)
            return {};
        const std::int64_t first = line.direction > 0 ? line.start : line.start - line.length + 1;
        const std::int64_t end = first + line.length;
        const std::int64_t acrossEnd = line.across + width;
        if (line.vertical)
            return {line.across, first, acrossEnd, end};
        return {first, line.across, end, acrossEnd};
    }
    // Bresenham's minor axis may reach the end coordinate, so both ends count.
    const auto device = [scale](int v) { return std::int64_t{ToDevicePixels(v, scale)}; };
    return {device(std::min(x1, x2)), device(std::min(y1, y2)), device(std::max(x1, x2)) + width,
            device(std::max(y1, y2)) + width};
}

}  // namespace rechenstab

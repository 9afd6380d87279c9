#include "canvas/line_paint.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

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

// One axis of the line: where it starts, which way it goes and how far.
struct Axis {
    std::int64_t start;
    int direction;
    std::int64_t length;
    std::int64_t size;
};

Axis MakeAxis(int from, int to, int size) {
    const std::int64_t delta = std::int64_t(to) - from;
    return {from, delta < 0 ? -1 : 1, std::abs(delta), size};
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

// Ticks, hairlines and outlines run straight along a row or a column; such a line is clipped
// with plain comparisons and walked with a fixed stride.
void PaintStraightLine(Image& image, int x1, int y1, int x2, int y2, const LinePen& pen) {
    const bool vertical = x1 == x2;
    const std::int64_t fixed = vertical ? x1 : y1;
    if (fixed < 0 || fixed >= (vertical ? image.Width() : image.Height()))
        return;
    const std::int64_t from = vertical ? y1 : x1;
    const std::int64_t to = vertical ? y2 : x2;
    const std::int64_t size = vertical ? image.Height() : image.Width();
    const int direction = to < from ? -1 : 1;
    const Range steps =
        Intersect({0, std::abs(to - from) - 1}, OffsetsOnImage(from, direction, size));
    if (steps.first > steps.last)
        return;
    const std::uint32_t on = StoredPixel(pen.color);
    const std::uint32_t gap = pen.gapColor ? StoredPixel(*pen.gapColor) : 0;
    const std::int64_t first = from + direction * steps.first;
    std::uint32_t* const start =
        vertical ? image.Row(int(first)) + fixed : image.Row(int(fixed)) + first;
    const std::ptrdiff_t stride = (vertical ? image.Width() : 1) * direction;
    const std::int64_t count = steps.last - steps.first + 1;
    if (!pen.dotted) {
        for (std::int64_t i = 0; i < count; ++i)
            start[i * stride] = on;
        return;
    }
    for (std::int64_t t = steps.first; t <= steps.last; ++t) {
        std::uint32_t* at = start + (t - steps.first) * stride;
        if (t % 2 == 0)
            *at = on;
        else if (pen.gapColor)
            *at = gap;
    }
}

}  // namespace

void PaintLine(Image& image, int x1, int y1, int x2, int y2, const LinePen& pen) {
    if (x1 == x2 || y1 == y2) {
        PaintStraightLine(image, x1, y1, x2, y2, pen);
        return;
    }
    const Axis x = MakeAxis(x1, x2, image.Width());
    const Axis y = MakeAxis(y1, y2, image.Height());
    const bool xMajor = x.length >= y.length;
    const Walk walk = xMajor ? Walk(x, y) : Walk(y, x);
    const Range steps = walk.StepsOnImage();
    if (steps.first > steps.last)
        return;
    const std::uint32_t on = StoredPixel(pen.color);
    const std::uint32_t gap = pen.gapColor ? StoredPixel(*pen.gapColor) : 0;
    walk.Run(steps, [&](std::int64_t t, std::int64_t major, std::int64_t minor) {
        const bool isGap = pen.dotted && t % 2 == 1;
        if (isGap && !pen.gapColor)
            return;
        const std::int64_t px = xMajor ? major : minor;
        const std::int64_t py = xMajor ? minor : major;
        image.Row(int(py))[px] = isGap ? gap : on;
    });
}

}  // namespace rechenstab

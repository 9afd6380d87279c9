#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "canvas/color.h"
#include "canvas/image.h"

namespace rechenstab {

inline std::uint32_t StoredPixel(Color color) {
    return 0xFF000000u | (color & 0xFFFFFFu);
}

// Sets `count` pixels from `at` on, with the widest stores the processor has: the rule's bodies
// are most of the pixels a paint writes.
void FillManyPixels(std::uint32_t* at, std::size_t count, std::uint32_t value);

// The same, without a call for the few pixels of an outline or a tick.
inline void FillPixels(std::uint32_t* at, std::size_t count, std::uint32_t value) {
    if (count > 8) {
        FillManyPixels(at, count, value);
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        at[i] = value;
}

struct ColumnSpan {
    int from;
    int to;
};

// The columns of x1 .. x2 in row y that lie on the image; none when no pixel does.
inline std::optional<ColumnSpan> SpanOnImage(const Image& image, std::int64_t y, std::int64_t x1,
                                             std::int64_t x2) {
    if (y < 0 || y >= image.Height())
        return std::nullopt;
    const std::int64_t from = std::max<std::int64_t>(x1, 0);
    const std::int64_t to = std::min<std::int64_t>(x2, image.Width() - 1);
    if (from > to)
        return std::nullopt;
    return ColumnSpan{int(from), int(to)};
}

// Paints columns x1 .. x2 of row y, whatever part of them lies on the image.
inline void FillSpan(Image& image, std::int64_t y, std::int64_t x1, std::int64_t x2, Color color) {
    const auto span = SpanOnImage(image, y, x1, x2);
    if (!span)
        return;
    std::uint32_t* row = image.RowToFill(int(y), span->from, span->to);
    FillPixels(row + span->from, std::size_t(span->to - span->from + 1), StoredPixel(color));
}

}  // namespace rechenstab

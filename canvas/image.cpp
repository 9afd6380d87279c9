#include "canvas/image.h"

#include <algorithm>

#include "canvas/span_fill.h"

namespace rechenstab {

Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t(width_) *
                                                             std::size_t(height_))),
      held_(std::size_t(height_), Held{0, -1}) {}

void Image::Hold(int y, int from, int to, Whiten whiten) const {
    std::uint32_t* row = RowStart(y);
    const auto paintWhite = [row](int first, int last) {
        if (first <= last)
            FillPixels(row + first, std::size_t(last - first + 1), StoredPixel(kWhite));
    };
    const bool whitenFromTo = whiten == Whiten::FromTo;
    Held& held = held_[std::size_t(y)];
    if (held.first > held.last) {
        if (whitenFromTo)
            paintWhite(from, to);
        held = {from, to};
        return;
    }
    if (from < held.first) {
        const int spanEnd = std::min(to, held.first - 1);
        if (whitenFromTo)
            paintWhite(from, spanEnd);
        paintWhite(spanEnd + 1, held.first - 1);
        held.first = from;
    }
    if (to > held.last) {
        const int spanStart = std::max(from, held.last + 1);
        paintWhite(held.last + 1, spanStart - 1);
        if (whitenFromTo)
            paintWhite(spanStart, to);
        held.last = to;
    }
}

std::uint32_t* Image::RowToFill(int y, int from, int to) {
    Hold(y, from, to, Whiten::OnlyGaps);
    return RowStart(y);
}

const std::uint32_t* Image::Bits() const {
    for (int y = 0; y < height_; ++y)
        WholeRow(y);
    return pixels_.get();
}

std::optional<Color> Image::Pixel(int x, int y) const {
    if (!Contains(x, y))
        return std::nullopt;
    return Row(y)[x] & 0xFFFFFFu;
}

}  // namespace rechenstab

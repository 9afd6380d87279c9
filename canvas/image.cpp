#include "canvas/image.h"

#include <algorithm>
#include <bit>

#include "canvas/span_fill.h"

namespace rechenstab {

Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t(width_) *
                                                              std::size_t(height_))),
      held_(std::size_t(height_), Held{0, -1}),
      partRows_((std::size_t(height_) + 63) / 64) {
    if (width_ == 0)
        return;
    for (int y = 0; y < height_; ++y)
        partRows_[std::size_t(y) >> 6] |= std::uint64_t{1} << (y & 63);
}

void Image::Hold(int y, int from, int to, Whiten whiten) const {
    std::uint32_t* row = RowStart(y);
    const auto paintWhite = [row](int first, int last) {
        if (first <= last)
            FillPixels(row + first, std::size_t(last - first + 1), StoredPixel(kWhite));
    };
    const bool whitenFromTo = whiten == Whiten::FromTo;
    Held& held = held_[std::size_t(y)];
    if (HoldsNothing(y)) {
        if (whitenFromTo)
            paintWhite(from, to);
        held = {from, to};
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
    if (held.first == 0 && held.last == width_ - 1)
        MarkWhole(y);
}

std::uint32_t* Image::Rows(int first, int last) {
    for (int word = first >> 6; word <= last >> 6; ++word) {
        const int wordFirst = std::max(first - word * 64, 0);
        const int wordLast = std::min(last - word * 64, 63);
        const std::uint64_t range =
            (~std::uint64_t{0} >> (63 - wordLast)) & (~std::uint64_t{0} << wordFirst);
        for (std::uint64_t part = partRows_[std::size_t(word)] & range; part != 0; part &= part - 1)
            WholeRow(word * 64 + std::countr_zero(part));
    }
    return RowStart(first);
}

const std::uint32_t* Image::Bits() const {
    for (int y = 0; y < height_;) {
        if (!HoldsNothing(y)) {
            WholeRow(y++);
            continue;
        }
        // Rows that hold nothing are whitened in one go.
        const int first = y;
        for (; y < height_ && HoldsNothing(y); ++y) {
            held_[std::size_t(y)] = {0, width_ - 1};
            MarkWhole(y);
        }
        FillPixels(RowStart(first), std::size_t(y - first) * std::size_t(width_),
                   StoredPixel(kWhite));
    }
    return pixels_.get();
}

std::optional<Color> Image::Pixel(int x, int y) const {
    if (!Contains(x, y))
        return std::nullopt;
    return Row(y)[x] & 0xFFFFFFu;
}

}  // namespace rechenstab

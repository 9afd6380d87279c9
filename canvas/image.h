#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/color.h"

namespace rechenstab {

// A 32-bit image, white when made. Pixels are 0xFFRRGGBB, rows top to bottom, no padding,
// which is the layout of QImage::Format_RGB32. Negative sizes count as 0.
//
// The white is written lazily: each row knows the columns it holds, and the rest of it is
// written white only when the row is read or painted outside them. A rule's bodies cover most
// of every row at once, and whitening the rows first would cost as much again as painting them.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    std::uint32_t* Row(int y) { return WholeRow(y); }
    const std::uint32_t* Row(int y) const { return WholeRow(y); }
    // Rows first .. last (first <= last), one after the other.
    std::uint32_t* Rows(int first, int last);

    // Row y for a caller that sets columns from .. to (inside the image) itself before it reads
    // or paints anything else of the row: they are not whitened first.
    std::uint32_t* RowToFill(int y, int from, int to) {
        const Held held = held_[std::size_t(y)];
        if (from < held.first || to > held.last)
            Hold(y, from, to, Whiten::OnlyGaps);
        return RowStart(y);
    }

    // All rows, one after the other.
    const std::uint32_t* Bits() const;

    // The colour at (x, y); none outside the image.
    std::optional<Color> Pixel(int x, int y) const;

private:
    // Columns first .. last of a row hold its pixels; first > last while it holds none.
    struct Held {
        int first;
        int last;
    };

    std::uint32_t* RowStart(int y) const {
        return pixels_.get() + std::size_t(y) * std::size_t(width_);
    }
    bool HoldsNothing(int y) const {
        return held_[std::size_t(y)].first > held_[std::size_t(y)].last;
    }
    bool IsWhole(int y) const { return !((partRows_[std::size_t(y) >> 6] >> (y & 63)) & 1); }
    void MarkWhole(int y) const {
        partRows_[std::size_t(y) >> 6] &= ~(std::uint64_t{1} << (y & 63));
    }
    std::uint32_t* WholeRow(int y) const {
        if (!IsWhole(y))
            Hold(y, 0, width_ - 1, Whiten::FromTo);
        return RowStart(y);
    }
    enum class Whiten { FromTo, OnlyGaps };
    // Widens the columns row y holds to take in from .. to, whitening those it gains; from .. to
    // themselves only when asked to.
    void Hold(int y, int from, int to, Whiten whiten) const;

    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<std::uint32_t[]> pixels_;
    mutable std::vector<Held> held_;
    // One bit per row, set while the row holds less than all its columns: lines down a column
    // ask for many rows at a time, and most are whole by then.
    mutable std::vector<std::uint64_t> partRows_;
};

}  // namespace rechenstab

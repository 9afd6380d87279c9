// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "canvas/color.h"

namespace rechenstab {

// The most pixels an image holds, 16384 x 16384 (a gigabyte): a larger one is refused rather
// than left to fail somewhere in the allocator.
constexpr std::size_t kMaxImagePixels = std::size_t{1} << 28;

// A 32-bit image, white when made. Pixels are 0xFFRRGGBB, rows top to bottom, no padding,
// which is the layout of QImage::Format_RGB32. Negative sizes count as 0; a size of more than
// kMaxImagePixels, or one the memory cannot hold, leaves the image empty (0 x 0).
class Image {
public:
    Image() = default;
    Image(int width, int height);
    // A frame is megabytes: it is moved or reused, never copied by accident.
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    Image(Image&&) = default;
    Image& operator=(Image&&) = default;

    // White again at the given size; the pixels stay where they are while they fit, so a
    // program that repaints its frame allocates only when the frame grows, and are given back
    // when they need less than half the room held. False, and the image empty, when the size
    // is refused or the memory cannot hold it.
    bool Reset(int width, int height);

    // The pixels the image holds room for, its own or left from a larger size.
    std::size_t Capacity() const { return pixels_.capacity(); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The rows below follow on without a gap, so a column is walked with a stride of Width().
    std::uint32_t* Row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const std::uint32_t* Row(int y) const {
        return pixels_.data() + std::size_t(y) * std::size_t(width_);
    }

    // All rows, one after the other.
    const std::uint32_t* Bits() const { return pixels_.data(); }

    // The colour at (x, y); none outside the image.
    std::optional<Color> Pixel(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace rechenstab

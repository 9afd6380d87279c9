// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "canvas/image.h"

namespace rechenstab {

// Columns left .. right-1 and rows top .. bottom-1 of device pixels.
struct PixelBox {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    bool Empty() const { return left >= right || top >= bottom; }
    bool Contains(std::int64_t x, std::int64_t y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

inline PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The smallest box holding both; an empty box adds nothing.
inline PixelBox Union(const PixelBox& a, const PixelBox& b) {
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// A device pixel of a whole picture.
struct DevicePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// The pixels of an image that stand for part of a picture: painters take the picture's device
// coordinates, and a view tells them where its pixels lie among those. Its own coordinates run
// from (0, 0) at the picture's (Left(), Top()), and its rows are the image's, so it may be
// narrower than the image.
class PixelView {
public:
    // The whole image is the whole picture.
    explicit PixelView(Image& image)
        : PixelView(image, {0, 0}, {0, 0, image.Width(), image.Height()}) {}
    // The image's top-left pixel is the picture's `origin`; what lies outside `picture` is left
    // alone.
    PixelView(Image& image, DevicePoint origin, const PixelBox& picture) {
        const PixelBox placed{origin.x, origin.y, origin.x + image.Width(),
                              origin.y + image.Height()};
        const PixelBox box = Intersection(placed, picture);
        if (box.Empty())
            return;
        left_ = box.left;
        top_ = box.top;
        width_ = int(box.right - box.left);
        height_ = int(box.bottom - box.top);
        stride_ = std::size_t(image.Width());
        first_ = image.Row(int(box.top - origin.y)) + (box.left - origin.x);
    }

    std::int64_t Left() const { return left_; }
    std::int64_t Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The picture's pixels the view holds.
    PixelBox Box() const { return {left_, top_, left_ + width_, top_ + height_}; }
    bool Contains(std::int64_t x, std::int64_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }
    // Row y of the view, 0 .. Height()-1, indexed 0 .. Width()-1.
    std::uint32_t* Row(int y) const { return first_ + std::size_t(y) * stride_; }
    // From a pixel to the one below it.
    std::ptrdiff_t Stride() const { return std::ptrdiff_t(stride_); }

private:
    std::uint32_t* first_ = nullptr;
    std::size_t stride_ = 0;
    std::int64_t left_ = 0;
    std::int64_t top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace rechenstab

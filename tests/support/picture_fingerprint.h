// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "canvas/canvas.h"
#include "canvas/image.h"

namespace rechenstab {

// A 64-bit FNV-1a digest of what a scene draws: every text call (cell position, font size,
// whether its background is filled, the text) in order, then every pixel. Texts are noted, not
// rendered, so that the digest holds on any machine's copy of the font: glyphs are the font
// library's, their places are the rule's.
class FingerprintCanvas : public Canvas {
public:
    using Canvas::Canvas;

    void TextOut(int x, int y, std::string_view text) override {
        Add(std::uint32_t(x));
        Add(std::uint32_t(y));
        Add(std::uint32_t(FontPixelSize()));
        AddByte(BrushStyleNow() == BrushStyle::Clear ? 1 : 0);
        for (const char c : text)
            AddByte(std::uint8_t(c));
        AddByte(0);
    }

    // The digest so far, followed by the pixels of `image`.
    std::uint64_t Digest(const Image& image) {
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                Add(image.Row(y)[x]);
        return hash_;
    }

private:
    void AddByte(std::uint8_t byte) {
        hash_ ^= byte;
        hash_ *= 1099511628211ull;
    }
    void Add(std::uint32_t word) {
        for (int b = 0; b < 4; ++b)
            AddByte(std::uint8_t(word >> (8 * b)));
    }

    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace rechenstab

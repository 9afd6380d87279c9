// SPDX-License-Identifier: MIT
#include "web/rgba_bytes.h"

#include <cstddef>
#include <cstring>

namespace rechenstab {

// wasm is little-endian: bytes R, G, B, A read as one word are 0xAABBGGRR, so a pixel
// 0xAARRGGBB only swaps its red and blue bytes; a word at a time, the compiler vectorises it.
void CopyAsRgba(const Image& picture, std::vector<std::uint8_t>& bytes) {
    const std::size_t count = std::size_t(picture.Width()) * std::size_t(picture.Height());
    bytes.resize(4 * count);
    const std::uint32_t* pixels = picture.Bits();
    std::uint8_t* out = bytes.data();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = pixels[i];
        const std::uint32_t rgba =
            (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
        std::memcpy(out + 4 * i, &rgba, sizeof rgba);
    }
}

}  // namespace rechenstab

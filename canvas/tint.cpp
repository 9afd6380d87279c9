// SPDX-License-Identifier: MIT
#include "canvas/tint.h"

#include <initializer_list>

namespace rechenstab {

// Blends a colour into a run of pixels channel by channel, leaving those without coverage wholly
// untouched, top byte included.
void TintPixels(std::uint32_t* pixels, const std::uint8_t* coverage, std::size_t count,
                Color color) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t cover = coverage[i];
        if (cover == 0)
            continue;
        std::uint32_t tinted = 0xFF000000u;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t below = (pixels[i] >> shift) & 0xFFu;
            const std::uint32_t over = (color >> shift) & 0xFFu;
            // 200 under 50 at coverage 128 gives (25400 + 6400 + 127) / 255 = 125.
            tinted |= ((below * (255 - cover) + over * cover + 127) / 255) << shift;
        }
        pixels[i] = tinted;
    }
}

}  // namespace rechenstab

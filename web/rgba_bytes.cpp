#include "web/rgba_bytes.h"

#include <cstddef>

namespace rechenstab {

void CopyAsRgba(const Image& picture, std::vector<std::uint8_t>& bytes) {
    const std::size_t count = std::size_t(picture.Width()) * std::size_t(picture.Height());
    bytes.resize(4 * count);
    const std::uint32_t* pixels = picture.Bits();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = pixels[i];
        bytes[4 * i] = std::uint8_t(pixel >> 16);
        bytes[4 * i + 1] = std::uint8_t(pixel >> 8);
        bytes[4 * i + 2] = std::uint8_t(pixel);
        bytes[4 * i + 3] = std::uint8_t(pixel >> 24);
    }
}

}  // namespace rechenstab

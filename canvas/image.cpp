#include "canvas/image.h"

#include <algorithm>

namespace rechenstab {

Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), 0xFF000000u | kWhite) {}

std::optional<Color> Image::Pixel(int x, int y) const {
    if (!Contains(x, y))
        return std::nullopt;
    return Row(y)[x] & 0xFFFFFFu;
}

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "canvas/image.h"

namespace rechenstab {

// The picture as bytes R, G, B, A per pixel, rows top to bottom: the layout of a browser's
// ImageData. `bytes` is reused, so that repainting allocates only when the picture grows.
void CopyAsRgba(const Image& picture, std::vector<std::uint8_t>& bytes);

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#pragma once

#include "canvas/color.h"
#include "canvas/image.h"

namespace rechenstab {

// Paints with `fill` every pixel reachable from (x, y) through horizontal and vertical
// neighbours that are not `border`. Works with an explicit stack of row runs, so any image size
// is safe.
void BorderFill(Image& image, int x, int y, Color border, Color fill);

}  // namespace rechenstab

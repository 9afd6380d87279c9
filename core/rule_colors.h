// SPDX-License-Identifier: MIT
#pragma once

#include "canvas/color.h"

namespace rechenstab {

constexpr Color SlideColor = 0xFFFFC0;
constexpr Color StatorColor = 0xC0FFFF;
// The mouse finds the cursor by this exact colour, so nothing else on the rule may use it.
constexpr Color CursorColor = 0xFFFF40;
constexpr Color CursorLineColor = 0x0000FF;
constexpr Color TickColor = 0x800000;
constexpr Color OutlineColor = 0x808080;

}  // namespace rechenstab

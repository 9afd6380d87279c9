// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "canvas/canvas.h"
#include "core/drag.h"

namespace rechenstab {

// The scene routine of the four-scale rule: the cursor body, the bands CF, DF, C, D and the
// hairline, onto `canvas`, whose image has the size of the paint box.
void PaintFoldedRuleScene(Canvas& canvas, const DragState& drag);

// How far CF and DF stand right of C and D: log10(pi) of a scale length, so that their index
// stands over pi.
int FoldShiftFor(std::int64_t scaleLength);

}  // namespace rechenstab

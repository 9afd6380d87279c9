// SPDX-License-Identifier: MIT
#pragma once

#include "canvas/canvas.h"
#include "core/drag.h"

namespace rechenstab {

// The scene routine of the four-scale rule: the cursor body, the bands CF, DF, C, D and the
// hairline, onto `canvas`, whose image has the size of the paint box.
void PaintFoldedRuleScene(Canvas& canvas, const DragState& drag);

}  // namespace rechenstab

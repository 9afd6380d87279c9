// SPDX-License-Identifier: MIT
#pragma once

#include "canvas/canvas.h"
#include "core/drag.h"
#include "core/scale_mode.h"
#include "sliderule/readings_grid.h"

namespace rechenstab {

// The scene routine: draws both rule copies and the cursor onto `canvas`, whose image has the
// size of the paint box, and refreshes the readings.
void PaintSlideRuleScene(Canvas& canvas, const DragState& drag, ScaleMode mode,
                         ReadingsGrid& readings);

}  // namespace rechenstab

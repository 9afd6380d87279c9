#pragma once

#include "canvas/canvas.h"
#include "core/drag.h"
#include "sliderule/readings_grid.h"

namespace rechenstab {

// RG1's ItemIndex: 1 is logarithmic, every other value linear.
constexpr int kLogarithmicItem = 1;

// The scene routine: draws both rule copies and the cursor onto `canvas`, whose image has the
// size of the paint box, and refreshes the readings.
void PaintSlideRuleScene(Canvas& canvas, const DragState& drag, int scaleItemIndex,
                         ReadingsGrid& readings);

// FormActivate's header step of the readings table.
void WriteReadingsHeaders(ReadingsGrid& readings);

}  // namespace rechenstab

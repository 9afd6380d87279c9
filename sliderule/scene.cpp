// SPDX-License-Identifier: MIT
#include "sliderule/scene.h"

#include "core/rule_metrics.h"
#include "core/rule_scene.h"
#include "sliderule/description.h"
#include "sliderule/readings.h"

namespace rechenstab {

// Hands the same drag state and mode to the painting and the readings, and takes the readings' box
// from the canvas size, so table and picture describe one setting.
void PaintSlideRuleScene(Canvas& canvas, const DragState& drag, ScaleMode mode,
                         ReadingsGrid& readings) {
    WriteRowLabels(readings, mode);
    PaintRuleScene(canvas, SlideRuleDescription(), drag, mode);
    WriteReadings(readings, mode, drag,
                  SlideRuleDescription().Box(canvas.Width(), canvas.Height()));
}

}  // namespace rechenstab

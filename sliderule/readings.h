// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "core/drag.h"
#include "core/rule_metrics.h"
#include "core/scale_mode.h"
#include "sliderule/readings_grid.h"

namespace rechenstab {

// The activation's header texts of the readings table.
void WriteReadingsHeaders(ReadingsGrid& readings);

// The labels of the two index rows, which name the index after the scale kind.
void WriteRowLabels(ReadingsGrid& readings, ScaleMode mode);

// What each scale shows at the other's index and under the hairline, then the task line that
// states the calculation the setting performs; a scale length is one decade or ten units.
void WriteReadings(ReadingsGrid& readings, ScaleMode mode, const DragState& drag,
                   const RuleMetrics& box);

}  // namespace rechenstab

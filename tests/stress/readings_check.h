// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/drag.h"
#include "core/scale_mode.h"
#include "sliderule/readings_grid.h"

namespace rechenstab {

// The first reading that shows what it should not, or nothing, for readings written by a paint
// of `drag` on a box `boxWidth` pixels wide. Every reading is a number or the sign for none.
// A rule too narrow for a scale shows none at all; a wider one shows a number everywhere but
// where a logarithmic reading's power of ten leaves a double's range. The task line states a
// calculation of numbers, or shows the sign for none when a reading has none.
std::string CheckReadings(const ReadingsGrid& grid, const std::string& taskLine, ScaleMode mode,
                          const DragState& drag, int boxWidth);

}  // namespace rechenstab

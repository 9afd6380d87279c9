#pragma once

#include "core/scale_band.h"
#include "sliderule/readings_grid.h"

namespace rechenstab {

// The labels of the two index rows, which name the index after the scale kind.
void WriteRowLabels(ReadingsGrid& readings, ScaleMode mode);

}  // namespace rechenstab

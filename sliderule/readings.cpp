#include "sliderule/readings.h"

#include "sliderule/scene.h"

namespace rechenstab {

void WriteReadingsHeaders(ReadingsGrid& readings) {
    readings.SetCell(1, 0, "obere Skale");
    readings.SetCell(2, 0, "untere Skale");
    readings.SetCell(0, 3, "Läufer");
}

void WriteRowLabels(ReadingsGrid& readings, ScaleMode mode) {
    const bool log = mode == ScaleMode::Logarithmic;
    readings.SetCell(0, 1, log ? "obere Einheit" : "obere Null");
    readings.SetCell(0, 2, log ? "untere Einheit" : "untere Null");
}

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#include "core/print_size.h"

#include <cmath>

namespace rechenstab {
namespace {

// Converts a paper width and resolution into a drawing scale and pen floor.
constexpr double kMillimetresPerInch = 25.4;
constexpr double kLeastPenMm = 0.2;

}  // namespace

PrintSize PrintSizeFor(int logicalWidth, double millimetres, int dpi) {
    const double devicePixels = std::rint(millimetres / kMillimetresPerInch * double(dpi));
    // Rounded up: 0.2 mm at 300 dpi is 2.36 pixels, so 3.
    return {devicePixels / double(logicalWidth),
            int(std::ceil(kLeastPenMm / kMillimetresPerInch * double(dpi)))};
}

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "canvas/device_scale.h"
#include "core/print_size.h"

namespace rechenstab {
namespace {

TEST(PrintSize, WholeDevicePixelsAtTheWidthAndPensOfAFifthOfAMillimetre) {
    struct Case {
        int logicalWidth;
        double millimetres;
        int dpi;
        int devicePixels;
        int leastPen;
    };
    const std::vector<Case> cases = {
        // 180 mm at 300 dpi are 2125,98 pixels; 0,2 mm 2,36 pixels.
        {1164, 180, 300, 2126, 3},
        {911, 180, 300, 2126, 3},
        {1164, 180, 600, 4252, 5},
        // 0,2 mm at 96 dpi are 0,76 of a pixel: one-pixel pens.
        {600, 50.8, 96, 192, 1},
        {600, 254, 150, 1500, 2},
    };
    for (const Case& c : cases) {
        const PrintSize print = PrintSizeFor(c.logicalWidth, c.millimetres, c.dpi);
        EXPECT_EQ(c.devicePixels, ToDevicePixels(c.logicalWidth, print.Scale))
            << c.logicalWidth << " at " << c.millimetres << " mm, " << c.dpi << " dpi";
        EXPECT_EQ(c.leastPen, print.LeastPenPixels) << c.dpi << " dpi";
    }
}

}  // namespace
}  // namespace rechenstab

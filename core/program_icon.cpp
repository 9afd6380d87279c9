// SPDX-License-Identifier: MIT
#include "core/program_icon.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "canvas/smooth_polygon.h"

namespace rechenstab {

ArgbImage ProgramIcon(int size) {
    const double unit = size / 64.0;
    // A little below the middle, so that the points' tips and the two lower ones balance.
    const PointF centre{size / 2.0, size / 2.0 + 2 * unit};
    std::vector<PointF> star;
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0 ? 31.0 : 13.0) * unit;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        star.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    ArgbImage icon(size, size);
    PaintSmoothPolygon(icon, star, {Rgb(0xFF, 0x8C, 0x00), Rgb(0xB3, 0x4D, 0x00), 2 * unit});
    return icon;
}

}  // namespace rechenstab

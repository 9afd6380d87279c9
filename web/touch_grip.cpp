// SPDX-License-Identifier: MIT
#include "web/touch_grip.h"

#include <algorithm>

#include "core/rule_colors.h"

namespace rechenstab {

// Scans the square around the press row by row, keeping the cursor-coloured point with the
// smallest squared distance.
GripPoint TouchGrip(const RuleModel& model, int x, int y, int radius) {
    const auto isCursor = [&model](int px, int py) {
        const auto color = model.ShownColor(px, py);
        return color && *color == CursorColor;
    };
    GripPoint nearest{x, y};
    if (isCursor(x, y))
        return nearest;
    // Bounded, so that no radius makes the search long.
    radius = std::clamp(radius, 0, 64);
    // One above the squared radius, so the rim counts and the corners do not: for radius 2, (2, 0)
    // at 4 beats 5, (2, 1) at 5 fails.
    std::int64_t best = std::int64_t(radius) * radius + 1;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const std::int64_t px = std::int64_t(x) + dx;
            const std::int64_t py = std::int64_t(y) + dy;
            const std::int64_t distance = std::int64_t(dx) * dx + std::int64_t(dy) * dy;
            // On equal distances the first point found stays, the upper one, then the left. The
            // bounds come before the casts to int.
            if (distance >= best || px < 0 || py < 0 || px >= model.Width() ||
                py >= model.Height() || !isCursor(int(px), int(py)))
                continue;
            best = distance;
            nearest = {int(px), int(py)};
        }
    }
    return nearest;
}

}  // namespace rechenstab

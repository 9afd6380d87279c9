// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/rule_colors.h"
#include "tests/stress/stress_random.h"

namespace rechenstab {

struct Point {
    int x;
    int y;
};

// A random point on the cursor's colour in a random one of the top 40 rows, where the cursor's
// frame lies, of a picture `columns` x `rows` whose colour at (x, y) `colorAt` tells; none when
// that row shows no cursor.
template <class ColorAt>
std::optional<Point> PointOnCursor(Random& random, int columns, int rows, ColorAt colorAt) {
    rows = std::min(rows, 40);
    if (rows <= 0 || columns <= 0)
        return std::nullopt;
    const int y = random.Int(0, rows - 1);
    std::vector<int> hits;
    for (int x = 0; x < columns; ++x) {
        if (colorAt(x, y) == CursorColor)
            hits.push_back(x);
    }
    if (hits.empty())
        return std::nullopt;
    return Point{hits[std::size_t(random.Int(0, int(hits.size()) - 1))], y};
}

}  // namespace rechenstab

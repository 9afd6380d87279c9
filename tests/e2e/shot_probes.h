// SPDX-License-Identifier: MIT
#pragma once

// Where things are on a screenshot, found by colour, so that the tests can say where an edge
// moved to instead of comparing whole pictures.

#include <functional>
#include <optional>
#include <string>

#include "canvas/color.h"
#include "canvas/image.h"

namespace rechenstab::e2e {

using ColorTest = std::function<bool(Color)>;

inline ColorTest Is(Color c) {
    return [c](Color shown) { return shown == c; };
}
inline ColorTest IsNot(Color c) {
    return [c](Color shown) { return shown != c; };
}

// The first column from `from` up to `to` (exclusive) on `row` whose colour passes `test`.
inline std::optional<int> FirstColumn(const Image& shot, int row, int from, int to,
                                      const ColorTest& test) {
    for (int x = from; x < to; ++x) {
        const auto c = shot.Pixel(x, row);
        if (c && test(*c))
            return x;
    }
    return std::nullopt;
}

// The first row from `from` down to `to` (exclusive) in `column` whose colour passes `test`.
inline std::optional<int> FirstRow(const Image& shot, int column, int from, int to,
                                   const ColorTest& test) {
    for (int y = from; y < to; ++y) {
        const auto c = shot.Pixel(column, y);
        if (c && test(*c))
            return y;
    }
    return std::nullopt;
}

inline std::string Describe(const std::optional<int>& at) {
    return at ? std::to_string(*at) : std::string("none");
}

}  // namespace rechenstab::e2e

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>

#include "canvas/image.h"

namespace rechenstab {

// Rows first..last of one column expected in one colour.
struct ColumnRun {
    int first;
    int last;
    Color color;
};

// The first row of a run that differs, described for the failure message; empty when all match.
inline std::string CheckColumn(const Image& image, int x, std::initializer_list<ColumnRun> runs) {
    for (const ColumnRun& run : runs) {
        for (int y = run.first; y <= run.last; ++y) {
            const auto shown = image.Pixel(x, y);
            if (shown != run.color) {
                char text[120];
                std::snprintf(text, sizeof text, "(%d, %d) is %06X, expected %06X", x, y,
                              shown ? *shown : 0xFFFFFFFFu, run.color);
                return text;
            }
        }
    }
    return {};
}

}  // namespace rechenstab

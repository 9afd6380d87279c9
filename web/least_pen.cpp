// SPDX-License-Identifier: MIT
#include "web/least_pen.h"

#include <cstdint>

#include "canvas/device_scale.h"
#include "core/rule_colors.h"

namespace rechenstab {
namespace {

std::int64_t CursorPixels(const Image& picture) {
    const std::uint32_t cursor = 0xFF000000u | CursorColor;
    std::int64_t count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint32_t* row = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x)
            count += row[x] == cursor;
    }
    return count;
}

}  // namespace

int SetLeastPenKeepingCursor(RuleModel& model, int widest) {
    model.SetLeastPenPixels(1);
    model.PB1Paint();
    if (widest <= PenPixels(model.DeviceScale()))
        return 1;
    // An unfilled cursor keeps only its thin parts: a fraction of its colour, not most of it.
    const std::int64_t filled = CursorPixels(model.Shown());
    for (int pen = widest; pen > 1; --pen) {
        model.SetLeastPenPixels(pen);
        model.PB1Paint();
        if (2 * CursorPixels(model.Shown()) >= filled)
            return pen;
    }
    model.SetLeastPenPixels(1);
    model.PB1Paint();
    return 1;
}

}  // namespace rechenstab

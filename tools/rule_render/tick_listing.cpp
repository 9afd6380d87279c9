// SPDX-License-Identifier: MIT
#include "tools/rule_render/tick_listing.h"

#include <cstdio>

#include "canvas/canvas.h"
#include "canvas/image.h"
#include "core/rule_scene.h"
#include "core/scale_band.h"

namespace rechenstab {

// Paints the model's rule scene on a canvas over an empty image and gathers a line from each tick
// the painter reports, so the listing comes from the drawing code itself.
std::string TickListing(const RuleModel& model, bool slideTurned) {
    std::string listing;
    const TickListener tell = [&](const DrawnTick& tick) {
        char numbers[96];
        // %.10g drops trailing zeros, so 2.50 is listed as 2.5; the casts give %lld the type it
        // expects.
        std::snprintf(numbers, sizeof numbers, " %.10g %d %lld %lld", tick.Value, tick.X,
                      static_cast<long long>(tick.Top), static_cast<long long>(tick.Bottom));
        listing.append(tick.Scale).append(numbers);
        if (!tick.Text.empty())
            listing.append(" ").append(tick.Text);
        listing += '\n';
    };
    // Drawing onto no pixels clips everything away; only the ticks' places are wanted.
    Image none;
    Canvas canvas(none, model.Width(), model.Height(), model.DeviceScale(), model.PixelsPerInch());
    PaintRuleScene(canvas, model.Rule(), model.Drag(), model.Mode(), slideTurned, &tell);
    return listing;
}

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/rule_description.h"
#include "core/rule_metrics.h"

namespace rechenstab {

// The top row on `box` of the `nth` band (from 0, in painting order) of `rule` that carries
// the scale named `scale` ("C", "DF").
inline std::int64_t BandTop(const RuleDescription& rule, std::string_view scale,
                            const RuleMetrics& box, int nth = 0) {
    for (const BandDescription& band : rule.Bands)
        if (band.ScaleIn(ScaleMode::Logarithmic).Name() == scale && nth-- == 0)
            return band.Top.On(box);
    throw std::out_of_range("no band " + std::string(scale));
}

}  // namespace rechenstab

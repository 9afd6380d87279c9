// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/drag.h"
#include "core/rule_description.h"
#include "core/rule_metrics.h"

namespace rechenstab {

// One scale's value under the hairline; none where the hairline is not over the scale.
struct HairlineReading {
    std::string_view Scale;
    RulePart Part;
    std::optional<double> Value;
    // The places a reading of this scale is written to at its value.
    int Decimals = 2;
};

// Every scale the rule shows, top to bottom (the slide's back instead of its front where
// `slideTurned`), with what it reads under the hairline.
std::vector<HairlineReading> ReadHairline(const RuleDescription& rule, const DragState& drag,
                                          const RuleMetrics& box, bool slideTurned);

// A reading as the panel shows it: to two decimals, or to the finest graduation's place where
// that is finer (LL1's "1,0305"), trailing zeros dropped ("2", "1,05"); an angle in degrees
// ("30,5°"); or "außerhalb".
std::string ReadingText(const HairlineReading& reading);

// The readings as a screen reader says them, the stator's first: D, the upper stator from the
// slide outwards, the lower stator down from D, then the slide upwards, "Läufer: 2 auf D, 4 auf
// A, 8 auf K, …"; scales the hairline is not over left out.
std::string ReadingsInWords(const std::vector<HairlineReading>& readings);

}  // namespace rechenstab

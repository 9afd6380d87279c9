// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/drag.h"
#include "core/rule_metrics.h"

namespace rechenstab {

// What the hairline reads on CF, DF, C and D, as a screen reader says it:
// "Läufer: 5,1 auf CF, 5,1 auf DF, 1,6 auf C, 1,6 auf D". A scale the hairline does not cross,
// because the slide stands aside or the box was made narrower, is left out and said so.
std::string HairlineInWords(const DragState& drag, const RuleMetrics& box);

// The D reading under the hairline as those words write it; empty where the hairline does not
// cross D.
std::string HairlineOnD(const DragState& drag, const RuleMetrics& box);

}  // namespace rechenstab

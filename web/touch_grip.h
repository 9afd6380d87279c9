// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "core/rule_model.h"

namespace rechenstab {

struct GripPoint {
    int X = 0;
    int Y = 0;
};

// Where a finger's press at (x, y) should reach the rule: a fingertip hides the thin cursor frame
// it aims at, so the nearest point within `radius` logical pixels that the picture shown paints
// in the cursor's colour, the press itself where that is the cursor's already or none is near.
GripPoint TouchGrip(const RuleModel& model, int x, int y, int radius);

}  // namespace rechenstab

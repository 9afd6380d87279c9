// SPDX-License-Identifier: MIT
#pragma once

#include "core/rule_model.h"

namespace rechenstab {

// Gives `model` the widest least pen up to `widest` device pixels that leaves its cursor the
// colour it is gripped by, and returns it; the model has painted at it. The scene fills the
// cursor from seeds a few logical pixels inside its outlines, so on a rule drawn below a device
// pixel per logical one a pen that wide may cover a seed and leave the cursor unfilled, which no
// press or finger could then take hold of.
int SetLeastPenKeepingCursor(RuleModel& model, int widest);

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/rule_model.h"

namespace rechenstab {

// Every tick the model's rule draws at its setting, one a line in the order drawn:
// "SCALE VALUE X TOP BOTTOM", and " NUMBER" where a number is written at it. The bands are
// painted once more, without pixels, and tell of each tick as they draw it.
std::string TickListing(const RuleModel& model, bool slideTurned);

}  // namespace rechenstab

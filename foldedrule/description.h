// SPDX-License-Identifier: MIT
#pragma once

#include "core/rule_description.h"

namespace rechenstab {

// The four-scale rule: CF and D on the stator, DF and C on the slide, under one solid cursor.
const RuleDescription& FoldedRuleDescription();

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#pragma once

#include "core/rule_description.h"

namespace rechenstab {

// The school rules of System Rietz (L K A | B CI C | D S ST T) and System Darmstadt
// (L K A | B CI C | D P S T, the slide's back LL1 LL2 LL3), both of the program "schoolrule".
const RuleDescription& RietzRuleDescription();
const RuleDescription& DarmstadtRuleDescription();

}  // namespace rechenstab

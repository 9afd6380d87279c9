// SPDX-License-Identifier: MIT
#pragma once

#include "core/rule_description.h"

namespace rechenstab {

// The C/D rule: C on the slide over D on the stator, and a lower copy continuing the slide one
// scale length to either side, under one framed cursor.
const RuleDescription& SlideRuleDescription();

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#pragma once

#include "core/rule_description.h"
#include "web/rule_session.h"

namespace rechenstab {

// The rule a page names by its id; the first of the rules for an id none has, or none at all.
const RuleDescription& RuleNamed(const char* id);

// The page's one rule session: the rule functions drive it, the practice functions check and
// demonstrate on it.
void StartRuleSession(const RuleDescription& rule);
// Only after StartRuleSession.
RuleSession& CurrentRuleSession();

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#pragma once

#include "web/rule_session.h"

namespace rechenstab {

// The page's one rule session: the rule functions drive it, the practice functions check and
// demonstrate on it.
void StartRuleSession(WebProgram program);
// Only after StartRuleSession.
RuleSession& CurrentRuleSession();

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#include "core/rule_registry.h"

namespace rechenstab {

// Both lookups walk the list from its start and return the first match or null, so among rules
// that match alike the one listed earliest wins.
const RuleDescription* RuleRegistry::Find(std::string_view id) const {
    for (const RuleDescription* rule : rules_)
        if (rule->Id == id)
            return rule;
    return nullptr;
}

const RuleDescription* RuleRegistry::FindInProgram(std::string_view program,
                                                   std::string_view system) const {
    for (const RuleDescription* rule : rules_)
        if (rule->ProgramName() == program && (system.empty() || rule->System == system))
            return rule;
    return nullptr;
}

}  // namespace rechenstab

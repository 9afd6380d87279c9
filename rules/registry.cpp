// SPDX-License-Identifier: MIT
#include "core/rule_registry.h"
#include "foldedrule/description.h"
#include "schoolrule/description.h"
#include "sliderule/description.h"

namespace rechenstab {

// Builds one registry from the addresses of four rule descriptions on the first call and keeps it,
// so lookups by id search that same object.
const RuleRegistry& Rules() {
    static const RuleRegistry rules({&SlideRuleDescription(), &FoldedRuleDescription(),
                                     &RietzRuleDescription(), &DarmstadtRuleDescription()});
    return rules;
}

const RuleDescription* FindRule(std::string_view id) {
    return Rules().Find(id);
}

}  // namespace rechenstab

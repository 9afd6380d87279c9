// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "core/rule_description.h"

namespace rechenstab {

// A list of rules, each found by its id.
class RuleRegistry {
public:
    explicit RuleRegistry(std::vector<const RuleDescription*> rules) : rules_(std::move(rules)) {}

    // None for an id no rule has.
    const RuleDescription* Find(std::string_view id) const;
    // The program's rule of that system, or its first where `system` is empty; none for a
    // program or system no rule has.
    const RuleDescription* FindInProgram(std::string_view program, std::string_view system) const;

    auto begin() const { return rules_.begin(); }
    auto end() const { return rules_.end(); }
    std::size_t size() const { return rules_.size(); }

private:
    std::vector<const RuleDescription*> rules_;
};

// The programs' rules, in the order launchers and pages list them. Defined where the rules'
// folders are linked together (rules/registry.cpp).
const RuleRegistry& Rules();
const RuleDescription* FindRule(std::string_view id);

}  // namespace rechenstab

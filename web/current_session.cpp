// SPDX-License-Identifier: MIT
#include "web/current_session.h"

#include <memory>

#include "core/rule_registry.h"

namespace rechenstab {
namespace {

std::unique_ptr<RuleSession> session;

}  // namespace

const RuleDescription& RuleNamed(const char* id) {
    const RuleDescription* rule = id ? FindRule(id) : nullptr;
    return rule ? *rule : **Rules().begin();
}

void StartRuleSession(const RuleDescription& rule) {
    // The old model goes first: two at once would hold two pictures' memory.
    session.reset();
    session = std::make_unique<RuleSession>(rule);
}

RuleSession& CurrentRuleSession() {
    return *session;
}

}  // namespace rechenstab

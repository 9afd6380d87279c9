// SPDX-License-Identifier: MIT
#include "web/current_session.h"

#include <memory>

namespace rechenstab {
namespace {

std::unique_ptr<RuleSession> session;

}  // namespace

void StartRuleSession(WebProgram program) {
    // The old model goes first: two at once would hold two pictures' memory.
    session.reset();
    session = std::make_unique<RuleSession>(program);
}

RuleSession& CurrentRuleSession() {
    return *session;
}

}  // namespace rechenstab

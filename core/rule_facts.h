// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "core/rule_description.h"
#include "core/rule_registry.h"

namespace rechenstab {

// What a front end outside C++ reads of a rule, as one JSON object:
//   {"id":"sliderule","names":{"window":"…","launcher":"…","page":"…"},
//    "box":{"width":1164,"height":539},"startCursor":150,
//    "loupe":{"least":2,"default":3,"greatest":8},"linear":true,"lowerCopy":true,
//    "practiceKinds":["mul","div","add","sub","read"],"readScale":"D"}
// Texts are UTF-8, with quotes, backslashes and control characters escaped.
std::string RuleFactsJson(const RuleDescription& rule);

// The ids of `rules` in their order, as a JSON array: ["sliderule",…].
std::string RuleIdsJson(const RuleRegistry& rules);

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#include "core/rule_facts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/rule_registry.h"

namespace rechenstab {
namespace {

// What the web pages read instead of copying the sizes, the start cursor, the magnifications
// and the names.
TEST(RuleFacts, EachRuleTellsWhatThePagesCopiedOfIt) {
    EXPECT_EQ(RuleIdsJson(Rules()), R"(["sliderule","foldedrule"])");
    EXPECT_EQ(RuleFactsJson(*FindRule("sliderule")),
              R"({"id":"sliderule","names":{"window":"Rechenstab","launcher":"Rechenstab",)"
              R"("page":"Rechenstab"},"box":{"width":1164,"height":539},"startCursor":150,)"
              R"("loupe":{"least":2,"default":3,"greatest":8},"linear":true,"lowerCopy":true,)"
              R"("practiceKinds":["mul","div","add","sub","read"],"readScale":"D"})");
    EXPECT_EQ(RuleFactsJson(*FindRule("foldedrule")),
              R"({"id":"foldedrule","names":{"window":"Rechenstab mit CF/DF-Skalen",)"
              R"("launcher":"Rechenstab mit CF/DF-Skalen","page":"Rechenstab mit CF/DF-Skalen"},)"
              R"("box":{"width":911,"height":428},"startCursor":150,)"
              R"("loupe":{"least":2,"default":3,"greatest":8},"linear":false,"lowerCopy":false,)"
              R"("practiceKinds":["pimul","pidiv","read"],"readScale":"CF"})");
    EXPECT_EQ(FindRule("cdrule"), nullptr);
}

// A name is any text: what would end a JSON string or break its line is escaped.
TEST(RuleFacts, NamesAreEscapedAsJsonStrings) {
    RuleDescription rule;
    rule.Id = "x";
    rule.Names = {"Ein \"Stab\"", "a\\b", "Zeile\nzwei\x01"};
    const std::string json = RuleFactsJson(rule);
    EXPECT_NE(json.find(R"("window":"Ein \"Stab\"")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("launcher":"a\\b")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("page":"Zeile\u000azwei\u0001")"), std::string::npos) << json;
}

}  // namespace
}  // namespace rechenstab

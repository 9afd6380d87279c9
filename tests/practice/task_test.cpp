// SPDX-License-Identifier: MIT
#include "practice/task.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foldedrule/description.h"
#include "sliderule/description.h"
#include "tests/practice/practice_fixtures.h"

namespace rechenstab {
namespace {

TEST(TaskText, EveryKindReadsBackAsWritten) {
    const char* texts[] = {"2,3 · 3,4", "7,2 : 2,4",      "3,5 + 4,2",       "8,1 − 2,6",
                           "2,5 · π",   "7 : π",          "0,023 · 4500",    "13,4 − 5,75",
                           "Ablesen D", "Ablesen CF 347", "Ablesen D 0,0347"};
    for (const char* text : texts)
        EXPECT_EQ(TaskText(Parsed(text)), text);
}

TEST(TaskText, OtherSpellingsMeanTheSameTask) {
    const std::pair<const char*, const char*> cases[] = {
        {"2.3*3.4", "2,3 · 3,4"},
        {"2,3 x 3,4", "2,3 · 3,4"},
        {" 7,2/2,4 ", "7,2 : 2,4"},
        {"8,1-2,6", "8,1 − 2,6"},
        {"2,5 * pi", "2,5 · π"},
        {"7/pi", "7 : π"},
        {"4500,0 · 0,0230", "4500 · 0,023"},
        {"Ablesen  CF", "Ablesen CF"},
    };
    for (const auto& [typed, written] : cases)
        EXPECT_EQ(TaskText(Parsed(typed)), written) << typed;
}

TEST(TaskText, KindRuleAndScaleFollowTheTask) {
    struct Case {
        const char* text;
        TaskKind kind;
        const RuleDescription* program;
        ScaleMode mode;
    };
    const Case cases[] = {
        {"2 · 3", TaskKind::Multiply, &SlideRuleDescription(), ScaleMode::Logarithmic},
        {"2 : 3", TaskKind::Divide, &SlideRuleDescription(), ScaleMode::Logarithmic},
        {"2 + 3", TaskKind::Add, &SlideRuleDescription(), ScaleMode::Linear},
        {"3 - 2", TaskKind::Subtract, &SlideRuleDescription(), ScaleMode::Linear},
        {"2 · π", TaskKind::PiMultiply, &FoldedRuleDescription(), ScaleMode::Logarithmic},
        {"2 : π", TaskKind::PiDivide, &FoldedRuleDescription(), ScaleMode::Logarithmic},
        {"Ablesen D", TaskKind::Read, &SlideRuleDescription(), ScaleMode::Logarithmic},
        {"Ablesen CF", TaskKind::Read, &FoldedRuleDescription(), ScaleMode::Logarithmic},
    };
    for (const Case& c : cases) {
        const Task task = Parsed(c.text);
        EXPECT_EQ(task.kind, c.kind) << c.text;
        EXPECT_EQ(&RuleFor(task), c.program) << c.text;
        EXPECT_EQ(ModeFor(task), c.mode) << c.text;
    }
}

TEST(TaskText, MalformedOrUnsettableTasksAreRefusedWithAReason) {
    const char* texts[] = {"",
                           "2,3",
                           "2,3 ·",
                           "· 3,4",
                           "2,3 · abc",
                           "2,3 ^ 3,4",
                           "0 · 3",
                           "2 : 0",
                           "2 − 3",
                           "π · 2",
                           "2 + π",
                           "Ablesen E",
                           "Ablesen D 0",
                           "1,2,3 · 4",
                           "1e3 · 2",
                           "2 · 10000000000000000000"};
    for (const char* text : texts) {
        std::string error;
        EXPECT_FALSE(ParseTask(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(error.find('\n'), std::string::npos) << text;
    }
}

TEST(TaskText, NegativeAndFarOutNumbersAreRefusedAsZeroIs) {
    const std::string zeros(400, '0');
    const std::pair<std::string, const char*> cases[] = {
        {"2 * -3", "cannot set '2 * -3': the logarithmic scales hold numbers above zero only"},
        {"6 : -2", "cannot set '6 : -2': the logarithmic scales hold numbers above zero only"},
        {"-2 · 3", "a task begins with a number: '2,3 · 3,4', '7 : π' or 'Ablesen D'"},
        {"3 + -4", "cannot set '3 + -4': the linear scales begin at 0 and hold no negative terms"},
        {"2 - -3", "cannot set '2 - -3': the linear scales begin at 0 and hold no negative terms"},
        {"Ablesen D -3",
         "cannot set 'Ablesen D -3': the logarithmic scales hold numbers above zero only"},
        {"Ablesen CF 1" + zeros, nullptr},
        {"Ablesen D 0," + std::string(15, '0') + "1", nullptr},
        {"1000000000000001 · 2", nullptr},
        {"0,0000000000000009 + 1", nullptr},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(ParseTask(text, error)) << text;
        EXPECT_EQ(error, reason ? reason
                                : "cannot set '" + text +
                                      "': numbers from 0,000000000000001 to 1000000000000000 only")
            << text;
    }
    for (const char* text : {"1000000000000000 · 0,000000000000001", "Ablesen D 1000000000000000",
                             "Ablesen CF 0,000000000000001"})
        EXPECT_EQ(TaskText(Parsed(text)), text);
}

TEST(TaskText, TermsAreSetInThePowerThatFitsTheScales) {
    const std::pair<const char*, int> cases[] = {
        {"3,5 + 4,2", 0}, {"10 + 10", 0},   {"0,35 + 0,42", 0}, {"23 + 45", 1},
        {"35 + 4,2", 1},  {"230 + 450", 2}, {"13,4 − 5,7", 0},  {"134 − 57", 1},
    };
    for (const auto& [text, power] : cases)
        EXPECT_EQ(TermPower(Parsed(text)), power) << text;
}

TEST(TaskText, TermsMayBeSetInEveryPowerThatKeepsTheCalculationOnD) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"1270 − 980", {2, 3}}, {"506 + 722", {2, 3}},  {"23 + 45", {1}},   {"130 + 50", {1, 2}},
        {"130 + 80", {2}},      {"13,4 − 5,7", {0, 1}}, {"3,5 + 4,2", {0}}, {"10 + 10", {0, 1}},
        {"0,35 + 0,42", {0}},   {"2 · 3", {0}},
    };
    for (const auto& [text, powers] : cases) {
        const Task task = Parsed(text);
        EXPECT_EQ(TermPowers(task), powers) << text;
        EXPECT_NE(std::find(powers.begin(), powers.end(), TermPower(task)), powers.end()) << text;
    }
}

TEST(TaskText, ExactResults) {
    EXPECT_DOUBLE_EQ(*ExactResult(Parsed("2,3 · 3,4")), 7.82);
    EXPECT_DOUBLE_EQ(*ExactResult(Parsed("0,023 · 4500")), 103.5);
    EXPECT_DOUBLE_EQ(*ExactResult(Parsed("7,2 : 2,4")), 3);
    EXPECT_DOUBLE_EQ(*ExactResult(Parsed("13,4 − 5,7")), 7.7);
    EXPECT_NEAR(*ExactResult(Parsed("2,5 · π")), 7.853981633974483, 1e-15);
    EXPECT_NEAR(*ExactResult(Parsed("7 : π")), 2.228169203286535, 1e-15);
    EXPECT_FALSE(ExactResult(Parsed("Ablesen D 3,47")));
}

TEST(TaskText, KindNamesRoundTrip) {
    for (const char* name : {"mul", "div", "add", "sub", "pimul", "pidiv", "read"})
        EXPECT_EQ(KindName(*KindNamed(name)), name);
    EXPECT_FALSE(KindNamed("Mul"));
}

}  // namespace
}  // namespace rechenstab

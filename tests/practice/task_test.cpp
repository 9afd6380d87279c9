// SPDX-License-Identifier: MIT
#include "practice/task.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foldedrule/description.h"
#include "practice/series.h"
#include "sliderule/description.h"

#include "tests/practice/practice_fixtures.h"

namespace rechenstab {
namespace {

// The texts stand in the writer's own spelling, so parsing and writing must give back every
// character: decimal commas, the spaces round the sign, "−" rather than a hyphen, and the zeros of
// 0,0347. A reading task is covered both with a number and without one.
TEST(TaskText, EveryKindReadsBackAsWritten) {
    const char* texts[] = {"2,3 · 3,4", "7,2 : 2,4",      "3,5 + 4,2",       "8,1 − 2,6",
                           "2,5 · π",   "7 : π",          "0,023 · 4500",    "13,4 − 5,75",
                           "Ablesen D", "Ablesen CF 347", "Ablesen D 0,0347"};
    for (const char* text : texts)
        EXPECT_EQ(TaskText(Parsed(text)), text);
}

// What rule-render lists and addresses carry is read back as the same task, whatever words
// the learner's catalogue puts around it.
TEST(TaskText, EverySeriesTaskIsReadBackFromItsSyntax) {
    for (const TaskKind kind :
         {TaskKind::Multiply, TaskKind::Divide, TaskKind::Add, TaskKind::Subtract,
          TaskKind::PiMultiply, TaskKind::PiDivide, TaskKind::Read}) {
        // The scale goes to the computing kinds too, and the comparison of scales below holds for
        // them as well as for readings.
        for (const ReadScale scale : {ReadScale::D, ReadScale::CF}) {
            for (int level = kMinLevel; level <= kMaxLevel; ++level) {
                for (const Task& task : MakeSeries(kind, level, 42, 40, scale)) {
                    const std::string syntax = TaskSyntax(task);
                    SCOPED_TRACE(syntax);
                    TaskRefusal refusal;
                    const std::optional<Task> read = ParseTask(syntax, refusal);
                    // An assertion rather than an expectation, since the lines below dereference
                    // the parsed task; the trace names the syntax that was refused.
                    ASSERT_TRUE(read) << RefusalWords(refusal);
                    EXPECT_EQ(read->kind, task.kind);
                    EXPECT_EQ(read->scale, task.scale);
                    for (const auto& [readBack, made] :
                         {std::pair{read->a, task.a}, {read->b, task.b}}) {
                        // Compared without a tolerance: the syntax must carry every digit of both
                        // numbers.
                        EXPECT_EQ(readBack.Value(), made.Value());
                    }
                    // Equal values could still be written differently, as 4500,0 and 4500 are, so
                    // the text is compared once more after the round trip.
                    EXPECT_EQ(TaskSyntax(*read), syntax);
                }
            }
        }
    }
}

TEST(TaskText, OtherSpellingsMeanTheSameTask) {
    // Left what is typed, right what is written back: trailing zeros go, as 4500,0 becomes 4500,
    // and missing or doubled spaces are put right.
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
    // Sums and differences alone take the linear scales. A factor or divisor π leads to the folded
    // rule, while a reading gets its rule from the scale it names.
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
        // Addresses are compared, so RuleFor has to hand out the shared description itself; an
        // equal copy would fail.
        EXPECT_EQ(&RuleFor(task), c.program) << c.text;
        EXPECT_EQ(ModeFor(task), c.mode) << c.text;
    }
}

// The refusal's code and the text it names; rule-render's tests read its English lines.
TEST(TaskText, MalformedOrUnsettableTasksAreRefusedWithAReason) {
    using Reason = TaskRefusal::Reason;
    struct Case {
        const char* text;
        Reason reason;
        // What the refusal quotes: the part that is no number, the whole task without its outer
        // spaces, or nothing.
        const char* named;
    };
    const Case cases[] = {
        {"", Reason::NoNumberFirst, ""},
        {"2,3", Reason::NoOperation, "2,3"},
        {"2,3 ·", Reason::NotANumber, ""},
        {"· 3,4", Reason::NoNumberFirst, ""},
        {"2,3 · abc", Reason::NotANumber, "abc"},
        {"2,3 ^ 3,4", Reason::NoOperation, "2,3 ^ 3,4"},
        {"0 · 3", Reason::NotPositive, "0 · 3"},
        {"2 : 0", Reason::NotPositive, "2 : 0"},
        {"2 − 3", Reason::SmallerMinuend, "2 − 3"},
        {"π · 2", Reason::NoNumberFirst, ""},
        {"2 + π", Reason::PiWithSum, ""},
        {"Ablesen E", Reason::NoReadScale, ""},
        {"Ablesen D 0", Reason::ReadAtZero, ""},
        {"1,2,3 · 4", Reason::NotANumber, "1,2,3"},
        {"1e3 · 2", Reason::NoOperation, "1e3 · 2"},
        {" 2 · 10000000000000000000 ", Reason::OutOfRange, "2 · 10000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Fresh for each case, so that no reason or text is left over from the case before.
        TaskRefusal refusal;
        EXPECT_FALSE(ParseTask(c.text, refusal));
        EXPECT_EQ(refusal.reason, c.reason);
        EXPECT_EQ(refusal.text, c.named);
    }
}

TEST(TaskText, NegativeAndFarOutNumbersAreRefusedAsZeroIs) {
    using Reason = TaskRefusal::Reason;
    // With a 1 in front this is 10 to the power 400, more than a double can hold.
    const std::string zeros(400, '0');
    // The place of the minus decides the reason: in front of the task no number is found, on a
    // second factor or divisor it is not positive, on a second term it is a negative term. The
    // last four lie just or far outside the range from 10^-15 to 10^15.
    const std::pair<std::string, Reason> cases[] = {
        {"2 * -3", Reason::NotPositive},
        {"6 : -2", Reason::NotPositive},
        {"-2 · 3", Reason::NoNumberFirst},
        {"3 + -4", Reason::NegativeTerm},
        {"2 - -3", Reason::NegativeTerm},
        {"Ablesen D -3", Reason::NotPositive},
        {"Ablesen CF 1" + zeros, Reason::OutOfRange},
        {"Ablesen D 0," + std::string(15, '0') + "1", Reason::OutOfRange},
        {"1000000000000001 · 2", Reason::OutOfRange},
        {"0,0000000000000009 + 1", Reason::OutOfRange},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        TaskRefusal refusal;
        EXPECT_FALSE(ParseTask(text, refusal));
        EXPECT_EQ(refusal.reason, reason);
        EXPECT_EQ(refusal.text, reason == Reason::NoNumberFirst ? "" : text);
    }
    // Both ends of the range are still accepted, and are written back in full digits without an
    // exponent.
    for (const char* text : {"1000000000000000 · 0,000000000000001", "Ablesen D 1000000000000000",
                             "Ablesen CF 0,000000000000001"})
        EXPECT_EQ(TaskText(Parsed(text)), text);
}

TEST(TaskText, TermsAreSetInThePowerThatFitsTheScales) {
    // One power serves both terms: 35 + 4,2 in power 1 is set as 3,5 + 0,42. 13,4 stays in power 0
    // though it is past 10, and 0,35 + 0,42 does not go below 0.
    const std::pair<const char*, int> cases[] = {
        {"3,5 + 4,2", 0}, {"10 + 10", 0},   {"0,35 + 0,42", 0}, {"23 + 45", 1},
        {"35 + 4,2", 1},  {"230 + 450", 2}, {"13,4 − 5,7", 0},  {"134 − 57", 1},
    };
    for (const auto& [text, power] : cases)
        EXPECT_EQ(TermPower(Parsed(text)), power) << text;
}

TEST(TaskText, TermsMayBeSetInEveryPowerThatKeepsTheCalculationOnD) {
    // 130 + 50 can be set as 13 + 5 = 18 or 1,3 + 0,5 = 1,8, but 130 + 80 in power 1 would reach
    // 21, past the 20 that 10 + 10 may still reach. 23 + 45 has no power 2, where the sum would
    // shrink to 0,68. The powers are expected in ascending order; a product has just 0.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"1270 − 980", {2, 3}}, {"506 + 722", {2, 3}},  {"23 + 45", {1}},   {"130 + 50", {1, 2}},
        {"130 + 80", {2}},      {"13,4 − 5,7", {0, 1}}, {"3,5 + 4,2", {0}}, {"10 + 10", {0, 1}},
        {"0,35 + 0,42", {0}},   {"2 · 3", {0}},
    };
    for (const auto& [text, powers] : cases) {
        const Task task = Parsed(text);
        EXPECT_EQ(TermPowers(task), powers) << text;
        // Ties the two functions together: the power chosen by default has to be one of those
        // allowed.
        EXPECT_NE(std::find(powers.begin(), powers.end(), TermPower(task)), powers.end()) << text;
    }
}

TEST(TaskText, ExactResults) {
    EXPECT_DOUBLE_EQ(*ExactResult(Parsed("2,3 · 3,4")), 7.82);
    EXPECT_DOUBLE_EQ(*ExactResult(Parsed("0,023 · 4500")), 103.5);
    EXPECT_DOUBLE_EQ(*ExactResult(Parsed("7,2 : 2,4")), 3);
    EXPECT_DOUBLE_EQ(*ExactResult(Parsed("13,4 − 5,7")), 7.7);
    // Near 7,85 neighbouring doubles are about 9e-16 apart, so this bound leaves room for a single
    // step of rounding.
    EXPECT_NEAR(*ExactResult(Parsed("2,5 · π")), 7.853981633974483, 1e-15);
    EXPECT_NEAR(*ExactResult(Parsed("7 : π")), 2.228169203286535, 1e-15);
    // A reading has no exact result even when it carries its number, so callers must not
    // dereference the result for that kind.
    EXPECT_FALSE(ExactResult(Parsed("Ablesen D 3,47")));
}

TEST(TaskText, KindNamesRoundTrip) {
    // Seven different names come back, so no two of them can share a kind.
    for (const char* name : {"mul", "div", "add", "sub", "pimul", "pidiv", "read"})
        EXPECT_EQ(KindName(*KindNamed(name)), name);
    // Names are matched with their case.
    EXPECT_FALSE(KindNamed("Mul"));
}

}  // namespace
}  // namespace rechenstab

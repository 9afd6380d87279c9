// SPDX-License-Identifier: MIT
#include "practice/answer_check.h"

#include <gtest/gtest.h>

namespace rechenstab {
namespace {

using Verdict = AnswerCheck::Verdict;

// The rows sit on both sides of the tolerance: 7,85 is 0,03 off and right, 7,86 is 0,04 off and
// wrong. 75 is near 78,2 but not on it, so it gets a percentage instead of the decimal point
// verdict.
TEST(AnswerCheck, TypedTextsAgainstAResult) {
    // 2,3 · 3,4 = 7,82: half a per cent is 0,0391.
    struct Case {
        const char* typed;
        Verdict verdict;
        const char* words;
    };
    const Case cases[] = {
        {"7,82", Verdict::Right, ""},
        {"7.8", Verdict::Right, ""},
        {" 7 , 8 5 ", Verdict::Right, ""},
        {"7,86", Verdict::Wrong, "7,86 ist 0,5 % zu groß"},
        {"7,87", Verdict::Wrong, "7,87 ist 0,6 % zu groß"},
        {"7,5", Verdict::Wrong, "7,5 ist 4,1 % zu klein"},
        {"78,2", Verdict::DecimalPoint, "78,2 ist zehnmal zu groß"},
        {"0,0782", Verdict::DecimalPoint, "0,0782 ist hundertmal zu klein"},
        {"7820", Verdict::DecimalPoint, "7820 ist tausendmal zu groß"},
        {"78200", Verdict::DecimalPoint, "78200 ist 10000-mal zu groß"},
        {"75", Verdict::Wrong, "75 ist 859 % zu groß"},
        {"\u22127,82", Verdict::Wrong, "-7,82 ist zu klein"},
        {"0", Verdict::Wrong, "0 ist zu klein"},
    };
    for (const Case& c : cases) {
        const std::optional<double> answer = ParseAnswer(c.typed);
        // ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(answer) << c.typed;
        const AnswerCheck check = CheckAnswer(*answer, 7.82, AnswerTolerance(7.82, false, 0));
        EXPECT_EQ(check.verdict, c.verdict) << c.typed;
        // CheckAnswer sees only the parsed number, so the words format it afresh: a typed U+2212
        // comes back as an ASCII minus.
        EXPECT_EQ(check.words, c.words) << c.typed;
    }
}

// Exponents, inf and nan must be refused although common number parsers accept them.
TEST(AnswerCheck, TextsThatAreNoNumber) {
    for (const char* typed : {"", "   ", "abc", "7,8,2", "7.8,2", "1e3", "sieben", "7,8 cm",
                              "--3", ",", "inf", "nan"})
        EXPECT_FALSE(ParseAnswer(typed)) << typed;
}

// An empty optional is unequal to any number, so a failed parse fails here too.
TEST(AnswerCheck, ANumberGroupedWithBlanksReadsWhole) {
    EXPECT_EQ(ParseAnswer("4 500"), 4500);
    EXPECT_EQ(ParseAnswer("4\u00A0500,5"), 4500.5);
    EXPECT_EQ(ParseAnswer("+103,5"), 103.5);
}

TEST(AnswerCheck, LinearScalesReadToAPixelNotToAFractionOfTheResult) {
    // 3,1 − 2,9 = 0,2 reads as well as any other difference: to about 0,05 of a unit.
    EXPECT_NEAR(AnswerTolerance(0.2, true, 0), 0.05, 1e-12);
    // The third argument is the power of ten the terms are read in: 0,05 · 10 = 0,5.
    EXPECT_NEAR(AnswerTolerance(0.2, true, 1), 0.5, 1e-12);
    EXPECT_NEAR(AnswerTolerance(68, true, 1), 0.5, 1e-12);
    EXPECT_NEAR(AnswerTolerance(0.2, false, 0), 0.001, 1e-12);
    // 0,24 is a fifth too large, yet only 0,04 away.
    EXPECT_EQ(CheckAnswer(0.24, 0.2, AnswerTolerance(0.2, true, 0)).verdict, Verdict::Right);
    EXPECT_EQ(CheckAnswer(0.26, 0.2, AnswerTolerance(0.2, true, 0)).verdict, Verdict::Wrong);
}

// Leading zeros are no figures, and trailing zeros after the comma are dropped.
TEST(AnswerCheck, ResultsAreNamedToFourFigures) {
    EXPECT_EQ(ResultText(7.853981633974483), "7,854");
    EXPECT_EQ(ResultText(103.5), "103,5");
    EXPECT_EQ(ResultText(3), "3");
    EXPECT_EQ(ResultText(0.0022281692), "0,002228");
    EXPECT_EQ(ResultText(15640), "15640");
}

}  // namespace
}  // namespace rechenstab

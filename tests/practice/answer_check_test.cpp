// SPDX-License-Identifier: MIT
#include "practice/answer_check.h"

#include <gtest/gtest.h>

namespace rechenstab {
namespace {

using Verdict = AnswerCheck::Verdict;

// Runs typed texts through ReadAnswer and CheckAnswer against one result and checks verdict and
// German wording together. The order of the cases shows the order of decisions: within the
// tolerance is right, a power of ten off is a wrong decimal point, and the rest is wrong, with a
// percentage where one makes sense.
TEST(AnswerCheck, TypedTextsAgainstAResult) {
    // 2,3 · 3,4 = 7,82: half a per cent is 0,0391.
    struct Case {
        const char* typed;
        Verdict verdict;
        const char* words;
    };
    // 7,86 is off by 0,04, just over 0,0391, and 0,04 / 7,82 = 0,51 %. Rounded to 0,5 % it would
    // seem to lie on the limit, hence the second digit. 7819999 is just under a million times the
    // result and still counts as a decimal point; 7820000 reaches the million and does not.
    // Answers with the wrong sign or zero get no percentage.
    const Case cases[] = {
        {"7,82", Verdict::Right, ""},
        {"7.8", Verdict::Right, ""},
        {" 7 , 8 5 ", Verdict::Right, ""},
        // Just past the limit of 0,5 %, the figure shows the digit that puts it past.
        {"7,86", Verdict::Wrong, "7,86 ist 0,51 % zu groß"},
        {"7,78", Verdict::Wrong, "7,78 ist 0,51 % zu klein"},
        {"7,87", Verdict::Wrong, "7,87 ist 0,6 % zu groß"},
        {"7,5", Verdict::Wrong, "7,5 ist 4,1 % zu klein"},
        {"7,9234567", Verdict::Wrong, "7,9234567 ist 1,3 % zu groß"},
        {"78,2", Verdict::DecimalPoint, "78,2 ist zehnmal zu groß"},
        {"0,0782", Verdict::DecimalPoint, "0,0782 ist hundertmal zu klein"},
        {"7820", Verdict::DecimalPoint, "7820 ist tausendmal zu groß"},
        {"78200", Verdict::DecimalPoint, "78\u202F200 ist zehntausendmal zu groß"},
        {"782.000", Verdict::DecimalPoint, "782\u202F000 ist hunderttausendmal zu groß"},
        {"0,0000782", Verdict::DecimalPoint, "0,0000782 ist hunderttausendmal zu klein"},
        {"7819999", Verdict::DecimalPoint, "7\u202F819\u202F999 ist millionenmal zu groß"},
        {"782", Verdict::DecimalPoint, "782 ist hundertmal zu groß"},
        {"0,782", Verdict::DecimalPoint, "0,782 ist zehnmal zu klein"},
        {"0,00782", Verdict::DecimalPoint, "0,00782 ist tausendmal zu klein"},
        {"0,000782", Verdict::DecimalPoint, "0,000782 ist zehntausendmal zu klein"},
        {"0,0000078201", Verdict::DecimalPoint, "0,0000078201 ist millionenmal zu klein"},
        {"3.000.000", Verdict::Wrong, "3\u202F000\u202F000 ist 38\u202F363\u202F071 % zu groß"},
        {"75", Verdict::Wrong, "75 ist 859 % zu groß"},
        {"7500", Verdict::Wrong, "7500 ist 95\u202F808 % zu groß"},
        {"\u22127,82", Verdict::Wrong, "-7,82 ist zu klein"},
        {"0", Verdict::Wrong, "0 ist zu klein"},
        // Absurd answers are not repeated.
        {"7820000", Verdict::Wrong, "die Zahl ist millionenmal oder mehr zu groß"},
        {"0,00000782", Verdict::Wrong, "die Zahl ist millionenmal oder mehr zu klein"},
        {"999999999999999999999999", Verdict::Wrong, "so viele Ziffern zeigt kein Rechenstab"},
        {"7,8200000000000001", Verdict::Right, ""},
        {"7,9000000000000001", Verdict::Wrong, "so viele Ziffern zeigt kein Rechenstab"},
    };
    for (const Case& c : cases) {
        const std::optional<TypedAnswer> answer = ReadAnswer(c.typed);
        // Stops at a text that cannot be read, since the optional is dereferenced next.
        ASSERT_TRUE(answer) << c.typed;
        // The empty last value means that no reading of the rule is given, so only the result and
        // its half per cent count.
        const AnswerCheck check =
            CheckAnswer(*answer, AnswerLimits{7.82, AnswerTolerance(7.82, false, 0), std::nullopt});
        EXPECT_EQ(check.verdict, c.verdict) << c.typed;
        EXPECT_EQ(check.words, c.words) << c.typed;
    }
}

TEST(AnswerCheck, TextsThatAreNoNumber) {
    // Points that group digits need three digits after each, one to three before the first, and no
    // leading zero; hence "12.34.567", "1234"-like mixtures with a comma inside, "0.500,5" and
    // ".500.000" are refused.
    for (const char* typed :
         {"", "   ", "abc", "7,8,2", "7.8,2", "1e3", "sieben", "7,8 cm", "--3", ",", "inf", "nan",
          "1.23,4", "12.34.567", "1,234.5", "1..234", "1.234.5", "0.500,5", ".500.000"})
        EXPECT_FALSE(ReadAnswer(typed)) << typed;
    // A number still, but none a double holds.
    EXPECT_FALSE(ParseAnswer("1" + std::string(400, '0')));
}

TEST(AnswerCheck, NumbersReadAsGermanWritesThem) {
    // "1.234" is the ambiguous case and reads as 1234. "7.8200" has four digits after the point,
    // "1234.567" four before it, and "0.500" starts with zero, so in these the point is decimal.
    // Both kinds of no-break space and the true minus sign are accepted.
    const std::pair<const char*, double> cases[] = {
        {"4 500", 4500},
        {"4\u00A0500,5", 4500.5},
        {"+103,5", 103.5},
        {"99.000", 99000},
        {"99 000", 99000},
        {"99\u202F000", 99000},
        {"1.234,5", 1234.5},
        {"1 234,5", 1234.5},
        {"1.234.567", 1234567},
        {"\u22121.234", -1234},
        {"1.234", 1234},
        // A single point not between groups of three is a decimal point.
        {"7.82", 7.82},
        {"7.8200", 7.82},
        {"0.500", 0.5},
        {"1234.567", 1234.567},
        {".500", 0.5},
        {"5.", 5},
    };
    // An empty optional is unequal to any number, so a text that fails to parse fails the check.
    // The comparison is exact, without a tolerance.
    for (const auto& [typed, value] : cases)
        EXPECT_EQ(ParseAnswer(typed), value) << typed;
}

TEST(AnswerCheck, AnExactResultOfZeroSaysWhichWay) {
    // 5 − 5: the linear scales read to 0,05 either way.
    const double tolerance = AnswerTolerance(0, true, 0);
    EXPECT_EQ(CheckAnswer(0.04, 0, tolerance).verdict, Verdict::Right);
    // There is no percentage of zero, so the words give the direction only.
    EXPECT_EQ(CheckAnswer(0.3, 0, tolerance).words, "0,3 ist zu groß");
    EXPECT_EQ(CheckAnswer(-0.3, 0, tolerance).words, "-0,3 ist zu klein");
}

TEST(AnswerCheck, TinyAndHugeResultsKeepTheirDigits) {
    // The tolerance is half a per cent of 1e-20. Absolute limits or a fixed number of decimals
    // would turn such values into zero.
    EXPECT_EQ(CheckAnswer(1e-19, 1e-20, 0.005e-20).words,
              "0,0000000000000000001 ist zehnmal zu groß");
    EXPECT_EQ(CheckAnswer(1.5e-20, 1e-20, 0.005e-20).words,
              "0,000000000000000000015 ist 50 % zu groß");
    EXPECT_EQ(CheckAnswer(1, 1e-30, 0.005e-30).words,
              "die Zahl ist millionenmal oder mehr zu groß");
    EXPECT_EQ(ResultText(1.2345678e-18), "0,000000000000000001235");
    // No double equals 1e30 exactly, so the digits have to be rounded to the leading figures;
    // printing the stored value in full would end in other digits than zeros.
    EXPECT_EQ(ResultText(1e30), "1000000000000000000000000000000");
}

TEST(AnswerCheck, WhatTheRuleShowsAtARightSettingIsRightToHalfItsLastDigit) {
    // 5,7 : 4,2 = 1,357…; the rule at its solution shows 1,3548 under C's index.
    const AnswerLimits limits{5.7 / 4.2, AnswerTolerance(5.7 / 4.2, false, 0),
                              ShownResult{1.3548, 0}};
    // 1,35 is 0,0071 from the result, past its half per cent of 0,0068, but only 0,0048 from the
    // 1,3548 shown, within half of the second decimal, 0,005. 1,349 is 0,0058 away and fails both.
    EXPECT_EQ(CheckAnswer(1.35, limits).verdict, Verdict::Right);
    EXPECT_EQ(CheckAnswer(1.3498, limits).verdict, Verdict::Right);
    EXPECT_EQ(CheckAnswer(1.349, limits).words, "1,349 ist 0,6 % zu klein");
    // Level 3: the same digits with the decimal point elsewhere are a wrong decimal point.
    const AnswerLimits small{5.7 / 420, AnswerTolerance(5.7 / 420, false, 0),
                             ShownResult{1.3548, -2}};
    // The -2 is the power of ten: 1,3548 with it stands for 0,013548, and the reading margin
    // shrinks with it.
    EXPECT_EQ(CheckAnswer(0.0135, small).verdict, Verdict::Right);
    // 0,135 is 0,53 % off ten times the result, so it counts as a mere decimal point error only
    // because the reading shown is allowed for here too.
    EXPECT_EQ(CheckAnswer(0.135, small).words, "0,135 ist zehnmal zu groß");
    // Without the rule set, 1,35 is judged against the result alone.
    EXPECT_EQ(CheckAnswer(1.35, 5.7 / 4.2, AnswerTolerance(5.7 / 4.2, false, 0)).words,
              "1,35 ist 0,53 % zu klein");
}

TEST(AnswerCheck, LinearScalesReadToAPixelNotToAFractionOfTheResult) {
    // 3,1 − 2,9 = 0,2 reads as well as any other difference: to about 0,05 of a unit.
    EXPECT_NEAR(AnswerTolerance(0.2, true, 0), 0.05, 1e-12);
    // The last argument is a power of ten: 0,05 · 10 = 0,5. The next line gives the same for 68,
    // so the size of the result plays no part on linear scales.
    EXPECT_NEAR(AnswerTolerance(0.2, true, 1), 0.5, 1e-12);
    EXPECT_NEAR(AnswerTolerance(68, true, 1), 0.5, 1e-12);
    EXPECT_NEAR(AnswerTolerance(0.2, false, 0), 0.001, 1e-12);
    // 0,24 is 20 % off and still right, because only the distance of 0,04 counts; 0,06 is past
    // 0,05.
    EXPECT_EQ(CheckAnswer(0.24, 0.2, AnswerTolerance(0.2, true, 0)).verdict, Verdict::Right);
    EXPECT_EQ(CheckAnswer(0.26, 0.2, AnswerTolerance(0.2, true, 0)).verdict, Verdict::Wrong);
}

TEST(AnswerCheck, ResultsAreNamedToFourFigures) {
    EXPECT_EQ(ResultText(7.853981633974483), "7,854");
    EXPECT_EQ(ResultText(103.5), "103,5");
    EXPECT_EQ(ResultText(3), "3");
    EXPECT_EQ(ResultText(0.0022281692), "0,002228");
    // Four figures limit the decimals only; the digits before the comma are all kept.
    EXPECT_EQ(ResultText(15640), "15640");
    EXPECT_EQ(ResultWords(15640), "15\u202F640");
    EXPECT_EQ(ResultWords(9999), "9999");
    // Rounding comes before grouping: 9999.5 becomes 10000, which has five digits and so gets the
    // space that 9999 does not.
    EXPECT_EQ(ResultWords(9999.5), "10\u202F000");
    EXPECT_EQ(ResultWords(103500.25), "103\u202F500");
    EXPECT_EQ(ResultWords(-1234567), "-1\u202F234\u202F567");
}

}  // namespace
}  // namespace rechenstab

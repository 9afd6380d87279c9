// SPDX-License-Identifier: MIT
#include "practice/demonstration.h"

#include <gtest/gtest.h>

#include "practice/answer_check.h"
#include "practice/setting_check.h"

#include "tests/practice/practice_fixtures.h"

namespace rechenstab {
namespace {

// Checks the worked solution that is played to a learner: which parts of the rule move, in what
// order and how fast, and the German sentences that go with it. Demonstrate takes a task, the
// rule's present state and its box, and the object it returns is asked for its steps, its position
// at a given time, its end setting and its words. The end position is also passed back through
// CheckSetting, which ties the demonstration to the check a learner's own setting gets. Pixel
// numbers hold only for the box they are given with.
TEST(Demonstration, SlideFirstThenHairlineEndingOnARightSetting) {
    const Task task = Parsed("4,6 · 3,4");
    const DragState start{.SlideOffset = -30, .CursorX = 150};
    const Demonstration show = Demonstrate(task, start, kSlideRuleBox);
    // Slide and cursor both start away from their goal, so each gets a step. It is an ASSERT
    // because the next lines index the list.
    ASSERT_EQ(show.Steps().size(), 2u);
    EXPECT_EQ(show.Steps()[0].part, Demonstration::Part::Slide);
    EXPECT_EQ(show.Steps()[1].part, Demonstration::Part::Cursor);
    EXPECT_EQ(show.DurationMilliseconds(), 2 * Demonstration::kStepMilliseconds);
    // Smooth and reduced motion must arrive at the same place once the whole duration has passed.
    for (const bool reduced : {false, true})
        EXPECT_TRUE(
            CheckSetting(task, DragAt(show.At(show.DurationMilliseconds(), reduced)), kSlideRuleBox)
                .right);
    // 4,6 · 3,4 runs past the end of D: on 1084 pixels 4,6 lies at about 718 and 3,4 at about 576,
    // together 1294. That is 210 past one scale length, and 10^(210 / 1084) = 1,56 is read on the
    // lower copy.
    EXPECT_EQ(show.Words(),
              "So geht es: Den Index von C über 4,6 auf D stellen, den Läufer über 3,4 auf C der "
              "unteren Kopie schieben und darunter auf D 1,56 ablesen. Ergebnis: 4,6 · 3,4 = "
              "15,64.");
}

TEST(Demonstration, PartsMoveOneAfterTheOtherSmoothlyOrInJumps) {
    const Demonstration show =
        Demonstrate(Parsed("2,3 · 3,4"), {.SlideOffset = 0, .CursorX = 150}, kSlideRuleBox);
    const Setting end = show.End();
    // 1084 · log10(2,3) = 392,1, rounded to a pixel.
    EXPECT_EQ(end.slide, 392);
    // 3,4 lies another 576 pixels along C, so the hairline stands at 392 + 576 = 968 on D. CursorX
    // is 20 less, since it is not measured from the index of D.
    EXPECT_EQ(end.cursor, 948);
    // Halfway through the first second the slide is halfway, the cursor not yet moved.
    const Setting half = show.At(500, false);
    EXPECT_EQ(half.slide, 196);
    EXPECT_EQ(half.cursor, 150);
    // Eased: slower at the start than in the middle.
    EXPECT_LT(show.At(100, false).slide, 392 / 10);
    EXPECT_EQ(show.At(1000, false).slide, 392);
    // The second step runs from 1000 to 2000, so at 1500 the cursor has made half of its 798
    // pixels: 549.
    EXPECT_EQ(show.At(1500, false).cursor, 150 + (948 - 150) / 2);
    // Reduced motion: each part jumps when its step begins.
    EXPECT_EQ(show.At(0, true).slide, 392);
    EXPECT_EQ(show.At(0, true).cursor, 150);
    // 999 and 1000 pin the border between the steps: the cursor jumps exactly when the second one
    // begins.
    EXPECT_EQ(show.At(999, true).cursor, 150);
    EXPECT_EQ(show.At(1000, true).cursor, 948);
}

TEST(Demonstration, APartAlreadyInPlaceOrNotNeededTakesNoStep) {
    EXPECT_TRUE(
        Demonstrate(Parsed("2,3 · 3,4"), {.SlideOffset = 392, .CursorX = 948}, kSlideRuleBox)
            .Steps()
            .empty());
    const Demonstration pi =
        Demonstrate(Parsed("2,5 · π"), {.SlideOffset = 77, .CursorX = 150}, RuleMetrics(911, 428));
    // Multiplying by π needs no slide, so only the cursor moves and the slide keeps the 77 it
    // started with.
    ASSERT_EQ(pi.Steps().size(), 1u);
    EXPECT_EQ(pi.Steps()[0].part, Demonstration::Part::Cursor);
    EXPECT_EQ(pi.End().slide, 77);
    // The reading 7,86 and the result 7,854 differ on purpose: the first is what the rule shows
    // under the hairline, the second is calculated.
    EXPECT_EQ(pi.Words(),
              "So geht es: Den Läufer über 2,5 auf CF stellen und darunter auf D 7,86 ablesen. "
              "Ergebnis: 2,5 · π = 7,854.");
}

TEST(Demonstration, WordsForTheOtherKinds) {
    // The quotient decides the index: 7,2 : 2,4 is at least 1 and is read under the left one, 2,4
    // : 7,2 is below 1 and needs the right one. For 13,4 − 5,7 the slide goes to 3,4 − 5,7 = −2,3,
    // so C's zero is off D and its ten stands over 7,7.
    const std::pair<const char*, const char*> cases[] = {
        {"7,2 : 2,4",
         "So geht es: Den Läufer über 7,2 auf D stellen, die Zunge so schieben, dass 2,4 auf C "
         "unter dem Läufer steht, und unter dem linken Index von C auf D 3 ablesen. Ergebnis: "
         "7,2 : 2,4 = 3."},
        {"2,4 : 7,2",
         "So geht es: Den Läufer über 2,4 auf D stellen, die Zunge so schieben, dass 7,2 auf C "
         "unter dem Läufer steht, und unter dem rechten Index von C auf D 3,33 ablesen. "
         "Ergebnis: 2,4 : 7,2 = 0,3333."},
        {"35 + 42",
         "So geht es: Die Null von C über 3,5 auf D stellen, den Läufer über 4,2 auf C schieben "
         "und darunter auf D 7,69 ablesen. Ergebnis: 35 + 42 = 77."},
        {"13,4 − 5,7",
         "So geht es: Den Läufer über 13,4 auf D stellen, die Zunge so schieben, dass 5,7 auf C "
         "unter dem Läufer steht, und unter der Zehn von C auf D 7,7 ablesen. Ergebnis: "
         "13,4 − 5,7 = 7,7."},
    };
    for (const auto& [task, words] : cases)
        EXPECT_EQ(
            Demonstrate(Parsed(task), {.SlideOffset = 0, .CursorX = 150}, kSlideRuleBox).Words(),
            words);
}

// Where the result stands at an end of D, the words read the end's number the result has:
// 10, not the 0 at the same place, and 10 on the lower copy under C's zero.
TEST(Demonstration, ResultsAtTheEndsOfDAreReadAsTheyAre) {
    const std::pair<const char*, const char*> cases[] = {
        {"7,6 + 2,4",
         "So geht es: Die Null von C über 7,6 auf D stellen, den Läufer über 2,4 auf C schieben "
         "und darunter auf D 10 ablesen. Ergebnis: 7,6 + 2,4 = 10."},
        {"15 − 5",
         "So geht es: Den Läufer über 15 auf D stellen, die Zunge so schieben, dass 5 auf C unter "
         "dem Läufer steht, und unter der Null von C auf D 10 ablesen. Ergebnis: 15 − 5 = 10."},
        {"5 − 5",
         "So geht es: Den Läufer über 5 auf D stellen, die Zunge so schieben, dass 5 auf C unter "
         "dem Läufer steht, und unter der Null von C auf D 0 ablesen. Ergebnis: 5 − 5 = 0."},
        {"230 · 450",
         "So geht es: Den Index von C über 2,3 auf D stellen, den Läufer über 4,5 auf C der "
         "unteren Kopie schieben und darunter auf D 1,03 ablesen. Ergebnis: 230 · 450 = "
         "103\u202F500."},
    };
    for (const auto& [task, words] : cases)
        EXPECT_EQ(Demonstrate(Parsed(task), {}, kSlideRuleBox).Words(), words);
}

// 10^(758 / 1084) = 5,0034: the rule shows 5, and so do the words.
TEST(Demonstration, AReadingIsNamedAtTheRulesPrecision) {
    const DragState atFive{.SlideOffset = 0, .CursorX = 758 + kLeftIndex - kHairlineFromCursor};
    EXPECT_EQ(ReadingWords(Parsed("Ablesen D"), atFive, kSlideRuleBox), "5");
    EXPECT_EQ(AnswerLine(CheckTaskAnswer(Parsed("Ablesen D"), 5, atFive, kSlideRuleBox)),
              "Ergebnis: richtig");
    // The power of ten is left out of the position, 5 on D, and comes back in the result, 5000.
    EXPECT_EQ(Demonstrate(Parsed("Ablesen D 5000"), {}, kSlideRuleBox).Words(),
              "Der Läufer steht über 5 auf D. Ergebnis: 5000.");
}

}  // namespace
}  // namespace rechenstab

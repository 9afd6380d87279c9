// SPDX-License-Identifier: MIT
// The school rules' kinds and the rule of three: their texts read back and refused, and over
// many series of every kind and level, at three sizes of each rule that offers it, the solution
// is set on the rule's own scales, checks right, a part moved 6 pixels checks wrong, and what the
// demonstration says to read is what the rule's readings show there and a right answer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/number_text.h"
#include "core/rule_registry.h"
#include "practice/answer_check.h"
#include "practice/demonstration.h"
#include "practice/practice_session.h"
#include "practice/school_setting.h"
#include "practice/series.h"
#include "practice/setting_check.h"
#include "practice/solution.h"
#include "practice/worksheet_texts.h"
#include "schoolrule/description.h"
#include "schoolrule/readings.h"
#include "sliderule/description.h"
#include "tests/practice/practice_fixtures.h"

namespace rechenstab {
namespace {

using Reason = TaskRefusal::Reason;

// Parses each spelling and expects one normal form from both TaskSyntax and TaskText. Where the
// two strings of a row differ, the input was a looser spelling: "sqrt 0.0625" becomes "√ 0,0625",
// with the sign for the word and a comma for the point, and "sin 2,5" gains its degree sign. A new
// spelling that is accepted should still be written back in the one form.
TEST(SchoolTaskText, EachFormReadsBackAsWrittenAndInItsLooserSpellings) {
    struct Case {
        const char* written;
        TaskKind kind;
        const char* syntax;
    };
    const Case cases[] = {
        {"2,5²", TaskKind::Square, "2,5²"},
        {"√ 6,25", TaskKind::Root, "√ 6,25"},
        {"sqrt 0.0625", TaskKind::Root, "√ 0,0625"},
        {"2³", TaskKind::Cube, "2³"},
        {"∛27", TaskKind::CubeRoot, "∛ 27"},
        {"4⁻¹", TaskKind::Reciprocal, "4⁻¹"},
        {"sin 30°", TaskKind::Sine, "sin 30°"},
        {"sin 2,5", TaskKind::Sine, "sin 2,5°"},
        {"tan 20°", TaskKind::Tangent, "tan 20°"},
        {"lg 2", TaskKind::Logarithm, "lg 2"},
        {"Kreis d = 2", TaskKind::Circle, "Kreis d = 2"},
        {"2 : 3 = 4 : x", TaskKind::Proportion, "2 : 3 = 4 : x"},
        {"2:3=4:x", TaskKind::Proportion, "2 : 3 = 4 : x"},
        {"√(1 − 0,6²)", TaskKind::Pythagoras, "√(1 − 0,6²)"},
        {"√(1-0.6²)", TaskKind::Pythagoras, "√(1 − 0,6²)"},
        {"1,5 hoch 2,4", TaskKind::Power, "1,5 hoch 2,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const Task task = Parsed(c.written);
        EXPECT_EQ(task.kind, c.kind);
        EXPECT_EQ(TaskSyntax(task), c.syntax);
        EXPECT_EQ(TaskText(task), c.syntax);
    }
    // The C/D rule's tasks keep their meaning: 1 : 4 is a quotient.
    EXPECT_EQ(Parsed("1 : 4").kind, TaskKind::Divide);
}

// A refusal carries a reason and the piece of text it is about, and can be put into words for the
// learner.
TEST(SchoolTaskText, WhatTheScalesDoNotHoldIsRefusedWithAReason) {
    struct Case {
        const char* text;
        Reason reason;
        const char* named;
    };
    // The OffScale rows can all be calculated; it is the rule that cannot show them. For example,
    // tan 60° = 1,73 and 3 hoch 20 is about 3,5 · 10^9. For NotANumber only the unreadable piece
    // is named, "abc" or "y", while the other reasons name the whole task.
    const Case cases[] = {
        {"sin 95°", Reason::OffScale, "sin 95°"},
        {"tan 60°", Reason::OffScale, "tan 60°"},
        {"Kreis d = 1,1", Reason::OffScale, "Kreis d = 1,1"},
        {"√(1 − 0,999²)", Reason::OffScale, "√(1 − 0,999²)"},
        {"1,001 hoch 2", Reason::OffScale, "1,001 hoch 2"},
        {"3 hoch 20", Reason::OffScale, "3 hoch 20"},
        {"lg 0", Reason::NotPositive, "lg 0"},
        {"√ abc", Reason::NotANumber, "abc"},
        {"2 : 0 = 3 : x", Reason::NotPositive, "2 : 0 = 3 : x"},
        {"2 : y = 3 : x", Reason::NotANumber, "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new refusal for each row, so that a reason left over from the row before cannot pass
        // for this one's.
        TaskRefusal refusal;
        EXPECT_FALSE(ParseTask(c.text, refusal));
        EXPECT_EQ(refusal.reason, c.reason);
        EXPECT_EQ(refusal.text, c.named);
        EXPECT_FALSE(RefusalWords(refusal).empty());
    }
}

// Goes through every registered rule, every kind on it and every level, writes 40 tasks of seed 42
// as text and parses them again. This is the guard for a new kind: once a rule offers it, its
// written form must be readable.
TEST(SchoolTaskText, EverySeriesTaskIsReadBackFromItsSyntax) {
    for (const RuleDescription* rule : Rules()) {
        for (const TaskKind kind : KindsOn(*rule)) {
            for (int level = kMinLevel; level <= kMaxLevel; ++level) {
                for (const Task& task : MakeSeries(kind, level, 42, 40)) {
                    const std::string syntax = TaskSyntax(task);
                    SCOPED_TRACE(syntax);
                    TaskRefusal refusal;
                    const std::optional<Task> read = ParseTask(syntax, refusal);
                    // The lines below dereference the parsed task, so the test has to stop here if
                    // it was refused.
                    ASSERT_TRUE(read) << RefusalWords(refusal);
                    EXPECT_EQ(TaskSyntax(*read), syntax);
                    // The doubles are compared exactly. That works because the written digits give
                    // back the same arguments, so the same calculation runs on the same numbers.
                    EXPECT_EQ(*ExactResult(*read), *ExactResult(task));
                }
            }
        }
    }
}

// The scale the result is read on, as the readings name it.
std::string ReadScale(const Task& task) {
    switch (task.kind) {
        case TaskKind::Square:
        case TaskKind::Circle:
            return "A";
        case TaskKind::Cube:
            return "K";
        case TaskKind::Reciprocal:
            return "CI";
        case TaskKind::Logarithm:
            return "L";
        case TaskKind::Power: {
            // The log-log scales are split by the natural logarithm of the result: below 0,1 is
            // LL1, below 1 is LL2, and from 1 on LL3. For 1,5 hoch 2,4 it is 2,4 · 0,405 = 0,97,
            // so the result 2,65 is still read on LL2, just short of its end at e.
            const double lnPower = std::log(*ExactResult(task));
            return lnPower < 0.1 ? "LL1" : lnPower < 1 ? "LL2" : "LL3";
        }
        // The remaining kinds, such as roots, sine, tangent and proportion, end with a reading on
        // D.
        default:
            return "D";
    }
}

// The number the words name after "auf SCALE ".
std::optional<double> SaidReading(const std::string& words, const std::string& scale) {
    // The words announce the reading in one of two ways, "darunter auf" or "Hauptstrich auf", each
    // followed by the scale. These phrases are tied to the demonstration's wording: if it changes,
    // nothing is found and the caller's ASSERT fails.
    const std::string before = "darunter auf " + scale + " ";
    std::size_t at = words.find(before);
    if (at == std::string::npos)
        at = words.find("Hauptstrich auf " + scale + " ");
    if (at == std::string::npos)
        return std::nullopt;
    // Moves from the start of the phrase to the number: it finds the scale's name again and steps
    // over it and one space. From "darunter auf D 7,69 ablesen" this leaves "7,69", which ends at
    // the next space.
    at = words.find(scale + " ", at) + scale.size() + 1;
    const std::size_t end = words.find(' ', at);
    return NumberTextToValue(words.substr(at, end - at));
}

// A rule and the window size from which its box is made. Pixel rounding differs with the size, so
// each size tests different positions.
struct Size {
    const RuleDescription* rule;
    int width;
    int height;
};

// Takes each task round the whole circle: the solution is set, checked, spoiled by a few pixels,
// demonstrated, and read back from the demonstration's own words. The steps build on each other,
// so a wrong solution also shows up as a wrong reading further down.
TEST(SchoolSolution, ChecksRightOffBySixWrongAndTheDemonstrationReadsWhatTheRuleShows) {
    const Size sizes[] = {
        {&RietzRuleDescription(), 1200, 500},    {&RietzRuleDescription(), 900, 420},
        {&RietzRuleDescription(), 1700, 640},    {&DarmstadtRuleDescription(), 1200, 500},
        {&DarmstadtRuleDescription(), 900, 420}, {&DarmstadtRuleDescription(), 1700, 640},
        {&SlideRuleDescription(), 1164, 539},
    };
    for (const Size& size : sizes) {
        const RuleDescription& rule = *size.rule;
        const RuleMetrics box = rule.Box(size.width, size.height);
        for (const TaskKind kind : KindsOn(rule)) {
            // Leaves out the kinds declared before Square, so this relies on the order of the
            // enum: a kind put in ahead of Square would be skipped without notice.
            if (kind < TaskKind::Square)
                continue;
            for (int level = kMinLevel; level <= kMaxLevel; ++level) {
                for (std::uint64_t seed = 1; seed <= 6; ++seed) {
                    // The rule is passed along here, so the tasks drawn are ones this rule can
                    // carry.
                    for (const Task& task : MakeSeries(kind, level, seed, 12, rule)) {
                        SCOPED_TRACE(std::string(rule.Id) + " " + std::to_string(size.width) +
                                     ": " + TaskSyntax(task));
                        // Set and read on scales this rule carries: ST only on Rietz's.
                        EXPECT_TRUE(RuleCarries(task, rule));
                        const Setting solution = SolutionSetting(task, box);
                        const DragState at = DragAt(solution);
                        // A solution the cursor cannot be dragged to would be useless to a
                        // learner, however exact it is.
                        ASSERT_GE(solution.cursor, box.CursorXMin());
                        ASSERT_LE(solution.cursor, box.CursorXMax());
                        const SettingCheck check = CheckSetting(task, at, box);
                        EXPECT_TRUE(check.right) << check.faults;
                        const double exact = *ExactResult(task);
                        EXPECT_EQ(CheckTaskAnswer(task, exact, at, box).verdict,
                                  AnswerCheck::Verdict::Right);
                        // Six pixels to either side must be outside the tolerance at every size,
                        // the narrow 900 box included. Widening the tolerance of CheckSetting
                        // beyond that fails here.
                        for (const int off : {-6, 6}) {
                            DragState cursor = at;
                            cursor.CursorX += off;
                            EXPECT_FALSE(CheckSetting(task, cursor, box).right) << off;
                            // Without a need for the slide its place is not judged, so moving it
                            // would prove nothing.
                            if (NeedsSlide(task)) {
                                DragState slide = at;
                                slide.SlideOffset += off;
                                EXPECT_FALSE(CheckSetting(task, slide, box).right) << off;
                            }
                        }
                        const Demonstration show =
                            Demonstrate(task, {.SlideOffset = 0, .CursorX = 150}, box);
                        // The demonstration starts somewhere else but has to end on the very
                        // pixels of SolutionSetting.
                        EXPECT_EQ(show.End().cursor, solution.cursor);
                        if (NeedsSlide(task))
                            EXPECT_EQ(show.End().slide, solution.slide);
                        const std::string scale = ReadScale(task);
                        const std::optional<double> said = SaidReading(show.Words(), scale);
                        ASSERT_TRUE(said) << show.Words();
                        // ReadHairline belongs to the school rules, so for the C/D rule the
                        // comparison ends once a reading has been found in the words.
                        if (rule.Program != "schoolrule")
                            continue;
                        // What the readings panel shows there, on the slide's back for a power.
                        std::optional<double> shown;
                        // A power is read with the slide turned, and the flag chooses the side
                        // whose scales are listed.
                        for (const HairlineReading& reading :
                             ReadHairline(rule, at, box, NeedsTurnedSlide(task.kind)))
                            if (reading.Scale == scale)
                                shown = reading.Value;
                        ASSERT_TRUE(shown) << scale;
                        // The words give a rounded number. The fixed 0,006 covers rounding to two
                        // decimals, which is off by 0,005 at most, and the relative part grows
                        // with larger values: for 7,7 the limit is about 0,0099.
                        EXPECT_NEAR(*said, *shown, std::fabs(*shown) * 0.0005 + 0.006)
                            << show.Words();
                        // Typed with the decimal point placed, or the characteristic put
                        // before it.
                        const double typed =
                            task.kind == TaskKind::Logarithm
                                ? *said + double(task.a.exponent)
                                : *said * std::pow(10.0, std::round(std::log10(exact / *said)));
                        // A learner who follows the words and places the decimal point must be
                        // told the answer is right, although it is only as fine as the scale.
                        EXPECT_EQ(CheckTaskAnswer(task, typed, at, box).verdict,
                                  AnswerCheck::Verdict::Right)
                            << typed << " for " << exact;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace rechenstab

namespace rechenstab {
namespace {

TEST(SchoolSession, OffersEachSystemsKindsAndSaysTheResultsEquation) {
    EXPECT_EQ(PracticeSession(RietzRuleDescription()).Kinds().size(), 10u);
    PracticeSession darmstadt(DarmstadtRuleDescription());
    // Power closes the Darmstadt list; the order of Kinds is part of what is tested.
    EXPECT_EQ(darmstadt.Kinds().back(), TaskKind::Power);
    darmstadt.Choose(TaskKind::Circle, 1, 1);
    const RuleMetrics box = DarmstadtRuleDescription().StartBox();
    const Task& task = darmstadt.Current();
    // ResultText is used as the typed answer, so a result the program writes itself must also be
    // accepted when typed in.
    const PracticeSession::Verdict verdict =
        darmstadt.Check(DragAt(SolutionSetting(task, box)), box, ResultText(*ExactResult(task)));
    EXPECT_TRUE(verdict.right) << verdict.words;
    // For a circle the verdict spells out the formula with the diameter put in, π · d² : 4,
    // instead of repeating the short task text.
    EXPECT_NE(verdict.words.find("π · " + DecimalText(task.a) + "² : 4 = "), std::string::npos)
        << verdict.words;
    // Sliderule keeps its kinds in their order, the rule of three after them.
    EXPECT_EQ(PracticeSession(SlideRuleDescription()).Kinds(),
              (std::vector<TaskKind>{TaskKind::Multiply, TaskKind::Divide, TaskKind::Add,
                                     TaskKind::Subtract, TaskKind::Read, TaskKind::Proportion}));
}

}  // namespace
}  // namespace rechenstab

namespace rechenstab {
namespace {

// The demonstration says which half of A, which third of K and which index the digits choose.
TEST(SchoolDemonstration, SaysTheHalfTheThirdAndTheIndexTheDigitsChoose) {
    const RuleMetrics box = RietzRuleDescription().StartBox();
    // Digits are grouped from the decimal point, in twos for a square root and in threes for a
    // cube root, and the first group that is not zero decides. 0,625 starts with 62, two digits,
    // so the right half of A; 0,0625 starts with 06, which counts as one digit, so the left. For
    // cubes 2700 splits into 2 and 700 and takes the first third, while 270 is one group of three
    // digits and takes the last.
    const struct {
        const char* task;
        const char* said;
    } cases[] = {
        {"√ 6,25", "beginnt 6,25 mit der Gruppe 6, einer einstelligen Zahl: also die linke"},
        {"√ 0,625", "beginnt 0,625 mit der Gruppe 62, einer zweistelligen Zahl: also die rechte"},
        {"√ 0,0625", "beginnt 0,0625 mit der Gruppe 06, einer einstelligen Zahl: also die linke"},
        {"∛ 0,027", "mit der Gruppe 027, einer zweistelligen Zahl: also das zweite Drittel"},
        {"∛ 2700", "mit der Gruppe 2, einer einstelligen Zahl: also das erste Drittel"},
        {"∛ 270", "mit der Gruppe 270, einer dreistelligen Zahl: also das dritte Drittel"},
        {"2 : 3 = 4 : x", "So geht es: 2 auf C über 3 auf D stellen, den Läufer über 4"},
        {"2 : 3 = 8 : x", "die Zunge um ihre Länge durchschieben"},
        {"lg 0,023", "davor kommt die Kennzahl −2"},
    };
    for (const auto& c : cases) {
        // Only a fragment of the words is searched for. With 2 over 3 set, x is 1,5 times the
        // third number: 4 gives 6 and stays on D, but 8 gives 12 and runs off it, so the slide has
        // to be pushed through by its length.
        const std::string words = Demonstrate(Parsed(c.task), {}, box).Words();
        EXPECT_NE(words.find(c.said), std::string::npos) << c.task << ": " << words;
    }
}

// Right positions on the wrong side of the slide are no setting: a power wants the back, any
// other task the front.
TEST(SchoolSession, ASettingOnTheWrongSideOfTheSlideIsWrong) {
    struct Case {
        TaskKind kind;
        bool turned;
        bool right;
        const char* fault;
    };
    // Each kind appears once on either side with otherwise equal input, so only the side can
    // change the verdict. The fault names the side that is showing. An empty fault is found in any
    // text, so the right rows pass that comparison.
    const Case cases[] = {{TaskKind::Power, true, true, ""},
                          {TaskKind::Power, false, false, "Vorderseite"},
                          {TaskKind::Square, false, true, ""},
                          {TaskKind::Square, true, false, "Rückseite"}};
    const RuleMetrics box = DarmstadtRuleDescription().StartBox();
    for (const Case& c : cases) {
        // A new session for each row keeps an earlier try from having a say in this one.
        PracticeSession session(DarmstadtRuleDescription());
        session.Choose(c.kind, 1, 7);
        const Task& task = session.Current();
        SCOPED_TRACE(TaskSyntax(task) + (c.turned ? " turned" : " front"));
        const PracticeSession::Verdict verdict = session.Check(
            DragAt(SolutionSetting(task, box)), box, ResultText(*ExactResult(task)), c.turned);
        // The wrong side is a wrong try, not an unanswered one, so it counts.
        EXPECT_TRUE(verdict.counted);
        EXPECT_EQ(verdict.right, c.right) << verdict.words;
        EXPECT_NE(verdict.words.find(c.fault), std::string::npos) << verdict.words;
    }
}

}  // namespace
}  // namespace rechenstab

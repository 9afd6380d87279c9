// SPDX-License-Identifier: MIT
#include "practice/worksheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "core/rule_registry.h"
#include "foldedrule/description.h"
#include "practice/answer_check.h"
#include "practice/practice_session.h"
#include "practice/series.h"
#include "practice/shown_result.h"
#include "practice/worksheet_texts.h"
#include "sliderule/description.h"
#include "sliderule/memory_grid.h"
#include "sliderule/readings.h"
#include "tests/practice/practice_fixtures.h"

namespace rechenstab {
namespace {

constexpr Setting kStart{0, kStartCursorX};

std::pair<std::int32_t, std::int32_t> At(const Setting& setting) {
    return {setting.slide, setting.cursor};
}

// What the sheet and its key print of one task, from the task alone.
TEST(Worksheet, ItemOfEachKind) {
    struct Case {
        const char* text;
        const RuleDescription* program;
        ScaleMode mode;
        const char* prompt;
        // What the key accepts as read at the solution.
        const char* read;
        const char* exact;
    };
    const Case cases[] = {
        {"2,3 · 3,4", &SlideRuleDescription(), ScaleMode::Logarithmic, "2,3 · 3,4", "7,79 … 7,85",
         "7,82"},
        // Past the stator's right index: read on the lower copy, the point one place on.
        {"4,6 · 3,4", &SlideRuleDescription(), ScaleMode::Logarithmic, "4,6 · 3,4", "15,6 … 15,7",
         "15,64"},
        {"7,2 : 2,4", &SlideRuleDescription(), ScaleMode::Logarithmic, "7,2 : 2,4", "2,99 … 3,01",
         "3"},
        // Level 3: the scale shows the digits, the power of ten is the learner's; the readings'
        // last digit is a unit here.
        {"0,25 · 3000", &SlideRuleDescription(), ScaleMode::Logarithmic, "0,25 · 3000", "747 … 753",
         "750"},
        {"0,12 : 400", &SlideRuleDescription(), ScaleMode::Logarithmic, "0,12 : 400",
         "0,000299 … 0,000301", "0,0003"},
        {"7,2 + 4,5", &SlideRuleDescription(), ScaleMode::Linear, "7,2 + 4,5", "11,65 … 11,75",
         "11,7"},
        {"23 + 45", &SlideRuleDescription(), ScaleMode::Linear, "23 + 45", "67,5 … 68,5", "68"},
        // 9 lies 0,05 off, the least tolerance of the linear scales, a hair beyond it in
        // doubles: the practice refuses it, and so does the key.
        {"12,4 − 3,45", &SlideRuleDescription(), ScaleMode::Linear, "12,4 − 3,45", "8,90 … 8,99",
         "8,95"},
        {"2 · π", &FoldedRuleDescription(), ScaleMode::Logarithmic, "2 · π", "6,26 … 6,31",
         "6,283"},
        {"2 : π", &FoldedRuleDescription(), ScaleMode::Logarithmic, "2 : π", "0,634 … 0,639",
         "0,6366"},
        // A reading task's prompt keeps its value back: the picture shows where to read.
        {"Ablesen D 3,47", &SlideRuleDescription(), ScaleMode::Logarithmic, "Ablesen D",
         "3,46 … 3,48", "3,47"},
        {"Ablesen D 347", &SlideRuleDescription(), ScaleMode::Logarithmic,
         "Ablesen D, zwischen 100 und 1000", "346 … 348", "347"},
        {"Ablesen CF 0,234", &FoldedRuleDescription(), ScaleMode::Logarithmic,
         "Ablesen CF, zwischen 0,1 und 1", "0,233 … 0,235", "0,234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Task task = Parsed(c.text);
        const WorksheetItem item = MakeWorksheetItem(task);
        EXPECT_EQ(item.text, c.text);
        EXPECT_EQ(item.prompt, c.prompt);
        EXPECT_EQ(item.rule, c.program);
        EXPECT_EQ(item.mode, c.mode);
        EXPECT_EQ(At(item.solution), At(SolutionSetting(task, c.program->StartBox())));
        const bool reading = task.kind == TaskKind::Read;
        EXPECT_EQ(At(item.start), At(reading ? item.solution : kStart));
        EXPECT_EQ(RangeText(item.read), c.read);
        EXPECT_EQ(item.exact, c.exact);
    }
}

// The sheet asks what the picture leaves to the learner; the key names the task and its answer.
TEST(Worksheet, AnItemsHeadingsAndKeyLine) {
    struct Case {
        const char* text;
        int number;
        const char* onSheet;
        const char* inKey;
        const char* keyLine;
    };
    const Case cases[] = {
        {"4,6 · 3,4", 1, "Aufgabe 1: 4,6 · 3,4", "Aufgabe 1: 4,6 · 3,4",
         "abgelesen 15,6 … 15,7 · genau 15,64"},
        {"Ablesen D 34,7", 12, "Aufgabe 12: Ablesen D, zwischen 10 und 100",
         "Aufgabe 12: Ablesen D 34,7", "abgelesen 34,6 … 34,8 · genau 34,7"},
        {"130 + 50", 20, "Aufgabe 20: 130 + 50", "Aufgabe 20: 130 + 50",
         "abgelesen 175 … 185 · genau 180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const WorksheetItem item = MakeWorksheetItem(Parsed(c.text));
        EXPECT_EQ(ItemHeading(c.number, item, false), c.onSheet);
        EXPECT_EQ(ItemHeading(c.number, item, true), c.inKey);
        EXPECT_EQ(KeyLine(item), c.keyLine);
    }
}

TEST(Worksheet, DefaultBoxesAreTheWindows) {
    EXPECT_EQ(SlideRuleDescription().StartBox().Width, kSlideRuleBox.Width);
    EXPECT_EQ(SlideRuleDescription().StartBox().Height, kSlideRuleBox.Height);
    EXPECT_EQ(FoldedRuleDescription().StartBox().Width, 911);
    EXPECT_EQ(FoldedRuleDescription().StartBox().Height, 428);
}

// What the C/D rule's own readings show at the solution, on D under the hairline for a product
// and at C's index for a quotient, with only the point moved, lies in what the key accepts.
TEST(Worksheet, ReadingsAtTheSolutionAreInTheKeysRange) {
    for (const TaskKind kind : {TaskKind::Multiply, TaskKind::Divide}) {
        for (int level = kMinLevel; level <= kMaxLevel; ++level) {
            for (const WorksheetItem& item : SeriesWorksheet(kind, level, 42, kMaxWorksheetTasks)) {
                SCOPED_TRACE(item.text);
                MemoryReadingsGrid readings;
                WriteReadings(readings, ScaleMode::Logarithmic, DragAt(item.solution),
                              kSlideRuleBox);
                const double shown =
                    NumberTextToValue(readings.Cell(2, kind == TaskKind::Multiply ? 3 : 1));
                const double exact = *ExactResult(item.task);
                const double read = shown * std::pow(10.0, std::round(std::log10(exact / shown)));
                EXPECT_LE(NumberTextToValue(item.read.least), read * (1 + 1e-12));
                EXPECT_GE(NumberTextToValue(item.read.most), read * (1 - 1e-12));
            }
        }
    }
}

TEST(Worksheet, ReadingTaskReadsWhatThePracticeReads) {
    for (const ReadScale scale : {ReadScale::D, ReadScale::CF}) {
        for (int level = kMinLevel; level <= kMaxLevel; ++level) {
            for (const WorksheetItem& item :
                 SeriesWorksheet(TaskKind::Read, level, 7, kMaxWorksheetTasks, scale)) {
                SCOPED_TRACE(item.text);
                const double read =
                    ReadingResult(item.task, DragAt(item.solution), item.rule->StartBox());
                EXPECT_LE(NumberTextToValue(item.read.least), read + 0.005 * read);
                EXPECT_GE(NumberTextToValue(item.read.most), read - 0.005 * read);
                EXPECT_EQ(At(item.start), At(item.solution));
            }
        }
    }
}

TEST(Worksheet, SeriesIsThePracticeSeries) {
    const std::vector<Task> tasks = MakeSeries(TaskKind::PiMultiply, 2, 42, 8);
    const std::vector<WorksheetItem> items = SeriesWorksheet(TaskKind::PiMultiply, 2, 42, 8);
    ASSERT_EQ(items.size(), tasks.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].text, TaskText(tasks[i]));
    EXPECT_EQ(SeriesWorksheet(TaskKind::Multiply, 1, 1, 500).size(),
              std::size_t(kMaxWorksheetTasks));
}

TEST(Worksheet, WrittenList) {
    struct Case {
        const char* written;
        std::vector<std::string> texts;
        const char* refusal;
    };
    const std::string many = [] {
        std::string text;
        for (int i = 0; i <= kMaxWorksheetTasks; ++i)
            text += "2 · 3;";
        return text;
    }();
    const std::string farOut = "2 · 3; Ablesen D 1" + std::string(400, '0');
    const std::string farOutRefusal = "Aufgabe 2 von 2: „" + farOut.substr(farOut.find("Ablesen")) +
                                      "“ lässt sich nicht einstellen: nur Zahlen von "
                                      "0,000000000000001 bis 1000000000000000";
    // The longest text taken, its characters counted, not its bytes: "·" is two of them.
    const std::string longest = "2 · 3;" + std::string(kMaxWorksheetText - 6, ' ');
    const std::string tooLong = longest + "·";
    const Case cases[] = {
        {"2,3·3,4;7,2:2,4", {"2,3 · 3,4", "7,2 : 2,4"}, ""},
        {" 2 * pi ; 23+45 ;Ablesen CF 4,5; ", {"2 · π", "23 + 45", "Ablesen CF 4,5"}, ""},
        {longest.c_str(), {"2 · 3"}, ""},
        {"2,3·3,4;7,2::2,4;5", {}, "Aufgabe 2 von 3: „:2,4“ ist keine Zahl"},
        {"2,3·3,4;Ablesen D",
         {},
         "Aufgabe 2 von 2: Eine Ableseaufgabe auf dem Blatt nennt den Wert zum Einstellen, etwa "
         "„Ablesen D 3,47“"},
        {"3 − 5",
         {},
         "Aufgabe 1 von 1: „3 − 5“ lässt sich nicht einstellen: der Stab zieht nur eine kleinere "
         "Zahl von einer größeren ab"},
        // Tasks no rule can set are refused at once, however far out.
        {"Ablesen D -3; 2 * -3",
         {},
         "Aufgabe 1 von 2: „Ablesen D -3“ lässt sich nicht einstellen: die logarithmischen Skalen "
         "tragen nur Zahlen über null"},
        {"2 : -3",
         {},
         "Aufgabe 1 von 1: „2 : -3“ lässt sich nicht einstellen: die logarithmischen Skalen "
         "tragen nur Zahlen über null"},
        {farOut.c_str(), {}, farOutRefusal.c_str()},
        {" ; ", {}, "Keine Aufgaben: mit ; getrennt schreiben, etwa „2,3 · 3,4; 7,2 : 2,4“"},
        {many.c_str(), {}, "21 Aufgaben, mehr als die 20, die ein Blatt fasst"},
        {tooLong.c_str(), {}, "Mehr als 2000 Zeichen: so lang sind die Aufgaben eines Blatts nie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        WorksheetRefusal refusal;
        const auto items = WrittenWorksheet(c.written, refusal);
        EXPECT_EQ(items ? "" : RefusalWords(refusal), c.refusal);
        EXPECT_EQ(items.has_value(), c.texts.size() > 0);
        std::vector<std::string> texts;
        for (const WorksheetItem& item : items.value_or(std::vector<WorksheetItem>{})) {
            texts.push_back(item.text);
            // What the page hands on makes the same item again.
            TaskRefusal refusal;
            const std::optional<Task> again = ParseTask(item.syntax, refusal);
            ASSERT_TRUE(again) << item.syntax << ": " << RefusalWords(refusal);
            EXPECT_EQ(MakeWorksheetItem(*again).text, item.text);
        }
        EXPECT_EQ(texts, c.texts);
    }
}

// Each reason ParseTask refuses a task for, in the German the pages show; rule-render's tests
// read its English lines for the same refusals.
TEST(Worksheet, EveryTaskRefusalHasItsGermanWords) {
    using Reason = TaskRefusal::Reason;
    const std::pair<const char*, const char*> cases[] = {
        {"· 3", "Eine Aufgabe beginnt mit einer Zahl: „2,3 · 3,4“, „7 : π“ oder „Ablesen D 3,47“"},
        {"2 · 3,4,5", "„3,4,5“ ist keine Zahl"},
        {"2 3", "In „2 3“ fehlt die Rechenart: eine von · * x : / + − -"},
        {"2 + π", "π steht nur bei · oder :"},
        {"Ablesen E 3", "Eine Ableseaufgabe nennt ihre Skala: „Ablesen D“ oder „Ablesen CF“"},
        {"Ablesen D 0",
         "Auf einer logarithmischen Skala kann der Läuferstrich nicht über 0 stehen"},
        {"2 · 10000000000000000",
         "„2 · 10000000000000000“ lässt sich nicht einstellen: nur Zahlen von 0,000000000000001 "
         "bis 1000000000000000"},
        {"Ablesen CF -3",
         "„Ablesen CF -3“ lässt sich nicht einstellen: die logarithmischen Skalen tragen nur "
         "Zahlen über null"},
        {"3 + -4",
         "„3 + -4“ lässt sich nicht einstellen: die linearen Skalen beginnen bei 0 und tragen "
         "keine negativen Zahlen"},
        {"2,6 − 8,1",
         "„2,6 − 8,1“ lässt sich nicht einstellen: der Stab zieht nur eine kleinere Zahl von "
         "einer größeren ab"},
    };
    std::set<Reason> reasons;
    for (const auto& [text, words] : cases) {
        SCOPED_TRACE(text);
        TaskRefusal refusal;
        EXPECT_FALSE(ParseTask(text, refusal));
        EXPECT_EQ(RefusalWords(refusal), words);
        reasons.insert(refusal.reason);
    }
    EXPECT_EQ(reasons.size(), std::size_t(Reason::SmallerMinuend) + 1) << "a reason untested";
}

// Every value the key writes from its least to its most reading, in steps of the readings'
// last digit on that scale, is what the practice calls right at the solution; one step beyond
// either bound is not. Over whole series of every kind and level on both rules.
TEST(Worksheet, KeysRangeIsWhatThePracticeAcceptsAtTheSolution) {
    for (const RuleDescription* rule : Rules()) {
        const RuleDescription& program = *rule;
        const RuleMetrics box = program.StartBox();
        for (const TaskKind kind : KindsOn(program)) {
            for (int level = kMinLevel; level <= kMaxLevel; ++level) {
                for (const std::uint64_t seed : {std::uint64_t{3}, std::uint64_t{987654321}}) {
                    PracticeSession session(program);
                    session.Choose(kind, level, seed);
                    for (const WorksheetItem& item :
                         SeriesWorksheet(kind, level, seed, kMaxWorksheetTasks, program)) {
                        SCOPED_TRACE(item.text + ": " + RangeText(item.read));
                        ASSERT_EQ(TaskText(session.Current()), item.text);
                        const DragState at = DragAt(item.solution);
                        const double step =
                            2 * ShownResultAt(item.task, item.solution, box,
                                              TaskResult(item.task, at, box), TermPower(item.task))
                                    .HalfDigit();
                        const int decimals = std::max(0, -int(std::lround(std::log10(step))));
                        const double least = NumberTextToValue(item.read.least);
                        const double most = NumberTextToValue(item.read.most);
                        ASSERT_FALSE(item.read.least.empty());
                        const long long steps = std::llround((most - least) / step);
                        EXPECT_NEAR(least + double(steps) * step, most, 1e-6 * step);
                        for (long long i = -1; i <= steps + 1; ++i) {
                            const std::string typed =
                                FormatNumber(least + double(i) * step, 1, decimals);
                            EXPECT_EQ(session.Check(at, box, typed).right, i >= 0 && i <= steps)
                                << typed;
                        }
                        session.Next();
                    }
                }
            }
        }
    }
}

// The print size rule-render --width-mm 180 draws at: 2126 device pixels, 3-pixel pens.
TEST(Worksheet, PrintScale) {
    EXPECT_DOUBLE_EQ(WorksheetPrintSize(SlideRuleDescription()).Scale, 2126.0 / 1164);
    EXPECT_DOUBLE_EQ(WorksheetPrintSize(FoldedRuleDescription()).Scale, 2126.0 / 911);
    EXPECT_EQ(WorksheetPrintSize(SlideRuleDescription()).LeastPenPixels, 3);
}

}  // namespace
}  // namespace rechenstab

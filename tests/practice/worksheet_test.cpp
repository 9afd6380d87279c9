// SPDX-License-Identifier: MIT
#include "practice/worksheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "practice/answer_check.h"
#include "practice/series.h"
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
        Program program;
        ScaleMode mode;
        const char* prompt;
        const char* read;
        const char* exact;
    };
    const Case cases[] = {
        {"2,3 · 3,4", Program::SlideRule, ScaleMode::Logarithmic, "2,3 · 3,4", "7,82", "7,82"},
        // Past the stator's right index: read on the lower copy, the point one place on.
        {"4,6 · 3,4", Program::SlideRule, ScaleMode::Logarithmic, "4,6 · 3,4", "15,6", "15,64"},
        {"7,2 : 2,4", Program::SlideRule, ScaleMode::Logarithmic, "7,2 : 2,4", "3", "3"},
        // Level 3: the scale shows the digits, the power of ten is the learner's; 7,5 falls
        // between two pixels, and the nearer reads 7,49.
        {"0,25 · 3000", Program::SlideRule, ScaleMode::Logarithmic, "0,25 · 3000", "749", "750"},
        {"0,12 : 400", Program::SlideRule, ScaleMode::Logarithmic, "0,12 : 400", "0,0003",
         "0,0003"},
        {"7,2 + 4,5", Program::SlideRule, ScaleMode::Linear, "7,2 + 4,5", "11,7", "11,7"},
        {"23 + 45", Program::SlideRule, ScaleMode::Linear, "23 + 45", "68", "68"},
        {"12,4 − 3,45", Program::SlideRule, ScaleMode::Linear, "12,4 − 3,45", "8,95", "8,95"},
        {"2 · π", Program::FoldedRule, ScaleMode::Logarithmic, "2 · π", "6,28", "6,283"},
        {"2 : π", Program::FoldedRule, ScaleMode::Logarithmic, "2 : π", "0,637", "0,6366"},
        // A reading task's prompt keeps its value back: the picture shows where to read.
        {"Ablesen D 3,47", Program::SlideRule, ScaleMode::Logarithmic, "Ablesen D", "3,47", "3,47"},
        {"Ablesen D 347", Program::SlideRule, ScaleMode::Logarithmic,
         "Ablesen D, zwischen 100 und 1000", "347", "347"},
        {"Ablesen CF 0,234", Program::FoldedRule, ScaleMode::Logarithmic,
         "Ablesen CF, zwischen 0,1 und 1", "0,234", "0,234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Task task = Parsed(c.text);
        const WorksheetItem item = MakeWorksheetItem(task);
        EXPECT_EQ(item.text, c.text);
        EXPECT_EQ(item.prompt, c.prompt);
        EXPECT_EQ(item.program, c.program);
        EXPECT_EQ(item.mode, c.mode);
        EXPECT_EQ(At(item.solution), At(SolutionSetting(task, DefaultBox(c.program))));
        const bool reading = task.kind == TaskKind::Read;
        EXPECT_EQ(At(item.start), At(reading ? item.solution : kStart));
        EXPECT_EQ(item.read, c.read);
        EXPECT_EQ(item.exact, c.exact);
    }
}

TEST(Worksheet, DefaultBoxesAreTheWindows) {
    EXPECT_EQ(DefaultBox(Program::SlideRule).Width, kSlideRuleBox.Width);
    EXPECT_EQ(DefaultBox(Program::SlideRule).Height, kSlideRuleBox.Height);
    EXPECT_EQ(DefaultBox(Program::FoldedRule).Width, 911);
    EXPECT_EQ(DefaultBox(Program::FoldedRule).Height, 428);
}

// The read result is what the C/D rule's own readings show at the solution, on D under the
// hairline for a product and at C's index for a quotient, with only the point moved.
TEST(Worksheet, ReadDigitsAreTheReadingsAtTheSolution) {
    for (const TaskKind kind : {TaskKind::Multiply, TaskKind::Divide}) {
        for (int level = kMinLevel; level <= kMaxLevel; ++level) {
            for (const WorksheetItem& item : SeriesWorksheet(kind, level, 42, kMaxWorksheetTasks)) {
                SCOPED_TRACE(item.text);
                MemoryReadingsGrid readings;
                WriteReadings(readings, ScaleMode::Logarithmic, DragAt(item.solution),
                              kSlideRuleBox);
                const double shown =
                    NumberTextToValue(readings.Cell(2, kind == TaskKind::Multiply ? 3 : 1));
                const double read = NumberTextToValue(item.read);
                const double power = std::round(std::log10(read / shown));
                EXPECT_NEAR(read, shown * std::pow(10.0, power), 1e-9 * read);
                EXPECT_NEAR(read, *ExactResult(item.task), 0.005 * read);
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
                    ReadingResult(item.task, DragAt(item.solution), DefaultBox(item.program));
                EXPECT_NEAR(NumberTextToValue(item.read), read, 0.006 * read);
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
        const char* error;
    };
    const std::string many = [] {
        std::string text;
        for (int i = 0; i <= kMaxWorksheetTasks; ++i)
            text += "2 · 3;";
        return text;
    }();
    const std::string farOut = "2 · 3; Ablesen D 1" + std::string(400, '0');
    const std::string farOutError = "task 2 of 2: cannot set '" +
                                    farOut.substr(farOut.find("Ablesen")) +
                                    "': numbers from 0,000000000000001 to 1000000000000000 only";
    const Case cases[] = {
        {"2,3·3,4;7,2:2,4", {"2,3 · 3,4", "7,2 : 2,4"}, ""},
        {" 2 * pi ; 23+45 ;Ablesen CF 4,5; ", {"2 · π", "23 + 45", "Ablesen CF 4,5"}, ""},
        {"2,3·3,4;7,2::2,4;5", {}, "task 2 of 3: ':2,4' is not a number"},
        {"2,3·3,4;Ablesen D",
         {},
         "task 2 of 2: a reading task on a worksheet names the value to set, as in "
         "'Ablesen D 3,47'"},
        {"3 − 5",
         {},
         "task 1 of 1: cannot set '3 − 5': the rule subtracts a smaller number "
         "from a larger one only"},
        // Tasks no rule can set are refused at once, however far out.
        {"Ablesen D -3; 2 * -3",
         {},
         "task 1 of 2: cannot set 'Ablesen D -3': the logarithmic scales hold numbers above zero "
         "only"},
        {farOut.c_str(), {}, farOutError.c_str()},
        {" ; ", {}, "no tasks: write them separated by ';', as in '2,3 · 3,4; 7,2 : 2,4'"},
        {many.c_str(), {}, "21 tasks, more than the 20 a worksheet holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        std::string error;
        const auto items = WrittenWorksheet(c.written, error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(items.has_value(), c.texts.size() > 0);
        std::vector<std::string> texts;
        for (const WorksheetItem& item : items.value_or(std::vector<WorksheetItem>{}))
            texts.push_back(item.text);
        EXPECT_EQ(texts, c.texts);
    }
}

// The print size rule-render --width-mm 180 draws at: 2126 device pixels, 3-pixel pens.
TEST(Worksheet, PrintScale) {
    EXPECT_DOUBLE_EQ(WorksheetPrintSize(Program::SlideRule).Scale, 2126.0 / 1164);
    EXPECT_DOUBLE_EQ(WorksheetPrintSize(Program::FoldedRule).Scale, 2126.0 / 911);
    EXPECT_EQ(WorksheetPrintSize(Program::SlideRule).LeastPenPixels, 3);
}

}  // namespace
}  // namespace rechenstab

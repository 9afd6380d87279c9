// SPDX-License-Identifier: MIT
#include "practice/worksheet.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/power_of_ten.h"
#include "foldedrule/model.h"
#include "foldedrule/scene.h"
#include "practice/answer_check.h"
#include "practice/rule_places.h"
#include "practice/series.h"
#include "practice/worksheet_texts.h"
#include "sliderule/model.h"

namespace rechenstab {
namespace {

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// The scale the result is read on and the place there, in pixels from D's left index: the
// hairline for a product, a sum and the π tasks, C's index for a quotient and a difference.
struct ResultPlace {
    ScalePlaces scale;
    double pixels;
};

ResultPlace ResultPlaceAt(const Task& task, const Setting& setting, std::int64_t s) {
    const double hairline = double(std::int64_t{setting.cursor} + kHairlineFromCursor - kLeftIndex);
    const ScaleMode mode = ModeFor(task);
    const ScalePlaces d{mode, s, 0};
    const ScalePlaces folded{ScaleMode::Logarithmic, s, FoldShiftFor(s)};
    switch (task.kind) {
        case TaskKind::Multiply:
        case TaskKind::Add:
        case TaskKind::PiMultiply:
            return {d, hairline};
        case TaskKind::Divide:
        case TaskKind::Subtract:
            return {d, double(setting.slide)};
        case TaskKind::PiDivide:
            return {folded, hairline};
        case TaskKind::Read:
            return {task.scale == ReadScale::CF ? folded : d, hairline};
    }
    return {d, hairline};
}

// Moves the decimal comma of "1,56" `places` to the right (left where negative).
std::string ShiftComma(const std::string& text, long long places) {
    const std::size_t comma = text.find(',');
    std::string digits = text.substr(0, comma);
    if (comma != std::string::npos)
        digits += text.substr(comma + 1);
    const long long count = (long long)digits.size();
    const long long point = (comma == std::string::npos ? count : (long long)comma) + places;
    std::string integer;
    std::string fraction;
    for (long long i = std::min(point, 0LL); i < std::max(point, count); ++i) {
        const char digit = i >= 0 && i < count ? digits[std::size_t(i)] : '0';
        (i < point ? integer : fraction) += digit;
    }
    const std::size_t first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? "0" : integer.substr(first);
    return fraction.empty() ? integer : integer + "," + fraction;
}

std::string ReadText(const Task& task, const Setting& solution, const RuleMetrics& box,
                     double exact) {
    const ResultPlace place = ResultPlaceAt(task, solution, box.ScaleLength);
    double read = place.scale.ValueAt(place.pixels);
    if (ModeFor(task) == ScaleMode::Logarithmic)
        return ShiftComma(FormatNumber(read, 1, 2), std::lround(std::log10(exact / read)));
    // Past ten units the result stands on the lower copy's D, numbered 10 … 20.
    const int power = TermPower(task);
    const double units = exact / PowerOfTen(power);
    read += 10 * std::round((units - read) / 10);
    return ShiftComma(FormatNumber(read, 1, 2), power);
}

std::string Prompt(const Task& task) {
    if (task.kind != TaskKind::Read)
        return TaskText(task);
    const std::string text = TaskText({TaskKind::Read, {}, {}, task.scale});
    return task.a.exponent == 0 ? text : text + ", " + RangeWords(task.a.exponent);
}

}  // namespace

RuleMetrics DefaultBox(Program program) {
    if (program == Program::FoldedRule)
        return {FoldedRuleModel::kBoxWidth, FoldedRuleModel::kBoxHeight};
    return {SlideRuleModel::kClientWidth, SlideRuleModel::kBoxHeight};
}

WorksheetItem MakeWorksheetItem(const Task& task) {
    const Program program = ProgramFor(task);
    const RuleMetrics box = DefaultBox(program);
    WorksheetItem item{.task = task,
                       .text = TaskText(task),
                       .prompt = Prompt(task),
                       .program = program,
                       .mode = ModeFor(task),
                       .start = {0, kStartCursorX},
                       .solution = SolutionSetting(task, box),
                       .read = {},
                       .exact = {}};
    const bool reading = task.kind == TaskKind::Read;
    if (reading)
        item.start = item.solution;
    const double exact = reading ? task.a.Value() : *ExactResult(task);
    item.read = ReadText(task, item.solution, box, exact);
    item.exact = reading ? DecimalText(task.a) : ResultText(exact);
    return item;
}

std::vector<WorksheetItem> SeriesWorksheet(TaskKind kind, int level, std::uint64_t seed, int count,
                                           ReadScale scale) {
    std::vector<WorksheetItem> items;
    for (const Task& task : MakeSeries(kind, std::clamp(level, kMinLevel, kMaxLevel), seed,
                                       std::clamp(count, 1, kMaxWorksheetTasks), scale))
        items.push_back(MakeWorksheetItem(task));
    return items;
}

std::optional<std::vector<WorksheetItem>> WrittenWorksheet(std::string_view text,
                                                           std::string& error) {
    std::vector<std::string_view> written;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        // A ";" at the end, or two in a row, leave no task out.
        if (const std::string_view part = Trim(text.substr(start, end - start)); !part.empty())
            written.push_back(part);
        start = end + 1;
    }
    if (written.empty()) {
        error = "no tasks: write them separated by ';', as in '2,3 · 3,4; 7,2 : 2,4'";
        return std::nullopt;
    }
    if (int(written.size()) > kMaxWorksheetTasks) {
        error = std::to_string(written.size()) + " tasks, more than the " +
                std::to_string(kMaxWorksheetTasks) + " a worksheet holds";
        return std::nullopt;
    }
    std::vector<WorksheetItem> items;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const std::string which =
            "task " + std::to_string(i + 1) + " of " + std::to_string(written.size()) + ": ";
        std::string why;
        const std::optional<Task> task = ParseTask(written[i], why);
        if (!task) {
            error = which + why;
            return std::nullopt;
        }
        // On paper the picture has to show the hairline set for the learner.
        if (task->kind == TaskKind::Read && task->a.IsZero()) {
            error = which +
                    "a reading task on a worksheet names the value to set, as in "
                    "'Ablesen D 3,47'";
            return std::nullopt;
        }
        items.push_back(MakeWorksheetItem(*task));
    }
    return items;
}

PrintSize WorksheetPrintSize(Program program) {
    return PrintSizeFor(DefaultBox(program).Width, kWorksheetPictureMm, kWorksheetDpi);
}

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/rule_registry.h"
#include "core/scale_mode.h"
#include "practice/series.h"
#include "practice/task.h"
#include "tools/rule_render/input_events.h"
#include "tools/rule_render/option_error.h"

namespace rechenstab {

// What is printed: the rule's report, a series of tasks without any rule, or the verdict on a
// task at the rule's setting.
// Solve: a picture of a task's solution, reported with what the practice accepts as read there.
enum class Request { Picture, Solve, Series, Check };

struct SeriesChoice {
    TaskKind kind = TaskKind::Multiply;
    int level = kMinLevel;
    std::uint64_t seed = 1;
    int count = 10;
    ReadScale scale = ReadScale::D;
    // The rule named with --program, whose scales the series is made for.
    const RuleDescription* rule = nullptr;
};

constexpr int kDefaultPrintDpi = 300;

struct RenderOptions {
    Request request = Request::Picture;
    const RuleDescription* rule = *Rules().begin();
    // -1 until given: each program has its own paint-box size at its layout.
    int width = -1;
    int height = -1;
    std::int32_t slide = 0;
    std::int32_t cursor = 150;
    ScaleMode mode = ScaleMode::Logarithmic;
    int dpi = 96;
    // Device pixels to a logical one: the same layout drawn that much finer.
    double scale = 1;
    // --width-mm: the scale is the one that makes the picture this wide at printDpi, which
    // --dpi then gives; the texts keep the screen's dpi, so the layout stays the screen's.
    std::optional<double> widthMm;
    int printDpi = kDefaultPrintDpi;
    // --least-pen: pens at least this many device pixels wide, as a web page keeps a rule
    // shrunk on a screen of many device pixels to a CSS pixel.
    int leastPenPixels = 1;
    // From --multiply, --add, --solve or --check.
    std::optional<Task> task;
    // The task decides slide and cursor: they start at its solution.
    bool solved = false;
    // --check's typed result.
    std::optional<double> answer;
    SeriesChoice series;
    std::vector<InputEvent> events;
    // --turn: the slide's back up, on a rule whose slide has one.
    bool turned = false;
    // --ticks: every tick drawn listed after the report.
    bool ticks = false;
    // Empty for a check that is not to be drawn, and for a series.
    std::string out;
};

struct ParsedOptions {
    RenderOptions options;
    // --help (or -h) was among the arguments: show the usage and look at nothing else.
    bool help = false;
    // --version was, and --help was not: show the version and look at nothing else.
    bool version = false;
    // None when the arguments are good.
    std::optional<OptionError> error;
};

ParsedOptions ParseRenderOptions(const std::vector<std::string>& args);

constexpr int kMaxSide = 16384;
constexpr int kMaxDpi = 2400;
constexpr int kMaxLeastPenPixels = 64;
constexpr double kMinScale = 0.25;
constexpr double kMaxScale = 16;
constexpr double kMinWidthMm = 1;
constexpr double kMaxWidthMm = 10000;
constexpr int kMaxSeriesCount = 1000;

// The values an option takes, both ends included.
struct Range {
    double low;
    double high;

    bool Holds(double value) const { return value >= low && value <= high; }
};

// A number as the help and the refusals write it: "0.25", "16", "10000".
std::string OptionNumberText(double number);

// A rule as the command line names it: "sliderule", "schoolrule --system darmstadt".
std::string RuleOnCommandLine(const RuleDescription& rule);

}  // namespace rechenstab

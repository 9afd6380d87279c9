// SPDX-License-Identifier: MIT
#include "sliderule/readings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue.h"
#include "sliderule/memory_grid.h"
#include "sliderule/scene.h"

namespace rechenstab {
namespace {

// Checks the numbers a slide rule setting produces as text: slide offset, cursor position, width
// and scale mode go in, table cells and a task line come out. The parameterised test and the
// out-of-range test share one helper that computes readings without painting, each time into a
// fresh grid. The last test takes the longer path, writing the headers first and then painting a
// whole scene, and expects the same figures to arrive in the grid.
constexpr ScaleMode kLog = ScaleMode::Logarithmic;
constexpr ScaleMode kLinear = ScaleMode::Linear;

struct Case {
    int width;
    int slide;
    // Left edge of the cursor, not the hairline, which stands 60 pixels further right: 150 puts
    // the hairline at 210, and -20 puts it on the left index at 40.
    int cursor;
    ScaleMode mode;
    // Cells (2, 1), (1, 2), (2, 3), (1, 3); an empty text is not checked.
    std::vector<std::string> cells;
    // Compared in full for each table row, so unlike a cell it cannot be left blank to skip the
    // check.
    std::string taskLine;
};

MemoryReadingsGrid Readings(const Case& c) {
    MemoryReadingsGrid grid;
    // The height stays at 539 while the width varies, since the width sets the scale length that
    // turns pixels into values.
    WriteReadings(grid, c.mode, DragState{c.slide, c.cursor}, RuleMetrics(c.width, 539));
    return grid;
}

class ReadingsTable : public testing::TestWithParam<Case> {};

TEST_P(ReadingsTable, CellsAndTaskLine) {
    const Case& c = GetParam();
    const MemoryReadingsGrid grid = Readings(c);
    // Column comes before row, in the same order as the texts in Case. A Case may list fewer than
    // four texts, which leaves the remaining cells unchecked, but more than four would index past
    // this list.
    const std::vector<std::pair<int, int>> cells = {{2, 1}, {1, 2}, {2, 3}, {1, 3}};
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
        if (c.cells[i].empty())
            continue;
        EXPECT_EQ(c.cells[i], grid.Cell(cells[i].first, cells[i].second))
            << "cell (" << cells[i].first << ", " << cells[i].second << ")";
    }
    // These two cells hold the index's own value, so they stay the same wherever slide and cursor
    // stand.
    const std::string index = c.mode == kLog ? "1" : "0";
    EXPECT_EQ(index, grid.Cell(1, 1));
    EXPECT_EQ(index, grid.Cell(2, 2));
    EXPECT_EQ(c.taskLine, grid.TaskLine());
}

// Expected values follow from a scale length of width minus 80. At width 1164 that is 1084, and
// cursor 150 stands 170 pixels past the left index: 10^(170/1084) = 1,43 logarithmic, 10 *
// 170/1084 = 1,57 linear. With the slide at 300, 1,43 / 1,89 gives 0,759, which is read a decade
// up as 7,59. Tests are named by position, so inserting a row renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Settings, ReadingsTable,
    testing::Values(
        // The start-up setting.
        Case{1164, 0, 150, kLog, {"1", "10", "1,43", "1,43"}, "1 · 1,43 = 1,43"},
        Case{1164, 0, 150, kLinear, {"0", "10", "1,57", "1,57"}, "0+1,57 = 1,57"},
        // A product above 10 is read on the lower rule and carried a decade up.
        Case{1164, 300, 150, kLog, {"1,89", "5,29", "1,43", "7,59"}, "1,89 · 7,59 = 14,3"},
        Case{1164, 300, 150, kLinear, {"2,77", "7,23", "1,57", "8,8"}, "2,77+8,8 = 11,57"},
        Case{1164, 300, 600, kLog, {}, "1,89 · 1,97 = 3,73"},
        Case{1164, 300, 600, kLinear, {}, "2,77+2,95 = 5,72"},
        // The slide one scale length to the right.
        Case{1164, 1084, 150, kLog, {"10", "1"}, "10 · 1,43 = 14,3"},
        Case{1164, 1084, 150, kLinear, {"10", "0", "1,57", "1,57"}, "10+1,57 = 11,57"},
        // The hairline on the right index reads exactly 10, on the left one 1 or 0.
        Case{1164, 0, 1064, kLog, {"", "", "10"}, "1 · 10 = 10"},
        Case{1164, 0, 1064, kLinear, {"", "", "10"}, "0+10 = 10"},
        Case{1164, 0, -20, kLog, {"", "", "1"}, "1 · 1 = 1"},
        Case{1164, 0, -20, kLinear, {"", "", "0"}, "0+0 = 0"},
        // A product of exactly 10 is not carried.
        Case{1164, 326, -20, kLog, {"2", "5", "1", "5"}, "2 · 5 = 1"},
        // Operands whose doubles multiply or add to just above 10 are.
        Case{1080, 204, 980, kLog, {"1,6", "", "10", "6,25"}, "1,6 · 6,25 = 100"},
        Case{1080, 1, 980, kLinear, {"0,01", "", "10", "9,99"}, "0,01+9,99 = 20"},
        // Beyond one scale length.
        Case{1164, 2710, 150, kLog, {"31,62", "3,16", "", "0,05"}, "31,62 · 0,05 = 1,43"},
        Case{1164, 1355, 150, kLinear, {"12,5", "-2,5"}, "12,5+-0,93 = 11,57"},
        Case{1164, -1355, 150, kLinear, {"-2,5", "12,5", "1,57", "14,07"}, "-2,5+14,07 = 11,57"},
        // The readings follow the width, because positions are pixels.
        Case{600, 0, 150, kLog, {}, "1 · 2,12 = 2,12"},
        Case{600, 0, 150, kLinear, {}, "0+3,27 = 3,27"}),
    [](const testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

TEST(Readings, NoScaleOrAPowerOutOfRangeShowsADash) {
    // Width 80 leaves a scale length of zero, and 40 and 0 a negative one. The other rows push
    // positions to the limits of int, whose lowest value is written as a subtraction because
    // 2147483648 itself does not fit.
    const std::vector<Case> cases = {{80, 0, 150, kLog, {}, {}},
                                     {40, 0, 150, kLinear, {}, {}},
                                     {0, 300, 150, kLog, {}, {}},
                                     {1164, 2147483647, 150, kLog, {}, {}},
                                     {1164, -2147483647 - 1, 2147483647, kLog, {}, {}},
                                     {1164, 2147483647, -2147483647 - 1, kLinear, {}, {}}};
    for (const Case& c : cases) {
        const MemoryReadingsGrid grid = Readings(c);
        std::vector<std::string> texts = {grid.TaskLine()};
        // Row 0 and column 0 are left out because they hold headers and labels, not readings.
        for (int row = 1; row < 4; ++row)
            for (int column = 1; column < 3; ++column)
                texts.push_back(grid.Cell(column, row));
        for (const std::string& text : texts) {
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(std::string::npos, text.find("nan")) << text;
            EXPECT_EQ(std::string::npos, text.find("inf")) << text;
        }
        // The extreme positions on a wide rule need just a non-empty text without nan or inf; the
        // exact wording is required where there is no scale.
        if (c.width <= 80) {
            EXPECT_EQ(Text("NoReading"), grid.TaskLine());
        }
    }
}

TEST(Readings, SceneWritesHeadersLabelsAndReadings) {
    MemoryReadingsGrid grid;
    WriteReadingsHeaders(grid);
    Image image(1164, 539);
    Canvas canvas(image);
    // Same setting as the table's logarithmic row with slide 300, so painting must yield the
    // figures that the direct calculation gives.
    PaintSlideRuleScene(canvas, DragState{300, 150}, ScaleMode::Logarithmic, grid);
    // Indexed by row and then column, the reverse of the argument order of Cell.
    const std::vector<std::vector<std::string>> expected = {{"", "obere Skale", "untere Skale"},
                                                            {"obere Einheit", "1", "1,89"},
                                                            {"untere Einheit", "5,29", "1"},
                                                            {"Läufer", "7,59", "1,43"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(expected[row][column], grid.Cell(column, row)) << column << ", " << row;
    EXPECT_EQ("1,89 · 7,59 = 14,3", grid.TaskLine());
}

}  // namespace
}  // namespace rechenstab

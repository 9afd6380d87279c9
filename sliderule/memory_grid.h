// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "sliderule/readings_grid.h"

namespace rechenstab {

// The readings without a window, for rendering headless.
class MemoryReadingsGrid : public ReadingsGrid {
public:
    // A cell outside the 3 by 4 grid is dropped silently, so column 3 or row 4 changes nothing.
    void SetCell(int column, int row, const std::string& text) override {
        if (Inside(column, row))
            cells_[row][column] = text;
    }
    // Outside the grid the answer is an empty string, the same as for a cell not yet written.
    std::string Cell(int column, int row) const override {
        return Inside(column, row) ? cells_[row][column] : std::string();
    }
    void SetTaskLine(const std::string& text) override { taskLine_ = text; }
    const std::string& TaskLine() const { return taskLine_; }

    static constexpr int kColumns = 3;
    static constexpr int kRows = 4;

private:
    static bool Inside(int column, int row) {
        return column >= 0 && column < kColumns && row >= 0 && row < kRows;
    }

    // Stored by row first, though the methods take the column first.
    std::array<std::array<std::string, kColumns>, kRows> cells_;
    std::string taskLine_ = "...";
};

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace rechenstab {

// The readings table SG1 (3 columns x 4 rows, addressed (column, row)) and the task line Label2,
// as the scene writes and reads them.
class ReadingsGrid {
public:
    virtual ~ReadingsGrid() = default;
    virtual void SetCell(int column, int row, const std::string& text) = 0;
    virtual std::string Cell(int column, int row) const = 0;
    virtual void SetTaskLine(const std::string& text) = 0;
};

}  // namespace rechenstab

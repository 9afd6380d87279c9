#pragma once

#include <QTableWidget>

#include <string>

#include "canvas/color.h"

namespace rechenstab::ui {

// A fixed table of texts addressed (column, row): no headers, scroll bars or frame, one-pixel
// grid lines, cells selectable but not editable.
class StringGrid : public QTableWidget {
public:
    // Column width and row height leave out the grid line that follows each cell.
    StringGrid(int columns, int rows, int columnWidth, int rowHeight, QWidget* parent = nullptr);

    void SetCell(int column, int row, const std::string& text);
    // "" for a cell never set or outside the grid.
    std::string Cell(int column, int row) const;

    int ColumnWidth() const { return columnWidth_; }
    int RowHeight() const { return rowHeight_; }

    void SetColor(Color color);

private:
    int columnWidth_;
    int rowHeight_;
};

}  // namespace rechenstab::ui

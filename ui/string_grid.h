// SPDX-License-Identifier: MIT
#pragma once

#include <QTableWidget>

#include <string>

#include "canvas/color.h"

namespace rechenstab::ui {

// A fixed table of texts addressed (column, row): no headers, scroll bars or frame, one-pixel
// grid lines, cells selectable but not editable. Screen readers take its top row and left column
// as the headers (StringGridAccessible).
class StringGrid : public QTableWidget {
public:
    // Column width and row height leave out the grid line that follows each cell.
    StringGrid(int columns, int rows, int columnWidth, int rowHeight, QWidget* parent = nullptr);

    void SetCell(int column, int row, const std::string& text);
    // "" for a cell never set or outside the grid.
    std::string Cell(int column, int row) const;

    // A cell that is not selectable never becomes selected or current, and the arrow keys pass
    // it by; for a corner that holds no reading.
    void SetCellSelectable(int column, int row, bool selectable);

    int ColumnWidth() const { return columnWidth_; }
    int RowHeight() const { return rowHeight_; }

    void SetColor(Color color);

protected:
    void focusInEvent(QFocusEvent* event) override;
    // The table view would tell screen readers of the current and selected cells as numbered
    // in its own accessible table, with the hidden header views counted in.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    // In rows from the top, each from the left; null when there is none.
    const QTableWidgetItem* FirstSelectableCell() const;

    int columnWidth_;
    int rowHeight_;
};

}  // namespace rechenstab::ui

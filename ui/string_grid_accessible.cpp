// SPDX-License-Identifier: MIT
#include "ui/string_grid_accessible.h"

#include <QPointer>

namespace rechenstab::ui {
namespace {

// One cell of a string grid; it holds no pointer to the grid's items, which the grid owns.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // A cell stands for a position, not for an item: text and state are read from the grid at each
    // call, so changed contents need no update here.
    CellAccessible(StringGrid* grid, int row, int column)
        : grid_(grid), row_(row), column_(column) {}

    bool isValid() const override {
        // The QPointer turns null when the grid is destroyed, so a cell that outlives it reports
        // itself invalid instead of reaching into it. The bounds are those of the grid now.
        return grid_ && row_ < grid_->rowCount() && column_ < grid_->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return {};
        return QString::fromStdString(grid_->Cell(column_, row_));
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        // visualRect answers in the viewport's coordinates, so the viewport, not the grid, maps
        // the corner to the screen.
        const QRect cell = grid_->visualRect(grid_->model()->index(row_, column_));
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::Role role() const override {
        // (row 0, column 2) is a column header and (2, 0) a row header; the corner (0, 0) and
        // inner cells such as (2, 2) are plain cells.
        if (row_ == 0 && column_ > 0)
            return QAccessible::ColumnHeader;
        if (column_ == 0 && row_ > 0)
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QModelIndex index = grid_->model()->index(row_, column_);
        const bool choosable = index.flags().testFlag(Qt::ItemIsSelectable);
        s.selectable = choosable;
        s.focusable = choosable;
        s.selected = isSelected();
        // Focus follows the current cell and not the selection: the grid can make a cell current
        // without selecting it, as it does when focus first comes in.
        s.focused = grid_->hasFocus() && grid_->currentIndex() == index;
        s.disabled = !index.flags().testFlag(Qt::ItemIsEnabled);
        s.invisible = !grid_->isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the second base lies at another address than the object, and a void
        // pointer cannot be adjusted later.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override {
        return isValid() &&
               grid_->selectionModel()->isSelected(grid_->model()->index(row_, column_));
    }
    // A header heads itself, as the bridge asks the top row for the column headers and the left
    // column for the row headers; the empty corner heads nothing.
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // The cell at row 3, column 2 is headed by (0, 2); cells of the left column get no column
        // header.
        if (column_ == 0 || !isValid())
            return {};
        return {Table()->cellAt(0, column_)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        if (row_ == 0 || !isValid())
            return {};
        return {Table()->cellAt(row_, 0)};
    }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Asks the grid's registered interface, so that headers are the same kept cells that child()
    // hands out. Callers test isValid() first, as without a grid there is no parent to ask.
    QAccessibleTableInterface* Table() const { return parent()->tableInterface(); }

    QPointer<StringGrid> grid_;
    int row_;
    int column_;
};

}  // namespace

StringGridAccessible::StringGridAccessible(StringGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

StringGridAccessible::~StringGridAccessible() {
    // The cells have no QObject whose end would remove them from the toolkit's registry, so the
    // table removes those it registered.
    for (const auto& [index, id] : cells_)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* StringGridAccessible::child(int index) const {
    const int columns = columnCount();
    if (index < 0 || columns == 0 || index >= childCount())
        return nullptr;
    const auto known = cells_.find(index);
    if (known != cells_.end())
        return QAccessible::accessibleInterface(known->second);
    // Cells are numbered row by row: with 4 columns, index 9 is row 9 / 4 = 2, column 9 % 4 = 1.
    // StringGrid numbers the cells in its events the same way, so the two must change together.
    auto* cell = new CellAccessible(Grid(), index / columns, index % columns);
    // Registering hands the cell to the toolkit, which owns it from then on; the map keeps only
    // its id.
    cells_[index] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

int StringGridAccessible::childCount() const {
    return rowCount() * columnCount();
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessibleInterface* candidate = child;
    // Searches just the cells already made; anything else gives -1.
    for (const auto& [index, id] : cells_) {
        if (QAccessible::accessibleInterface(id) == candidate)
            return index;
    }
    return -1;
}

QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const {
    // indexAt expects viewport coordinates, while the caller gives a screen position.
    const QPoint local = Grid()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = Grid()->indexAt(local);
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

void* StringGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const {
    // The column needs its own check, as child() would take one too large for a cell further down:
    // with 4 columns, row 1, column 5 gives index 9, which is row 2, column 1.
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    return child(row * columnCount() + column);
}

QString StringGridAccessible::columnDescription(int column) const {
    // The top row holds the column headings. Cell takes the column first, unlike cellAt.
    return QString::fromStdString(Grid()->Cell(column, 0));
}

QString StringGridAccessible::rowDescription(int row) const {
    return QString::fromStdString(Grid()->Cell(0, row));
}

int StringGridAccessible::columnCount() const {
    return Grid()->columnCount();
}

int StringGridAccessible::rowCount() const {
    return Grid()->rowCount();
}

int StringGridAccessible::selectedCellCount() const {
    return int(Grid()->selectionModel()->selectedIndexes().size());
}

QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    // Going through cellAt returns the kept cells, so a selected cell has the same identity as
    // when reached by child().
    for (const QModelIndex& index : Grid()->selectionModel()->selectedIndexes())
        cells.append(cellAt(index.row(), index.column()));
    return cells;
}

}  // namespace rechenstab::ui

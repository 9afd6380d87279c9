// SPDX-License-Identifier: MIT
#include "ui/string_grid.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QHeaderView>

#include "ui/accessible_factory.h"
#include "ui/string_grid_accessible.h"

namespace rechenstab::ui {

namespace {
constexpr int kGridLine = 1;
constexpr Qt::ItemFlags kSelectable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}  // namespace

StringGrid::StringGrid(int columns, int rows, int columnWidth, int rowHeight, QWidget* parent)
    : QTableWidget(rows, columns, parent), columnWidth_(columnWidth), rowHeight_(rowHeight) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Qt draws a cell's grid line inside its section, so each section is one pixel longer.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setDefaultSectionSize(columnWidth + kGridLine);
    verticalHeader()->setDefaultSectionSize(rowHeight + kGridLine);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab moves on to the next control, not to the next cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(kSelectable);
            setItem(r, c, item);
        }
    }
    DescribeToScreenReaders<StringGrid, StringGridAccessible>(this);
}

void StringGrid::SetCell(int column, int row, const std::string& text) {
    if (QTableWidgetItem* it = item(row, column))
        it->setText(QString::fromStdString(text));
}

std::string StringGrid::Cell(int column, int row) const {
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text().toStdString() : std::string();
}

// The view's keyboard passes by disabled cells only, so a cell that cannot be chosen is disabled.
void StringGrid::SetCellSelectable(int column, int row, bool selectable) {
    if (QTableWidgetItem* it = item(row, column))
        it->setFlags(selectable ? kSelectable : Qt::NoItemFlags);
}

// Without a current cell the view starts the keyboard on (0, 0), and on nothing when that cell
// cannot be chosen, which leaves the arrow keys dead: the first cell that can is made current.
void StringGrid::focusInEvent(QFocusEvent* event) {
    if (!currentIndex().isValid()) {
        if (const QTableWidgetItem* first = FirstSelectableCell())
            selectionModel()->setCurrentIndex(indexFromItem(first), QItemSelectionModel::NoUpdate);
    }
    QTableWidget::focusInEvent(event);
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row() * columnCount() + current.column());
        QAccessible::updateAccessibility(&event);
    }
}

void StringGrid::selectionChanged(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!QAccessible::isActive())
        return;
    for (const QModelIndex& index : selected.indexes()) {
        QAccessibleEvent event(this, QAccessible::SelectionAdd);
        event.setChild(index.row() * columnCount() + index.column());
        QAccessible::updateAccessibility(&event);
    }
    for (const QModelIndex& index : deselected.indexes()) {
        QAccessibleEvent event(this, QAccessible::SelectionRemove);
        event.setChild(index.row() * columnCount() + index.column());
        QAccessible::updateAccessibility(&event);
    }
}

const QTableWidgetItem* StringGrid::FirstSelectableCell() const {
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            const QTableWidgetItem* it = item(r, c);
            if (it != nullptr && it->flags().testFlag(Qt::ItemIsEnabled))
                return it;
        }
    }
    return nullptr;
}

void StringGrid::SetColor(Color color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor::fromRgb(color));
    p.setColor(QPalette::Window, QColor::fromRgb(color));
    setPalette(p);
}

}  // namespace rechenstab::ui

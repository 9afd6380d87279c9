#include "ui/string_grid.h"

#include <QHeaderView>

namespace rechenstab::ui {

namespace {
constexpr int kGridLine = 1;
}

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
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(r, c, item);
        }
    }
}

void StringGrid::SetCell(int column, int row, const std::string& text) {
    if (QTableWidgetItem* it = item(row, column)) it->setText(QString::fromStdString(text));
}

std::string StringGrid::Cell(int column, int row) const {
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text().toStdString() : std::string();
}

void StringGrid::SetColor(Color color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor::fromRgb(color));
    p.setColor(QPalette::Window, QColor::fromRgb(color));
    setPalette(p);
}

}  // namespace rechenstab::ui

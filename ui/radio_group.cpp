// SPDX-License-Identifier: MIT
#include "ui/radio_group.h"

#include <QEvent>

#include <algorithm>

namespace rechenstab::ui {

// Keeps the chosen index in selected_, apart from the buttons' own checked state. A click arrives
// through the button group with the button's position in buttons_ as its id, and UserSelected
// stores it and fires OnClick if it differs from selected_. SetItemIndex changes the buttons and
// selected_ together without passing that way. PlaceButtons works out the cells anew from the
// box's size and font, at construction and after each resize or font change.
RadioGroup::RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), group_(this), columns_(std::max(columns, 1)) {
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_.addButton(button, i);
        buttons_.push_back(button);
    }
    // idClicked follows a click but not setChecked, which keeps SetItemIndex from firing OnClick.
    QObject::connect(&group_, &QButtonGroup::idClicked, this, [this](int id) { UserSelected(id); });
    PlaceButtons();
}

int RadioGroup::ItemIndex() const {
    return selected_;
}

void RadioGroup::SetItemIndex(int index) {
    if (index < 0 || index >= Count()) {
        // An exclusive group refuses to uncheck its last checked button.
        group_.setExclusive(false);
        for (QRadioButton* b : buttons_)
            b->setChecked(false);
        group_.setExclusive(true);
        selected_ = -1;
        return;
    }
    buttons_[std::size_t(index)]->setChecked(true);
    selected_ = index;
    KeepTabOnSelected();
}

// As in a browser's radio group, Tab comes in on the checked button; the arrow keys go on to
// the others.
void RadioGroup::KeepTabOnSelected() {
    for (int i = 0; i < Count(); ++i) {
        const bool stop = selected_ < 0 || i == selected_;
        buttons_[std::size_t(i)]->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void RadioGroup::UserSelected(int index) {
    if (index == selected_)
        return;
    selected_ = index;
    KeepTabOnSelected();
    if (OnClick)
        OnClick();
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    PlaceButtons();
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        PlaceButtons();
}

// The title takes a text line at the top; the buttons share the rest in equal cells.
void RadioGroup::PlaceButtons() {
    if (buttons_.empty())
        return;
    // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, and item 4 then lands in column 4
    // / 3 = 1, row 4 % 3 = 1.
    const int rows = (Count() + columns_ - 1) / columns_;
    const int top = fontMetrics().height();
    const int left = 8;
    const int cellWidth = std::max((width() - left) / columns_, 1);
    const int cellHeight = std::max((height() - top - 4) / rows, 1);
    for (int i = 0; i < Count(); ++i) {
        QRadioButton* b = buttons_[std::size_t(i)];
        const int column = i / rows;
        const int row = i % rows;
        const int buttonHeight = std::min(b->sizeHint().height(), std::max(cellHeight, 1));
        b->setGeometry(left + column * cellWidth,
                       top + row * cellHeight + (cellHeight - buttonHeight) / 2, cellWidth,
                       buttonHeight);
    }
}

}  // namespace rechenstab::ui

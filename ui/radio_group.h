// SPDX-License-Identifier: MIT
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace rechenstab::ui {

// A titled box of radio buttons laid out in columns, filled column by column. Tab reaches it
// on its selected button.
class RadioGroup : public QGroupBox {
public:
    RadioGroup(const QString& title, const QStringList& items, int columns,
               QWidget* parent = nullptr);

    // The selected item, -1 for none.
    int ItemIndex() const;
    // Selects an item (-1 or out of range: none) without firing OnClick.
    void SetItemIndex(int index);

    int Count() const { return int(buttons_.size()); }
    QRadioButton* Button(int index) const { return buttons_.at(std::size_t(index)); }

    // Fired when the user selects another item; clicking the selected one again does nothing.
    std::function<void()> OnClick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceButtons();
    void UserSelected(int index);
    void KeepTabOnSelected();

    QButtonGroup group_;
    std::vector<QRadioButton*> buttons_;
    int columns_;
    int selected_ = -1;
};

}  // namespace rechenstab::ui

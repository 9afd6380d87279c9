// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

namespace rechenstab::ui {

// A drop-down list whose choice screen readers read with its label: to them it is a combo box
// that shows its current item as its text. The toolkit's own combo box tells them the item only
// as its name, which Orca passes over for the label's, and so says no choice at all.
class ChoiceBox : public QComboBox {
public:
    explicit ChoiceBox(QWidget* parent = nullptr);
};

}  // namespace rechenstab::ui

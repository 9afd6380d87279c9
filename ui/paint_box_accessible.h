// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

#include "ui/paint_box.h"

namespace rechenstab::ui {

// A paint box as screen readers see it: a slider with the box's accessible name and
// description, whose value is the picture in words (PaintBox::ValueText).
class PaintBoxAccessible : public QAccessibleWidget {
public:
    explicit PaintBoxAccessible(PaintBox* box);

    QString text(QAccessible::Text t) const override;
};

// Has the toolkit describe every paint box by a PaintBoxAccessible; once is enough, more do no
// harm.
void DescribePaintBoxesToScreenReaders();

}  // namespace rechenstab::ui

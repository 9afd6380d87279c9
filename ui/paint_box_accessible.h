// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

#include "ui/paint_box.h"

namespace rechenstab::ui {

// A paint box as screen readers see it: a slider with the box's accessible name, whose value
// is the box's SliderSetting; its words are both the value's text and the description (the
// one text the Linux bridge passes on with each change), its key help the help text.
class PaintBoxAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PaintBoxAccessible(PaintBox* box);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const SliderSetting& Setting() const;
};

}  // namespace rechenstab::ui

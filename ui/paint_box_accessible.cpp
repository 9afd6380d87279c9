// SPDX-License-Identifier: MIT
#include "ui/paint_box_accessible.h"

namespace rechenstab::ui {

// Answers each query from the box's current SliderSetting, fetched anew through Setting() so that
// no copy can go stale, and hands a requested value to the box's OnSetValue.
PaintBoxAccessible::PaintBoxAccessible(PaintBox* box)
    : QAccessibleWidget(box, QAccessible::Slider) {}

QString PaintBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value || t == QAccessible::Description)
        return Setting().Words;
    if (t == QAccessible::Help)
        return static_cast<const PaintBox*>(widget())->KeyHelp();
    return QAccessibleWidget::text(t);
}

// The value interface is a second base at its own address and the caller gets a bare void*, so the
// cast must pick that base; plain `this` would point at the wrong part.
void* PaintBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant PaintBoxAccessible::currentValue() const {
    return Setting().Value;
}

void PaintBoxAccessible::setCurrentValue(const QVariant& value) {
    auto* box = static_cast<PaintBox*>(widget());
    bool isNumber = false;
    const double v = value.toDouble(&isNumber);
    // What does not convert to a number is dropped; the setting itself changes only through
    // SetSliderSetting.
    if (isNumber && box->OnSetValue)
        box->OnSetValue(v);
}

QVariant PaintBoxAccessible::maximumValue() const {
    return Setting().Maximum;
}

QVariant PaintBoxAccessible::minimumValue() const {
    return Setting().Minimum;
}

QVariant PaintBoxAccessible::minimumStepSize() const {
    return Setting().Step;
}

const SliderSetting& PaintBoxAccessible::Setting() const {
    return static_cast<const PaintBox*>(widget())->Setting();
}

}  // namespace rechenstab::ui

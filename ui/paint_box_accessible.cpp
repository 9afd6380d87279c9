// SPDX-License-Identifier: MIT
#include "ui/paint_box_accessible.h"

#include <mutex>

namespace rechenstab::ui {
namespace {

// PaintBox has no meta-object of its own, so the toolkit offers it as a plain QWidget.
QAccessibleInterface* PaintBoxInterface(const QString&, QObject* object) {
    auto* box = dynamic_cast<PaintBox*>(object);
    return box ? new PaintBoxAccessible(box) : nullptr;
}

}  // namespace

PaintBoxAccessible::PaintBoxAccessible(PaintBox* box)
    : QAccessibleWidget(box, QAccessible::Slider) {}

QString PaintBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return static_cast<const PaintBox*>(widget())->ValueText();
    return QAccessibleWidget::text(t);
}

void DescribePaintBoxesToScreenReaders() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(&PaintBoxInterface); });
}

}  // namespace rechenstab::ui

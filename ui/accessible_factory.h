// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QObject>

#include <mutex>

namespace rechenstab::ui {

// Has the toolkit describe `widget`, and every other Widget, to screen readers by an Accessible
// made from it; our widgets have no meta-object of their own, so the toolkit knows them only by
// their toolkit base. Call at the end of Widget's constructor.
template <class Widget, class Accessible>
void DescribeToScreenReaders(Widget* widget) {
    static std::once_flag installed;
    std::call_once(installed, [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* candidate = dynamic_cast<Widget*>(object);
            return candidate ? new Accessible(candidate) : nullptr;
        });
    });
    // While the toolkit built the widget it was no Widget yet: a screen reader listening then
    // was given the toolkit's own description (an item view asks as it makes its rows), which the
    // toolkit would keep for good.
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(widget);
    if (known != nullptr && dynamic_cast<Accessible*>(known) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

}  // namespace rechenstab::ui

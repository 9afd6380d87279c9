// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QObject>

#include <mutex>

namespace rechenstab::ui {

// Has the toolkit describe every widget of type Widget to screen readers by an Accessible made
// from it. Our widgets have no meta-object of their own, so the toolkit knows them only by
// their base class. Once is enough; more calls do no harm.
template <class Widget, class Accessible>
void DescribeToScreenReaders() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* widget = dynamic_cast<Widget*>(object);
            return widget ? new Accessible(widget) : nullptr;
        });
    });
}

}  // namespace rechenstab::ui

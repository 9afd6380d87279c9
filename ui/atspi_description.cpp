// SPDX-License-Identifier: MIT
#include "ui/atspi_description.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace rechenstab::ui {

bool SendDescriptionChange(QAccessibleInterface* accessible, const QString& text) {
    // The connection the toolkit's bridge opens to the accessibility bus goes by this name; the
    // event must come from the same connection as the object it names.
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected() || accessible == nullptr)
        return false;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage event = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QStringLiteral("PropertyChange"));
    event << QStringLiteral("accessible-description") << 0 << 0
          << QVariant::fromValue(QDBusVariant(text)) << QVariant::fromValue(QVariantMap());
    return bus.send(event);
}

}  // namespace rechenstab::ui

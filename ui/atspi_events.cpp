// SPDX-License-Identifier: MIT
#include "ui/atspi_events.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace rechenstab::ui {
namespace {

bool SendObjectEvent(QAccessibleInterface* accessible, const QString& member, const QString& kind,
                     int detail, const QVariant& data) {
    // The connection the toolkit's bridge opens to the accessibility bus goes by this name; the
    // event must come from the same connection as the object it names.
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected() || accessible == nullptr)
        return false;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage event =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), member);
    event << kind << detail << 0 << QVariant::fromValue(QDBusVariant(data))
          << QVariant::fromValue(QVariantMap());
    return bus.send(event);
}

}  // namespace

bool SendDescriptionChange(QAccessibleInterface* accessible, const QString& text) {
    return SendObjectEvent(accessible, QStringLiteral("PropertyChange"),
                           QStringLiteral("accessible-description"), 0, text);
}

}  // namespace rechenstab::ui

// SPDX-License-Identifier: MIT
#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>

namespace rechenstab {

// Switches the toolkit's accessibility on or off as a screen reader starting or leaving would:
// without one the toolkit announces nothing, not even to an installed update handler. Only the
// platform layer can say so; false when the platform has no accessibility.
inline bool SetScreenReaderPresent(bool present) {
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility* accessibility = platform ? platform->accessibility() : nullptr;
    if (accessibility == nullptr)
        return false;
    accessibility->setActive(present);
    return true;
}

}  // namespace rechenstab

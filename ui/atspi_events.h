// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace rechenstab::ui {

// Events sent straight to the clients of the Linux accessibility bus, for news the toolkit's
// own bridge (Qt 6.4) passes on without the words a screen reader needs. Each returns true when
// sent; false when the program is not on that bus.

// The description of `accessible` is now `text`, with the text in the event: the bridge sends
// the object in its place.
bool SendDescriptionChange(QAccessibleInterface* accessible, const QString& text);

}  // namespace rechenstab::ui

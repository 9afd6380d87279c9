// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace rechenstab::ui {

// Tells the clients of the Linux accessibility bus that the description of `accessible` is now
// `text`, with the text in the event, and returns true; false when the program is not on that
// bus. The toolkit's own bridge (Qt 6.4) sends such a change with the object in place of the
// text, which leaves a screen reader nothing to say.
bool SendDescriptionChange(QAccessibleInterface* accessible, const QString& text);

}  // namespace rechenstab::ui

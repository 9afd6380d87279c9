// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

#include "core/setting_values.h"

namespace rechenstab::ui {

// The small field a digit typed on the rule opens, so that a keyboard or screen-reader user
// sets the rule by value: Enter puts the hairline over the number on D, Shift+Enter on C,
// Ctrl+Enter C's left index over it on D, Ctrl+Shift+Enter C's right index. Esc or leaving the
// field closes it; a number the scale does not hold leaves it open. The window makes it when a
// digit is typed and deletes it once closed, so that screen readers meet it only while it
// shows.
class ValueEntry : public QLineEdit {
public:
    explicit ValueEntry(QWidget* parent = nullptr);

    // Returns whether the number was set; the field stays open when it was not.
    std::function<bool(long double value, ValueTarget target)> OnSet;
    // The field closed, set or not, and hid; `backToRule` unless the focus left it for another
    // place.
    std::function<void(bool backToRule)> OnClose;

    // Shows the field with `typed` in it and takes the focus.
    void Open(const QString& typed);

    // The character a key typed on the rule opens the field with: a digit or a decimal comma
    // or point, without Ctrl or Alt; none for every other key.
    static std::optional<QChar> Opening(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Close(bool backToRule);
    bool closed_ = false;
};

}  // namespace rechenstab::ui

// SPDX-License-Identifier: MIT
#include "ui/value_entry.h"

#include <QKeyEvent>

#include "core/catalogue.h"

namespace rechenstab::ui {

namespace {

// Turns keys typed into a small line edit into a number and the place on the rule to set it.
// Opening picks the first character, Open shows the field with it, and on Enter keyPressEvent
// passes the parsed number and the target from TargetOf to OnSet. Success, Esc and lost focus all
// end in Close, which calls OnClose at most once in the object's life.
ValueTarget TargetOf(Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (modifiers.testFlag(Qt::ControlModifier))
        return shift ? ValueTarget::SlideRightIndex : ValueTarget::SlideLeftIndex;
    return shift ? ValueTarget::HairlineOnC : ValueTarget::HairlineOnD;
}

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

ValueEntry::ValueEntry(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("ValueEntry"));
    setAccessibleName(QString::fromStdString(Text("ValueEntryName")));
    setAccessibleDescription(QString::fromStdString(Text("ValueEntryHelp")));
    setPlaceholderText(QString::fromStdString(Text("ValueEntryName")));
    setToolTip(QString::fromStdString(Text("ValueEntryHelp")));
    // Out of the Tab chain: it is there only while a number is typed.
    setFocusPolicy(Qt::ClickFocus);
}

std::optional<QChar> ValueEntry::Opening(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
        return std::nullopt;
    // Qt numbers the digit keys in sequence, so the distance from Key_0 is the digit.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QChar(char16_t(u'0' + (key - Qt::Key_0)));
    // A typed point also opens the field with a comma.
    if (key == Qt::Key_Comma || key == Qt::Key_Period)
        return QChar(u',');
    return std::nullopt;
}

void ValueEntry::Open(const QString& typed) {
    setText(typed);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    // Puts the text cursor behind the typed character with nothing selected, so the next digit
    // follows it instead of replacing it.
    end(false);
}

void ValueEntry::Close(bool backToRule) {
    if (closed_)
        return;
    // Set before hide(), because hiding a focused field sends it a focus-out event that calls
    // Close(false) again. The guard above stops that call, so OnClose hears the first reason only.
    closed_ = true;
    hide();
    if (OnClose)
        OnClose(backToRule);
}

// Esc and the Enter keys are the field's own, before any shortcut of the window: Esc closes the
// field, not the window.
bool ValueEntry::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || IsEnter(key)) {
            // Accepting the override makes Qt deliver the key to keyPressEvent as an ordinary
            // press instead of triggering a shortcut.
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void ValueEntry::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Close(true);
        return;
    }
    if (!IsEnter(event->key())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::optional<long double> value = TypedNumber(text().toStdString());
    // Unreadable text, an unset OnSet and a refused number all end in selectAll, so that typing on
    // replaces the entry.
    if (value && OnSet && OnSet(*value, TargetOf(event->modifiers())))
        Close(true);
    else
        selectAll();
}

void ValueEntry::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A window that lost the focus gets it back here.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Close(false);
}

}  // namespace rechenstab::ui

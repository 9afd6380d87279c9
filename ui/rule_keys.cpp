// SPDX-License-Identifier: MIT
#include "ui/rule_keys.h"

#include "core/catalogue.h"

namespace rechenstab::ui {

namespace {

// Translates the toolkit's key codes into the rule's own keys and recognises the letter keys for
// the loupe, the panel and turning the slide. RuleKeyPress looks a key up here and adds the
// modifiers; a key without an entry gives nullopt, which tells the caller that it is not the
// rule's.
std::optional<RuleKey> RuleKeyOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return RuleKey::Left;
        case Qt::Key_Right:
            return RuleKey::Right;
        case Qt::Key_Home:
            return RuleKey::Home;
        case Qt::Key_End:
            return RuleKey::End;
        case Qt::Key_Up:
            return RuleKey::Up;
        case Qt::Key_Down:
            return RuleKey::Down;
        case Qt::Key_PageUp:
            return RuleKey::PageUp;
        case Qt::Key_PageDown:
            return RuleKey::PageDown;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<KeyPress> RuleKeyPress(int key, Qt::KeyboardModifiers modifiers) {
    const std::optional<RuleKey> ruleKey = RuleKeyOf(key);
    if (!ruleKey)
        return std::nullopt;
    // The flags go in by position, Shift, Ctrl, Alt: Shift+Left gives Left, true, false, false.
    return KeyPress{*ruleKey, modifiers.testFlag(Qt::ShiftModifier),
                    modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier)};
}

bool IsLoupeKey(int key, Qt::KeyboardModifiers modifiers) {
    // Shift is not tested, so Shift+L counts too, while Ctrl+L and Alt+L are left to others.
    return key == Qt::Key_L && !modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
}

bool IsPanelKey(int key, Qt::KeyboardModifiers modifiers) {
    return key == Qt::Key_T && !modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
}

bool IsTurnKey(int key, Qt::KeyboardModifiers modifiers) {
    return key == Qt::Key_W && !modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
}

QString RuleKeysDescription() {
    // The three texts are joined by blanks into one description, in the order they are to be read.
    return QString::fromStdString(Text("RuleKeysHelp")) + QLatin1Char(' ') +
           QString::fromStdString(Text("LoupeKeyHelp")) + QLatin1Char(' ') +
           QString::fromStdString(Text("ValueKeyHelp"));
}

}  // namespace rechenstab::ui

// SPDX-License-Identifier: MIT
#include "ui/rule_keys.h"

namespace rechenstab::ui {

namespace {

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
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<KeyPress> RuleKeyPress(int key, Qt::KeyboardModifiers modifiers) {
    const std::optional<RuleKey> ruleKey = RuleKeyOf(key);
    if (!ruleKey)
        return std::nullopt;
    return KeyPress{*ruleKey, modifiers.testFlag(Qt::ShiftModifier),
                    modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier)};
}

QString RuleKeysDescription() {
    return QStringLiteral(
        "Pfeil links und rechts verschieben den Läufer um ein Pixel, mit Umschalt um zehn; mit "
        "Strg verschieben sie die Zunge. Pos1 und Ende stellen den Läufer auf den linken und den "
        "rechten Index von D.");
}

}  // namespace rechenstab::ui

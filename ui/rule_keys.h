// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <Qt>

#include <optional>

#include "core/rule_model.h"

namespace rechenstab::ui {

// The rule's key for a key the toolkit delivered, with its Shift, Ctrl and Alt state; none for
// every other key.
std::optional<KeyPress> RuleKeyPress(int key, Qt::KeyboardModifiers modifiers);

// Whether the key shows or hides the loupe: L, without Ctrl or Alt.
bool IsLoupeKey(int key, Qt::KeyboardModifiers modifiers);

// Whether the key hides or shows the C/D rule's panel, as a double-click does: T (for Tafel,
// as the web pages name the panel), without Ctrl or Alt.
bool IsPanelKey(int key, Qt::KeyboardModifiers modifiers);

// Whether the key turns a school rule's slide over: W (for wenden), without Ctrl or Alt.
bool IsTurnKey(int key, Qt::KeyboardModifiers modifiers);

// What the rule's keys do, for screen readers, as the web pages show it too: the rule's own
// keys, the loupe's and the field for a typed number.
QString RuleKeysDescription();

}  // namespace rechenstab::ui

// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/rule_model.h"

namespace rechenstab {

// A mouse press, move or release on the paint box, or a key pressed on the rule.
struct InputEvent {
    enum class Kind { Down, Move, Up, Key };
    Kind kind;
    int x = 0;
    int y = 0;
    // Held during a move or release: the grabbed part travels a tenth of the way.
    bool shift = false;
    KeyPress key{RuleKey::Left};
};

// "down X Y; move X Y [shift]; up X Y [shift]; key [Shift+][Ctrl+]NAME; ..." with NAME one of
// Left, Right, Up, Down, PageUp, PageDown, Home, End, with signed 32-bit coordinates; none when
// malformed.
std::optional<std::vector<InputEvent>> ReadInputEvents(std::string_view text);

}  // namespace rechenstab

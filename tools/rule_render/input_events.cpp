// SPDX-License-Identifier: MIT
#include "tools/rule_render/input_events.h"

#include <sstream>
#include <string>
#include <utility>

#include "canvas/trim.h"
#include "tools/rule_render/whole_number.h"

namespace rechenstab {
namespace {

// Turns the text of an event script into a list of input events, all or nothing. ReadInputEvents
// cuts it at semicolons and trims each piece, ParseInputEvent splits a piece into words at white
// space, and ParseKey or ParseCoordinate reads the words after the kind. A false from one of them
// makes the whole script unreadable, so a partly filled event does not reach the caller.
bool ParseKey(std::string_view name, KeyPress& key) {
    key = KeyPress{RuleKey::Left};
    for (;;) {
        // Each prefix is taken once, in either order: "Ctrl+Shift+Left" works, while a second
        // "Shift+" stays in the name and matches no key.
        if (!key.Shift && name.starts_with("Shift+")) {
            key.Shift = true;
            name.remove_prefix(6);
        } else if (!key.Ctrl && name.starts_with("Ctrl+")) {
            key.Ctrl = true;
            name.remove_prefix(5);
        } else {
            break;
        }
    }
    const std::pair<std::string_view, RuleKey> keys[] = {
        {"Left", RuleKey::Left},     {"Right", RuleKey::Right},
        {"Home", RuleKey::Home},     {"End", RuleKey::End},
        {"Up", RuleKey::Up},         {"Down", RuleKey::Down},
        {"PageUp", RuleKey::PageUp}, {"PageDown", RuleKey::PageDown}};
    for (const auto& [text, ruleKey] : keys) {
        if (name == text) {
            key.Key = ruleKey;
            return true;
        }
    }
    return false;
}

bool ParseCoordinate(std::string_view text, int& coordinate) {
    const std::optional<std::int32_t> number = WholeNumber(text);
    if (number)
        coordinate = *number;
    return number.has_value();
}

bool ParseInputEvent(const std::string& item, InputEvent& event) {
    std::istringstream words{item};
    std::string kind, x, y, modifier, extra;
    if (!(words >> kind))
        return false;
    if (kind == "key") {
        event.kind = InputEvent::Kind::Key;
        std::string name;
        // A word left over refuses the item, so "key Shift+ Left", with a space, fails.
        return (words >> name) && !(words >> extra) && ParseKey(name, event.key);
    }
    if (kind == "down")
        event.kind = InputEvent::Kind::Down;
    else if (kind == "move")
        event.kind = InputEvent::Kind::Move;
    else if (kind == "up")
        event.kind = InputEvent::Kind::Up;
    else
        return false;
    if (!(words >> x >> y) || !ParseCoordinate(x, event.x) || !ParseCoordinate(y, event.y))
        return false;
    // A press does not look at Shift; only the travel after it is slowed.
    if (words >> modifier) {
        if (modifier != "shift" || event.kind == InputEvent::Kind::Down)
            return false;
        event.shift = true;
    }
    // When no modifier was read the stream has already failed, so this read fails too and the item
    // is accepted.
    return !(words >> extra);
}

}  // namespace

std::optional<std::vector<InputEvent>> ReadInputEvents(std::string_view text) {
    std::vector<InputEvent> events;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view item = Trim(rest.substr(0, semicolon));
        rest =
            semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        if (item.empty()) {
            // An empty piece is allowed only at the very end: "down 1 2;" reads as one event,
            // "down 1 2;; up 1 2" is refused, and an empty text gives an empty list.
            if (rest.empty())
                break;
            return std::nullopt;
        }
        InputEvent event{};
        if (!ParseInputEvent(std::string(item), event))
            return std::nullopt;
        events.push_back(event);
    }
    return events;
}

}  // namespace rechenstab

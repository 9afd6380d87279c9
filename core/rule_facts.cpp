// SPDX-License-Identifier: MIT
#include "core/rule_facts.h"

#include <cstdio>
#include <string_view>

namespace rechenstab {
namespace {

// Writes a rule's facts and a registry's ids as JSON by joining strings, with no state kept
// between calls. Each text passes through Quoted for its escapes, lists add the commas, and the
// two public functions supply keys and brackets. The names go out as the catalogue's ids, not as
// translated texts.
std::string Quoted(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
            json += escape;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

// The texts' JSON strings, separated by commas.
template <typename Texts, typename Text>
std::string QuotedList(const Texts& texts, Text text) {
    std::string list;
    for (const auto& item : texts) {
        // Even an empty first text leaves its two quotes in the list, so the comma after it is not
        // lost.
        if (!list.empty())
            list += ',';
        list += Quoted(text(item));
    }
    return list;
}

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::string RuleFactsJson(const RuleDescription& rule) {
    const std::string kinds =
        QuotedList(rule.PracticeKinds, [](std::string_view kind) { return kind; });
    return "{\"id\":" + Quoted(rule.Id) + ",\"names\":{\"window\":" + Quoted(rule.Names.Window) +
           ",\"launcher\":" + Quoted(rule.Names.Launcher) + ",\"page\":" + Quoted(rule.Names.Page) +
           "},\"box\":{\"width\":" + Number(rule.BoxWidth) +
           ",\"height\":" + Number(rule.BoxHeight) +
           "},\"startCursor\":" + Number(rule.StartCursorX) +
           ",\"loupe\":{\"least\":" + Number(rule.Loupe.Least) +
           ",\"default\":" + Number(rule.Loupe.Default) +
           ",\"greatest\":" + Number(rule.Loupe.Greatest) +
           "},\"linear\":" + Flag(rule.OffersLinear) + ",\"lowerCopy\":" + Flag(rule.LowerCopy) +
           ",\"practiceKinds\":[" + kinds + "],\"readScale\":" + Quoted(rule.ReadScale) + "}";
}

std::string RuleIdsJson(const RuleRegistry& rules) {
    std::string json = "[";
    json += QuotedList(rules, [](const RuleDescription* rule) { return rule->Id; });
    return json + "]";
}

}  // namespace rechenstab

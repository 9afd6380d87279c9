// SPDX-License-Identifier: MIT
// Prints every sentence of the catalogue without placeholders, or with the argument "practice"
// every text of practice/practice_texts.h, as one JSON object, name to text, as the desktop
// build has them, for the browser tests to hold the pages against.
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/catalogue_table.h"
#include "practice/practice_texts.h"

namespace rechenstab {
namespace {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;  // UTF-8 passes through as it is
        }
    }
    return out + '"';
}

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    const bool practice = argc > 1 && std::string_view(argv[1]) == "practice";
    std::string json = "{";
    const auto add = [&json](std::string_view name, std::string_view text) {
        if (json.size() > 1)
            json += ",\n ";
        json += rechenstab::JsonString(name) + ": " + rechenstab::JsonString(text);
    };
    if (practice) {
        for (const rechenstab::NamedRuleText& named : rechenstab::PracticeTexts())
            add(named.Name, named.Text);
    } else {
        for (const rechenstab::CatalogueEntry& entry : rechenstab::CatalogueTable())
            if (!entry.counted && rechenstab::PlaceholderNames(entry.forms[0]).empty())
                add(entry.id, entry.forms[0]);
    }
    json += "}\n";
    return std::fputs(json.c_str(), stdout) < 0 ? 1 : 0;
}

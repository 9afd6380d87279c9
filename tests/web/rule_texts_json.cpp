// SPDX-License-Identifier: MIT
// Prints every sentence of the catalogue without placeholders, the rules' and the practice's, as
// one JSON object, id to sentence, as the desktop build has them, for the browser tests to hold
// the pages against. An argument, as the practice's test gives one, changes nothing.
#include <cstdio>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/catalogue_table.h"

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

int main() {
    std::string json = "{";
    for (const rechenstab::CatalogueEntry& entry : rechenstab::CatalogueTable()) {
        if (entry.counted || !rechenstab::PlaceholderNames(entry.forms[0]).empty())
            continue;
        if (json.size() > 1)
            json += ",\n ";
        json += rechenstab::JsonString(entry.id) + ": " + rechenstab::JsonString(entry.forms[0]);
    }
    json += "}\n";
    return std::fputs(json.c_str(), stdout) < 0 ? 1 : 0;
}

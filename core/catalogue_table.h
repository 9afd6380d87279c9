// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

namespace rechenstab {

// One sentence of the catalogue: a counted one has a form for each plural class of the
// catalogue's language, any other exactly one. Each form is UTF-8 ending in a NUL.
struct CatalogueEntry {
    std::string_view id;
    std::span<const char* const> forms;
    bool counted;
};

// The catalogue built into the program from catalogue/<language>.po, sorted by id; made by
// catalogue/make_catalogue.py.
std::span<const CatalogueEntry> CatalogueTable();

// The index of the form a count takes, by the catalogue's Plural-Forms.
unsigned long PluralForm(unsigned long n);

}  // namespace rechenstab

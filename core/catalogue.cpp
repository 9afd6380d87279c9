// SPDX-License-Identifier: MIT
#include "core/catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "core/catalogue_table.h"

namespace rechenstab {
namespace {

// Looks up sentences by id and fills their {name} places with the caller's arguments. Text and
// CountedText fetch the entry, check that it is of their kind, choose a form and pass it to
// Filled, which throws when arguments and places do not match. Find reports an unknown id as null,
// which CatalogueSentence hands on and Entry turns into an exception. The binary search relies on
// the table being sorted by id.
const CatalogueEntry* Find(std::string_view id) {
    const std::span<const CatalogueEntry> table = CatalogueTable();
    const auto found = std::lower_bound(
        table.begin(), table.end(), id,
        [](const CatalogueEntry& entry, std::string_view wanted) { return entry.id < wanted; });
    // lower_bound stops at the first id not less than the wanted one, which may be a different id,
    // so equality is tested too.
    return found != table.end() && found->id == id ? &*found : nullptr;
}

const CatalogueEntry& Entry(std::string_view id) {
    const CatalogueEntry* entry = Find(id);
    if (entry == nullptr)
        throw std::logic_error("the catalogue has no sentence " + std::string(id));
    return *entry;
}

bool HasPlaceholder(const CatalogueEntry& entry, std::string_view name) {
    // With both braces in the search, {count} is not found in {counter}.
    const std::string placeholder = "{" + std::string(name) + "}";
    for (const char* form : entry.forms)
        if (std::string_view(form).find(placeholder) != std::string_view::npos)
            return true;
    return false;
}

// Every argument must have its place in the entry, though a counted sentence's singular may
// leave out what its plural says ("eine Aufgabe", "{count} Aufgaben").
std::string Filled(const CatalogueEntry& entry, std::string_view sentence,
                   std::initializer_list<TextArg> args) {
    // This check accepts a place in any form, while the loop below needs a value for each place in
    // the chosen sentence.
    for (const TextArg& arg : args)
        if (!HasPlaceholder(entry, arg.name))
            throw std::logic_error(std::string(entry.id) + " has no {" + std::string(arg.name) +
                                   "}");
    std::string text;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = sentence.find('{', at);
        // At the last piece `open` is npos, and npos - at still covers the rest, so the tail is
        // appended before the loop ends.
        text.append(sentence.substr(at, open - at));
        if (open == std::string_view::npos)
            break;
        // The generator lets no brace through that does not close a name.
        const std::size_t close = sentence.find('}', open);
        const std::string_view name = sentence.substr(open + 1, close - open - 1);
        const auto arg = std::find_if(args.begin(), args.end(),
                                      [name](const TextArg& a) { return a.name == name; });
        if (arg == args.end())
            throw std::logic_error(std::string(entry.id) + ": no value for {" + std::string(name) +
                                   "}");
        // The value is not scanned again, so a brace inside it stays plain text.
        text.append(arg->value);
        at = close + 1;
    }
    return text;
}

}  // namespace

std::string Text(std::string_view id, std::initializer_list<TextArg> args) {
    const CatalogueEntry& entry = Entry(id);
    if (entry.counted)
        throw std::logic_error(std::string(id) + " counts: it needs CountedText");
    return Filled(entry, entry.forms[0], args);
}

// The count only picks the form; to appear in the sentence it must be among `args` as well.
std::string CountedText(std::string_view id, unsigned long count,
                        std::initializer_list<TextArg> args) {
    const CatalogueEntry& entry = Entry(id);
    if (!entry.counted)
        throw std::logic_error(std::string(id) + " does not count: it needs Text");
    // An index past the entry's forms falls back to the last: with two forms, 2 becomes 1. The
    // entry needs at least one form, or size() - 1 would wrap.
    const std::size_t form = std::min<std::size_t>(PluralForm(count), entry.forms.size() - 1);
    return Filled(entry, entry.forms[form], args);
}

// Returns the first form with its placeholders unfilled, for counted entries too.
const char* CatalogueSentence(std::string_view id) {
    const CatalogueEntry* entry = Find(id);
    return entry == nullptr ? nullptr : entry->forms[0];
}

// Each name comes once, in order of first appearance: "{a} {b} {a}" gives a, b. The names are
// views into `sentence` and must not outlive its characters.
std::vector<std::string_view> PlaceholderNames(std::string_view sentence) {
    std::vector<std::string_view> names;
    for (std::size_t open = sentence.find('{'); open != std::string_view::npos;
         open = sentence.find('{', open + 1)) {
        const std::size_t close = sentence.find('}', open);
        if (close == std::string_view::npos)
            break;
        const std::string_view name = sentence.substr(open + 1, close - open - 1);
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

// Looked up on the first call and kept; if the entry is missing, that call throws and the next one
// tries again.
std::string_view DecimalSeparator() {
    static const std::string_view separator = Entry("DecimalSeparator").forms[0];
    return separator;
}

std::string_view DigitGroupSeparator() {
    static const std::string_view separator = Entry("DigitGroupSeparator").forms[0];
    return separator;
}

}  // namespace rechenstab

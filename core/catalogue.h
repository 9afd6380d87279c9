// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rechenstab {

struct TextArg {
    std::string_view name;
    std::string_view value;
};

// The sentence `id` in the catalogue's language, its {name} placeholders filled. An id the
// catalogue lacks, a placeholder left open or an argument the sentence has no place for throws
// std::logic_error: a fault of the program, which the catalogue's tests find, never a text
// quietly empty or half filled.
std::string Text(std::string_view id, std::initializer_list<TextArg> args = {});

// A sentence that counts: the form `count` takes in the catalogue's language, its placeholders
// filled; `count` is not filled in by itself, the caller passes it as one of `args`.
std::string CountedText(std::string_view id, unsigned long count,
                        std::initializer_list<TextArg> args = {});

// The sentence `id` as the catalogue holds it, placeholders unfilled, ending in a NUL, for the
// web module's C functions; nullptr for an id the catalogue lacks.
const char* CatalogueSentence(std::string_view id);

// The names of the placeholders in `sentence`, in order, each once.
std::vector<std::string_view> PlaceholderNames(std::string_view sentence);

// The catalogue's decimal separator and digit-group separator for number texts.
std::string_view DecimalSeparator();
std::string_view DigitGroupSeparator();

}  // namespace rechenstab

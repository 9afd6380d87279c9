// SPDX-License-Identifier: MIT
#include "web/page_texts.h"

#include <string>

#include "core/catalogue.h"

namespace rechenstab {

// Hands out catalogue sentences as C strings; TextTooLong is filled once into a static string, so
// its pointer stays valid after the call returns.
const char* PageText(std::string_view name) {
    if (name == "TextTooLong") {
        static const std::string filled =
            Text("TextTooLong", {{"max", std::to_string(kMaxPageText)}});
        return filled.c_str();
    }
    const char* sentence = CatalogueSentence(name);
    return sentence != nullptr && PlaceholderNames(sentence).empty() ? sentence : nullptr;
}

}  // namespace rechenstab

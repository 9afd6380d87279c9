// SPDX-License-Identifier: MIT
#include "canvas/utf8.h"

#include <cstddef>

namespace rechenstab {

namespace {

// Decodes UTF-8 in one pass, putting a replacement character where the input is malformed instead
// of failing. DecodeUtf8 picks the kLeadBytes entry that fits the lead byte, gathers the
// continuation bytes and checks the result against that entry's length and smallest value. Each
// turn of the loop consumes at least one byte, so it ends on any input.
struct LeadByte {
    unsigned char mask;
    unsigned char value;
    std::size_t length;
    char32_t smallest;
};

constexpr LeadByte kLeadBytes[] = {
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            decoded += char32_t{lead};
            ++i;
            continue;
        }
        const LeadByte* kind = nullptr;
        for (const LeadByte& candidate : kLeadBytes) {
            if ((lead & candidate.mask) == candidate.value)
                kind = &candidate;
        }
        if (!kind) {
            decoded += kReplacementCharacter;
            ++i;
            continue;
        }
        // The bits outside the mask are the lead's payload: E2 82 AC starts with 2, then grows to
        // 0x82 and 0x20AC.
        char32_t codePoint = lead & static_cast<unsigned char>(~kind->mask);
        std::size_t used = 1;
        while (used < kind->length && i + used < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[i + used]))) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + used]) & 0x3F);
            ++used;
        }
        const bool valid = used == kind->length && codePoint >= kind->smallest &&
                           codePoint <= 0x10FFFF && !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
        decoded += valid ? codePoint : kReplacementCharacter;
        // A byte that broke the sequence isn't consumed: E2 82 41 gives one replacement character,
        // then 'A'.
        i += used;
    }
    return decoded;
}

}  // namespace rechenstab

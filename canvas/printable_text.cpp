// SPDX-License-Identifier: MIT
#include "canvas/printable_text.h"

#include <cstddef>

namespace rechenstab {
namespace {

// Turns arbitrary bytes into one line of readable text. Printable walks its input from the front
// and asks DecodeOne about the sequence there: a length of 0 means that one byte is escaped and
// skipped, while any other length means the whole sequence is consumed, copied as it is or escaped
// when Unprintable says so. Each round removes at least one byte, so the walk ends.
constexpr char kHex[] = "0123456789abcdef";

void AppendByteEscape(std::string& line, unsigned char byte) {
    line += "\\x";
    line += kHex[byte >> 4];
    line += kHex[byte & 15];
}

// The code point of the well-formed UTF-8 sequence at the start of `text` and its length in
// bytes; length 0 when the first byte begins no such sequence (stray or missing continuation
// bytes, overlong forms, surrogates, beyond U+10FFFF).
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

// Reads text[0] unchecked, so `text` must not be empty; the loop in Printable sees to that.
Decoded DecodeOne(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return {first, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t least = 0;
    // 0xC0 and 0xC1 could only begin overlong forms of values below 0x80, so two-byte sequences
    // start at 0xC2.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        codePoint = first & 0x1F;
        least = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        codePoint = first & 0x0F;
        least = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        codePoint = first & 0x07;
        least = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {};
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // These pass the byte checks above and are refused only here: E0 80 80 gives 0, below 0x800;
    // ED A0 80 gives 0xD800; F4 90 80 80 gives 0x110000.
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return {codePoint, length};
}

bool Unprintable(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string line;
    while (!text.empty()) {
        const Decoded decoded = DecodeOne(text);
        if (decoded.length == 0) {
            AppendByteEscape(line, static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        const char32_t c = decoded.codePoint;
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (c < 0x80 && Unprintable(c)) {
            AppendByteEscape(line, static_cast<unsigned char>(c));
        } else if (Unprintable(c)) {
            // Four digits are enough, as the highest code point Unprintable reports is U+2069.
            line += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                line += kHex[(c >> shift) & 15];
        } else {
            line.append(text.substr(0, decoded.length));
        }
        text.remove_prefix(decoded.length);
    }
    return line;
}

}  // namespace rechenstab

// SPDX-License-Identifier: MIT
#include "canvas/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace rechenstab {
namespace {

TEST(PrintableText, EscapesWhatATerminalWouldActOnAndKeepsTheRest) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"rule.png", "rule.png"},
        {"Läufer 2,5 · π ∞", "Läufer 2,5 · π ∞"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {"\x1b[31mred\x7f", "\\x1b[31mred\\x7f"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        // C1 controls and the marks that turn text around, as code points.
        {"\xc2\x9b"
         "2J",
         "\\u009b2J"},
        {"gnp.\xe2\x80\xae"
         "exe",
         "gnp.\\u202eexe"},
        {"\xe2\x80\xa8", "\\u2028"},
        // Bytes that are no UTF-8, one escape each: stray continuation, a lead without its
        // continuation, an overlong form, a surrogate, past U+10FFFF, a cut-off sequence.
        {"\xff\xfe", "\\xff\\xfe"},
        {"\x80x", "\\x80x"},
        {"\xc3x", "\\xc3x"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"\xe2\x82", "\\xe2\\x82"},
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Printable(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace rechenstab

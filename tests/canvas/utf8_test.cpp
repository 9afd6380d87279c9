// SPDX-License-Identifier: MIT
#include "canvas/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace rechenstab {
namespace {

// Runs DecodeUtf8 over a table of byte strings and compares the exact UTF-32 result, for
// well-formed text as well as for broken, overlong and out-of-range sequences.
TEST(Utf8, DecodesAndReplacesEachMalformedSequenceOnce) {
    constexpr char32_t R = kReplacementCharacter;
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // Some literals are split because a hex escape swallows the hex digits after it: \xB7 followed
    // directly by 3 would be one escape. The replacement count goes by sequence, not by byte: ED
    // A0 80 gives one R, FF FE gives two.
    const Case cases[] = {
        {"ascii", "1a", U"1a"},
        {"two bytes", "\xC3\xA4", U"\u00E4"},
        {"middle dot between digits",
         "2\xC2\xB7"
         "3",
         U"2\u00B73"},
        {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"invalid lead bytes",
         "\xFF\xFE"
         "1",
         {R, R, U'1'}},
        {"stray continuation",
         "\x80"
         "a",
         {R, U'a'}},
        {"cut short at the end", "a\xC3", {U'a', R}},
        {"cut short by ascii",
         "\xE2\x82"
         "a",
         {R, U'a'}},
        {"overlong slash", "\xC0\xAF", {R}},
        {"surrogate", "\xED\xA0\x80", {R}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R}},
        {"empty", "", U""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
    }
}

}  // namespace
}  // namespace rechenstab

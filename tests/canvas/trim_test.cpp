// SPDX-License-Identifier: MIT
#include "canvas/trim.h"

#include <gtest/gtest.h>

#include <string_view>

namespace rechenstab {
namespace {

TEST(Trim, DropsOnlyTheGivenBlanksAtEitherEnd) {
    struct Case {
        std::string_view text;
        std::string_view blanks;
        std::string_view expected;
    };
    const Case cases[] = {
        {" \t2 * 3\t ", " \t", "2 * 3"},
        {"2  *  3", " \t", "2  *  3"},
        {" \t \t", " \t", ""},
        {"", " \t", ""},
        // A line break is a blank only where the caller says so.
        {"\n 7 : 2 \n", " \t", "\n 7 : 2 \n"},
        {"\n 7 : 2 \n", " \t\n", "7 : 2"},
        {"x", " \t", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Trim(c.text, c.blanks)) << '"' << c.text << '"';
    static_assert(Trim("  a b  ") == "a b");
}

}  // namespace
}  // namespace rechenstab

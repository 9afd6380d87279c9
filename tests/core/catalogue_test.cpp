// SPDX-License-Identifier: MIT
#include "core/catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/catalogue_table.h"

namespace rechenstab {
namespace {

// Looks up known and unknown ids, then walks the whole table for its order and its forms. An
// unknown id gives null from CatalogueSentence but an exception from Text. The last tests cover
// the placeholder parser and the German separators.
TEST(Catalogue, GivesTheSentenceOfAnId) {
    EXPECT_EQ(Text("SlideRuleName"), "Rechenstab");
    EXPECT_STREQ(CatalogueSentence("LoupeKeyHelp"), "L blendet die Lupe ein und aus.");
    EXPECT_EQ(CatalogueSentence("NoSuchSentence"), nullptr);
}

TEST(Catalogue, FaultsOfTheCallerThrowInsteadOfGivingAnEmptyText) {
    EXPECT_THROW(Text("NoSuchSentence"), std::logic_error);
    // A sentence without placeholders has no place for an argument: a misspelt id or name.
    EXPECT_THROW(Text("SlideRuleName", {{"name", "x"}}), std::logic_error);
}

TEST(Catalogue, TableIsSortedAndEveryEntryHasItsForms) {
    const auto table = CatalogueTable();
    ASSERT_FALSE(table.empty());
    // Strictly less, so a duplicate id fails as well as a misplaced one.
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].id, table[i].id);
    for (const CatalogueEntry& entry : table) {
        EXPECT_EQ(entry.forms.size() > 1, entry.counted) << entry.id;
        for (const char* form : entry.forms)
            EXPECT_NE(std::string(form), "") << entry.id;
    }
}

TEST(Catalogue, PlaceholderNamesAreListedOnceInOrder) {
    // Order is that of first appearance, not the alphabet: b comes before a, and its second use
    // adds nothing.
    EXPECT_EQ(PlaceholderNames("{b} und {a}, wieder {b}"),
              (std::vector<std::string_view>{"b", "a"}));
    EXPECT_TRUE(PlaceholderNames("keiner").empty());
}

TEST(Catalogue, GermanSeparatorsForNumbers) {
    EXPECT_EQ(DecimalSeparator(), ",");
    EXPECT_EQ(DigitGroupSeparator(), "\u202F");
}

}  // namespace
}  // namespace rechenstab

// SPDX-License-Identifier: MIT
// The catalogue's lookup built over catalogue_fixture.po instead of the German catalogue: what
// a second language's catalogue does to the sentences, their counts and the number texts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/catalogue.h"
#include "core/number_text.h"
#include "practice/decimal_text.h"

namespace rechenstab {
namespace {

// Lookups are compared as whole texts: named arguments fill a sentence's placeholders, a count
// also picks the plural form, and number texts take this language's separators. Misuse has to
// raise std::logic_error. The expected texts repeat the fixture's wording, so a sentence changed
// there must be changed here too.
TEST(CatalogueLanguage, TranslatedSentenceFilledWhereverItsPlaceholdersStand) {
    EXPECT_EQ(Text("Greeting", {{"from", "Bob"}, {"name", "Ada"}}), "Hello Ada, Ada, from Bob!");
    EXPECT_EQ(Text("Untranslated"), "nur deutsch");
}

// The last two digits decide, not the size: 22 takes the form of 2, but 12 and 112 take that of 5,
// as does 0.
TEST(CatalogueLanguage, CountPicksTheLanguagesPluralForm) {
    const struct {
        unsigned long count;
        const char* text;
    } cases[] = {
        {1, "jedno zadanie"}, {2, "2 zadania"},   {4, "4 zadania"}, {5, "5 zadań"},
        {12, "12 zadań"},     {22, "22 zadania"}, {0, "0 zadań"},   {112, "112 zadań"},
    };
    // The count goes in as the number that picks the form and as the text that fills it. The form
    // for 1 shows no digit, yet accepts the argument.
    for (const auto& c : cases)
        EXPECT_EQ(CountedText("Tasks", c.count, {{"count", std::to_string(c.count)}}), c.text)
            << c.count;
}

TEST(CatalogueLanguage, CallersFaultsThrow) {
    const struct {
        const char* what;
        void (*call)();
    } cases[] = {
        {"a placeholder left open",
         [] {
             Text("Greeting", {{"name", "Ada"}});
         }},
        {"an argument without a place",
         [] {
             Text("Greeting", {{"name", "Ada"}, {"from", "Bob"}, {"to", "Cy"}});
         }},
        {"an id the catalogue lacks", [] { Text("Greetings"); }},
        {"a counted sentence without its count",
         [] {
             Text("Tasks", {{"count", "2"}});
         }},
        {"a count for a sentence that does not count", [] { CountedText("Untranslated", 2); }},
        {"a counted argument no form has",
         [] {
             CountedText("Tasks", 2, {{"count", "2"}, {"n", "2"}});
         }},
    };
    for (const auto& c : cases)
        EXPECT_THROW(c.call(), std::logic_error) << c.what;
}

TEST(CatalogueLanguage, NumberTextsTakeTheLanguagesSeparators) {
    // 2.125 is exact in binary, so this is a true tie; it rounds away from zero.
    EXPECT_EQ(FormatNumber(-2.125, 1, 2), "-2.13");
    EXPECT_EQ(FiguresText(0.000123456, 3), "0.000123");
    EXPECT_EQ(FiguresText(103500.25, 8), "103500.25");
    EXPECT_EQ(GroupedDigits("103500.25"), "103,500.25");
    EXPECT_EQ(GroupedDigits("-1234567"), "-1,234,567");
    // Four integer digits stay ungrouped, and so do the fraction digits.
    EXPECT_EQ(GroupedDigits("1234.5678"), "1234.5678");
}

}  // namespace
}  // namespace rechenstab

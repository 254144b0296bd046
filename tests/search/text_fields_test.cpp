/*
 * Runs tables of raw field texts through the trimming and integer-parsing functions, comparing
 * each result with the value in its row and printing the input on a mismatch.
 */
#include "search/text_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(TrimBlanks, TheTwoRulesDifferOnlyInTrailingLineFeeds) {
    const struct {
        // Blanks are spaces and tabs. The second rule also strips line feeds mixed with blanks at
        // the end, so " a \n " gives "a \n" under the first and "a" under the second; a leading
        // line feed stays under both.
        std::string text, blanks, blanksAndLineFeeds;
    } cases[] = {
        {"  a b\t", "a b", "a b"},
        {"\t\ta", "a", "a"},
        {"a\n\n", "a\n\n", "a"},
        {" \t\n ", "\n", ""},
        {" a \n ", "a \n", "a"},
        {"\na", "\na", "\na"},
        {"\r a\r", "\r a\r", "\r a\r"},
        {"", "", ""},
        {"\x81\x40", "\x81\x40", "\x81\x40"},  // the ideographic space is no blank
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrimBlanks(c.text), c.blanks) << c.text;
        EXPECT_EQ(TrimBlanksAndTrailingLineFeeds(c.text), c.blanksAndLineFeeds) << c.text;
    }
}

TEST(ParseDecimalInt, TakesOnlyASignedDecimalBetweenBlanks) {
    const struct {
        std::string text;
        // An empty optional means rejected, which keeps "" distinct from "-0", a valid 0. The
        // lowest int is spelled as a subtraction because 2147483648 alone does not fit a 32-bit
        // int.
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"  42\t", 42},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {" \t", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"-+1", std::nullopt},
        {"++1", std::nullopt},
        {"+ 1", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"1.0", std::nullopt},
        {"\n1", std::nullopt},
        {"\x82\x50", std::nullopt},  // a full-width digit
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDecimalInt(c.text), c.value) << c.text;
}

}  // namespace

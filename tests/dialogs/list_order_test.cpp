/*
 * Checks how list entries are ordered and matched as Shift_JIS text, with ASCII letters alike in
 * either case. The combo box test needs both rules at once: a value selects the first item it is a
 * prefix of, so the sort decides which one wins.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/combo_box_state.h"
#include "dialogs/list_order.h"

namespace {

TEST(ListOrder, SortsByBytesWithLettersRegardlessOfCase) {
    // ア is 83 41 and ヂ is 83 61: second bytes that look like letters are not folded.
    std::vector<std::string> entries{"[zeta]", "\x83\x61", "[Beta]", "\x83\x41", "[..]", "[alpha]", "[BETA]"};
    // "[Beta]" and "[BETA]" compare equal and keep the order they were given in.
    SortLikeList(entries);
    EXPECT_EQ(entries, (std::vector<std::string>{"[..]", "[alpha]", "[Beta]", "[BETA]", "[zeta]", "\x83\x41", "\x83\x61"}));
}

TEST(ListOrder, APrefixIsMadeOfWholeCharacters) {
    struct Case {
        std::string text;
        std::string prefix;
        bool starts;
    } cases[] = {
        {"Abc", "aB", true},      {"abc", "abcd", false}, {"abc", "", true},
        {"\x81^", "\x81^", true}, {"\x81^", "\x81", false},  // a lone first byte is no prefix of ／
        {"\x83\x41", "\x83\x61", false},                     // ア is not ヂ
    };
    for (const Case& c : cases) EXPECT_EQ(StartsWithIgnoringCase(c.text, c.prefix), c.starts) << c.text << "/" << c.prefix;
}

TEST(ComboBoxState, AValueSelectsTheFirstItemBeginningWithItElseIsTypedIn) {
    ComboBoxState box = ComboBoxState::Sorted({"b", "/", "AB", "ab"});
    ASSERT_EQ(box.items, (std::vector<std::string>{"/", "AB", "ab", "b"}));
    struct Case {
        std::string value;
        std::optional<std::size_t> selected;
        std::string text;
    } cases[] = {{"a", 1, "AB"}, {"ab", 1, "AB"}, {"/", 0, "/"}, {"c", std::nullopt, "c"}, {"", std::nullopt, ""}};
    // One box serves all cases, so "c" must also clear the selection "/" left. An empty value
    // selects nothing, although it is a prefix of every item.
    for (const Case& c : cases) {
        box.ShowValue(c.value);
        EXPECT_EQ(box.selected, c.selected) << c.value;
        EXPECT_EQ(box.text, c.text) << c.value;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "search/wildcard_match.h"
#include "test_support.h"

TEST(MatchesWildcards, StarAndQuestionMarkOverWholeCharacters) {
    struct Case {
        std::string pattern, name;
        bool matches;
    };
    const Case cases[] = {
        {"*.txt", "a.txt", true},
        {"*.txt", ".txt", true},
        {"*.txt", "a.txt.bak", false},
        {"*", "anything", true},
        {"*", "", true},
        {"?.txt", "a.txt", true},
        {"?.txt", "ab.txt", false},
        {"?.txt", ".txt", false},
        {"*.TXT", "a.txt", false},  // case counts
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbYcZ", false},
        {"a**", "a", true},
        {"*a", "baaa", true},
        // "?" takes a two-byte character whole, and a second byte is never taken for "*".
        {Sj("?.txt"), Sj("資.txt"), true},
        {Sj("??.txt"), Sj("資.txt"), false},
        {Sj("資料.*"), Sj("資料.txt"), true},
        {"\x83*", "\x83" "a", false},  // 0x83 0x2A is one character, not a lead byte and "*"
        {"\x83*", "\x83*", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesWildcards(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
    }
}

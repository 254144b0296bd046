// The candidate places of the GREP search start codes: a needle found as the second byte of a
// code, or across two codes, is passed over, so a key of one byte does not stop the search on
// every second byte that equals it.
#include <gtest/gtest.h>

#include "search/grep_candidates.h"
#include "search/literal_matcher.h"
#include "search/search_key.h"
#include "test_support.h"

TEST(GrepCandidates, AreNeverSecondBytes) {
    const struct {
        const char* name;
        std::string key, text;
        std::vector<std::size_t> places;  // each looked for from the code after the last
    } cases[] = {
        {"a lone first byte (a half-width kana)", "\xB1", "\x82\xB1\x83\xB1" "a\xB1\x40\x81\xB1\xB1", {5, 9}},
        {"a letter", "a", "\x82" "a" "a\x83" "a", {2}},
        {"two bytes across two codes", "\x82\xA0", "\x81\x82\xA0" "a\x82\xA0", {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchSettings settings;
        settings.SearchString = c.key;
        RecordedMessages messages;
        SearchKey key;
        key.PrepareSearchKey(settings, messages);
        LiteralMatcher matcher;
        matcher.PrepareMatcher(key);
        GrepCandidates candidates;
        ASSERT_TRUE(candidates.Prepare(matcher));
        const auto* const begin = reinterpret_cast<const unsigned char*>(c.text.data());
        const auto* const end = begin + c.text.size();
        candidates.NewText(end);
        std::vector<std::size_t> found;
        for (const unsigned char* from = begin; from < end;) {
            const unsigned char* const place = candidates.Next(from);
            if (place == end) break;
            found.push_back(static_cast<std::size_t>(place - begin));
            from = place + (*place >= 0x80 ? 2 : 1);
        }
        EXPECT_EQ(found, c.places);
    }
}

/*
 * Checks which hits FindHits reports, first on small records with written-out answers, then on
 * random ones against a slow reference. A form is compiled into a pattern with a head and, after a
 * gap mark, a tail; FindHits hands hits to a callback that can stop it. HitsOf gathers them and
 * Describe turns them into text, so one comparison covers order, lengths and pairing.
 */
#include "search/find_hits.h"

#include <gtest/gtest.h>

#include <random>

#include "test_support.h"

namespace {

// The hits as the matching rules state them, position by position, without shortcuts.
std::vector<Hit> ReferenceHits(const KeyPattern& pattern, const std::vector<CharCode>& codes) {
    // An empty sequence matches anywhere up to and including the record's end, as the loop has
    // nothing to refuse. An empty tail therefore pairs right behind its head.
    auto matches = [&](const CodeSequence& seq, std::size_t at) {
        if (at + seq.size() > codes.size()) return false;
        for (std::size_t k = 0; k < seq.size(); ++k) {
            const bool lead = seq.lastIsLeadByteOnly && k + 1 == seq.size();
            // A lone first byte is compared by the high byte: 0x82A0 becomes 0x8200 and matches a
            // pattern code of 0x8200, while 0x8340 becomes 0x8300 and does not.
            const CharCode code = lead ? codes[at + k] & 0xFF00 : codes[at + k];
            if (code != seq.codes[k]) return false;
        }
        return true;
    };
    std::vector<Hit> hits;
    for (std::size_t p = 0; p < codes.size(); ++p) {
        if (!matches(pattern.head, p)) continue;
        Hit hit{p, pattern.head.size()};
        // The tail may start right behind the head: in "aabxb" the head at 1 gives s = 2, where b
        // already stands, hence (1,1,2,1).
        const std::size_t s = p + pattern.head.size();
        if (pattern.hasGap && s < codes.size()) {
            std::size_t t = s;
            while (t < codes.size() && !matches(pattern.tail, t)) ++t;
            // A head with codes behind it but no tail among them is dropped, unlike a head that
            // ends the record, which skips this block and is kept unpaired.
            if (t == codes.size()) continue;
            hit.paired = true;
            hit.tailPosition = t;
            hit.tailLength = pattern.tail.size();
        }
        hits.push_back(hit);
    }
    return hits;
}

std::vector<Hit> HitsOf(const KeyPattern& pattern, const std::vector<CharCode>& codes) {
    std::vector<Hit> hits;
    FindHits(pattern, codes.data(), codes.size(), [&](const Hit& hit) {
        hits.push_back(hit);
        return true;
    });
    return hits;
}

std::string Describe(const std::vector<Hit>& hits) {
    std::string text;
    for (const Hit& hit : hits) {
        text += "(" + std::to_string(hit.position) + "," + std::to_string(hit.headLength);
        if (hit.paired) text += "," + std::to_string(hit.tailPosition) + "," + std::to_string(hit.tailLength);
        text += ")";
    }
    return text;
}

// Makes one code of each byte, so it suits ASCII only: a two-byte character would come out as two
// codes.
std::vector<CharCode> CodesOf(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

KeyPattern PatternOf(const std::string& form) {
    KeyPattern pattern;
    CompileKeyPattern(form, pattern);
    return pattern;
}

}  // namespace

TEST(FindHits, GivesEveryPositionItsOwnHit) {
    const std::string gap = Sj("？");
    const struct {
        std::string form, record, hits;
    } cases[] = {
        {"aa", "aaa", "(0,2)(1,2)"},
        {"b", "abcb", "(1,1)(3,1)"},
        {"x", "abc", ""},
        {"abcd", "abc", ""},
        {"", "ab", "(0,0)(1,0)"},
        // Each head pairs with the first tail after it.
        {"a" + gap + "b", "aabxb", "(0,1,2,1)(1,1,2,1)"},
        {"a" + gap + "b", "ba", "(1,1)"},  // the head ends the record: a plain hit
        {"a" + gap + "b", "ac", ""},
        {"a" + gap + "bcd", "abc", ""},  // the tail must lie wholly inside
        {"a" + gap, "aba", "(0,1,1,0)(2,1)"},
        {gap + "b", "abab", "(0,0,1,1)(1,0,1,1)(2,0,3,1)(3,0,3,1)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(HitsOf(PatternOf(c.form), CodesOf(c.record))), c.hits)
            << c.form << " in " << c.record;
    }
}

TEST(FindHits, ALoneFirstByteMatchesAnyCodeItBegins) {
    const std::vector<CharCode> record = {'a', 0x82A0, 'a', 0x8340, 'a', 0x8200};
    EXPECT_EQ(Describe(HitsOf(PatternOf("a\x82"), record)), "(0,2)(4,2)");
    EXPECT_EQ(Describe(HitsOf(PatternOf("\x83"), record)), "(3,1)");
}

TEST(FindHits, LongHeadsAndTailsAreMatchedWhole) {
    const std::string head(45, 'h');
    const std::string tail(41, 't');
    const auto record = CodesOf("x" + head + "y" + tail + "z");
    EXPECT_EQ(Describe(HitsOf(PatternOf(head + Sj("？") + tail), record)), "(1,45,47,41)");
}

TEST(FindHits, StopsWhenTheWriterSaysSo) {
    const auto record = CodesOf("aaaa");
    int calls = 0;
    // The callback accepts the first hit and refuses the second, so FindHits returns false and the
    // last two of four hits go unreported.
    EXPECT_FALSE(FindHits(PatternOf("a"), record.data(), record.size(), [&](const Hit&) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

TEST(FindHits, AgreesWithThePlainRulesOnRandomRecords) {
    std::mt19937 random(20261220);
    const CharCode alphabet[] = {'a', 'b', 'c', 0x8140, 0x8148, 0x82A0, 0x8200};
    for (int round = 0; round < 3000; ++round) {
        std::vector<CharCode> record(random() % 40);
        for (CharCode& code : record) code = alphabet[random() % 7];
        std::string form;
        const char* pieces[] = {"a", "b", "c", "\x81\x40", "\x81\x48", "\x82\xA0"};
        for (int n = random() % 5; n > 0; --n) form += pieces[random() % 6];
        // Added last, so that no later byte can join it into a two-byte code.
        if (random() % 4 == 0) form += "\x82";
        const KeyPattern pattern = PatternOf(form);
        ASSERT_EQ(Describe(HitsOf(pattern, record)), Describe(ReferenceHits(pattern, record))) << form;
    }
}

// The skim of KWIC records 64 bytes at a time against the same rules applied code by code: the
// same first needle or delimiter, and the same tally of the codes before it, on random text.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "search/kwic_record_skim.h"
#include "test_support.h"

namespace {

// The rules of one round as plain data, which ModelNext reads and the test copies into the skim's
// own Markers. The delimiter is set in each round; the other four markers may be unset and then
// match nothing.
struct Model {
    std::vector<std::string> needles;  // bytes of one code, or a lone first byte
    std::optional<CharCode> delimiter, exclusionStart, exclusionEnd, locationStart, locationEnd;
};

bool Is(std::optional<CharCode> marker, CharCode code) { return marker && *marker == code; }

// The first needle or delimiter from the start and the tally before it, code by code.
std::pair<KwicRecordSkim::Found, std::size_t> ModelNext(const Model& model, const std::string& text,
                                                        KwicRecordSkim::Tally& tally) {
    // Each step starts at the first byte of a code and moves on by the whole code, so a needle or
    // marker is never matched at the second byte of a two-byte one.
    for (std::size_t at = 0; at < text.size();) {
        const auto first = static_cast<unsigned char>(text[at]);
        // A first byte with nothing after it is no whole code: it is neither compared with the
        // needles nor tallied, so "a\x82" with the needle "\x82" gives Nothing at 2 and a tally of
        // 1.
        if (StartsTwoByteCode(first) && at + 1 == text.size()) break;
        const std::size_t length = StartsTwoByteCode(first) ? 2 : 1;
        const CharCode code = length == 2 ? static_cast<CharCode>(first << 8 | static_cast<unsigned char>(text[at + 1])) : first;
        if (Is(model.delimiter, code)) return {KwicRecordSkim::Found::Delimiter, at};
        for (const std::string& needle : model.needles) {
            // The needle "\x82" is shorter than the code here and matches a two-byte code that
            // begins with it, such as あ (0x82A0).
            if (text.compare(at, needle.size(), needle) == 0) return {KwicRecordSkim::Found::Needle, at};
        }
        const bool crBeforeLineFeed = code == 0x0D && at + 1 < text.size() && text[at + 1] == '\n';
        // The order of these branches decides when one code has several roles. A location marker
        // counts even when it is blank or stands in an exclusion, and it ends the exclusion.
        if (Is(model.locationStart, code) || Is(model.locationEnd, code)) {
            ++tally.codes;
            tally.excluded = false;
        } else if (Is(model.exclusionEnd, code)) {
            // Tested before the start, so when both exclusion markers are the same code, that code
            // never opens an exclusion.
            tally.excluded = false;
        } else if (Is(model.exclusionStart, code)) {
            tally.excluded = true;
        } else if (!tally.excluded && !IsBlankCode(code) && !crBeforeLineFeed) {
            ++tally.codes;
        }
        at += length;
    }
    return {KwicRecordSkim::Found::Nothing, text.size()};
}

}  // namespace

TEST(KwicRecordSkim, FindsAndTalliesAsCodeByCode) {
    std::mt19937 random(4064);
    // "\x82" and "\x81" take the first byte of the next piece as their second: "\x82" then "a"
    // reads as the one code 0x8261, and "\x81" before "\x81\x40" leaves "@" as a code of its own.
    const std::vector<std::string> pieces = {"a", "b", "\x81\x40", " ", "\n", "\r\n", "\r", Sj("【"), Sj("】"),
                                             Sj("《"), Sj("》"), "#", "\x82", "\xB1", Sj("国"), Sj("あ"), "\x81"};
    // Drawn independently, so two roles may fall on one code. A role may also fall on the
    // delimiter, which then ends the record before the role takes effect.
    const std::vector<std::optional<CharCode>> markers = {std::nullopt, '#', 0x8179, 0x817A, 0x8173, 0x8174, ' '};
    const std::vector<std::string> needles = {Sj("国"), "b", "\x82", Sj("あ"), "\xB1"};
    for (int round = 0; round < 3000; ++round) {
        Model model;
        for (std::optional<CharCode>* marker :
             {&model.exclusionStart, &model.exclusionEnd, &model.locationStart, &model.locationEnd}) {
            *marker = markers[random() % markers.size()];
        }
        model.delimiter = random() % 2 ? CharCode{0x8179} : CharCode{'#'};
        for (std::size_t n = random() % 3; n > 0; --n) model.needles.push_back(needles[random() % needles.size()]);
        std::string text;
        // Mostly text without needles or delimiters, so that many blocks are tallied.
        const std::size_t length = random() % 600;
        while (text.size() < length) {
            const std::string& piece = pieces[random() % pieces.size()];
            if (random() % 40 != 0 && (piece == "#" || piece == Sj("【") || piece == Sj("国") || piece == "b")) continue;
            text += piece;
        }
        KwicRecordSkim skim;
        KwicRecordSkim::Markers skimMarkers;
        skimMarkers.delimiter = *model.delimiter;
        skimMarkers.exclusionStart = model.exclusionStart;
        skimMarkers.exclusionEnd = model.exclusionEnd;
        skimMarkers.locationStart = model.locationStart;
        skimMarkers.locationEnd = model.locationEnd;
        // The largest limit keeps TooLong out of this comparison, as ModelNext knows no limit.
        ASSERT_TRUE(skim.Prepare(model.needles, skimMarkers, static_cast<std::size_t>(-1)));
        KwicRecordSkim::Tally tally, expectedTally;
        const auto [expected, expectedAt] = ModelNext(model, text, expectedTally);
        const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
        const KwicRecordSkim::Event event = skim.Next(begin, begin + text.size(), tally);
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_EQ(event.what, expected);
        EXPECT_EQ(event.at - begin, static_cast<std::ptrdiff_t>(expectedAt));
        EXPECT_EQ(tally.codes, expectedTally.codes);
        EXPECT_EQ(tally.excluded, expectedTally.excluded);
    }
}

// Once the tally passes the limit, the skim gives up on the record.
TEST(KwicRecordSkim, TellsARecordThatMayFillABuffer) {
    KwicRecordSkim skim;
    KwicRecordSkim::Markers markers;
    markers.delimiter = '#';
    const std::vector<std::string> needles = {"z"};
    ASSERT_TRUE(skim.Prepare(needles, markers, 100));
    // With the limit at 100, 100 letters still reach the delimiter, while a 101st gives TooLong
    // even with no delimiter in the text. The 400 blanks add nothing to the tally.
    for (const auto& [text, found] : {std::pair{std::string(100, 'a') + "#", KwicRecordSkim::Found::Delimiter},
                                      std::pair{std::string(300, 'a') + "#", KwicRecordSkim::Found::TooLong},
                                      std::pair{std::string(101, 'a'), KwicRecordSkim::Found::TooLong},
                                      std::pair{std::string(400, ' ') + "#", KwicRecordSkim::Found::Delimiter}}) {
        KwicRecordSkim::Tally tally;
        const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
        const KwicRecordSkim::Event event = skim.Next(begin, begin + text.size(), tally);
        EXPECT_EQ(event.what, found) << text.size();
    }
}

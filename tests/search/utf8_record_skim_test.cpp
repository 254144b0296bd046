// A UTF-8 file searched by GREP converts only the records that may hold a hit: the same hits,
// lines, offsets and messages as the file converted whole (the decoder not told of the needles)
// and as its CP932 text, on random texts of the characters that make passing over hard.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "platform/encoding.h"
#include "platform/outside_codes.h"
#include "platform/unicode_cp932_table.h"
#include "reported_search.h"
#include "search/character_steps.h"
#include "search/converting_decoder.h"
#include "search/utf8_forms.h"
#include "search/utf8_runs.h"

namespace {

// The decoder of the setting, never told what it may pass over.
class WholeDecoder final : public TextDecoder {
public:
    explicit WholeDecoder(std::unique_ptr<TextDecoder> decoder)
        : TextDecoder(decoder->Linear()), decoder_(std::move(decoder)) {}
    bool Open(TextModeReader& reader, const std::string& path) override { return decoder_->Open(reader, path); }
    std::span<const unsigned char> NextChunk() override { return decoder_->NextChunk(); }
    std::span<const unsigned char> NextRawChunk(std::size_t keep) override { return decoder_->NextRawChunk(keep); }
    std::size_t MaxKeep() const override { return decoder_->MaxKeep(); }
    std::uint64_t ChunkOffset() const override { return decoder_->ChunkOffset(); }
    std::span<const std::uint32_t> DroppedCarriageReturns() const override { return decoder_->DroppedCarriageReturns(); }
    std::uint64_t TextEndOffset() const override { return decoder_->TextEndOffset(); }
    TextEncoding Encoding() const override { return decoder_->Encoding(); }
    std::optional<std::uint64_t> FirstBadByte() const override { return decoder_->FirstBadByte(); }
    void ForgetPlacesBefore(std::uint64_t place) override { decoder_->ForgetPlacesBefore(place); }

private:
    std::uint64_t MappedFileOffset(std::uint64_t place) const override { return decoder_->FileOffset(place); }
    std::unique_ptr<TextDecoder> decoder_;
};

std::unique_ptr<TextDecoder> MakeWholeDecoder(const std::string& path, InputEncoding setting) {
    return std::make_unique<WholeDecoder>(MakeTextDecoder(path, setting));
}

std::string Utf8Of(char32_t character) {
    std::string utf8;
    AppendUtf8(character, utf8);
    return utf8;
}

std::string OutsideCode(char32_t character) {
    const std::uint16_t code = OutsideCodes::Get().CodeOf(character);
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// A character as the decoder reads it, and in UTF-8.
struct Piece {
    std::string cp932, utf8;
};

std::vector<Piece> Pieces() {
    std::vector<Piece> pieces;
    for (const char* utf8 : {"a", "b", " ", "\r", "\n", "\n", "\n", "国", "國", "の", "あ", "ア", "ソ", "◆", "。", "　", "ｱ", "ﾞ", "【", "】", "《", "》"}) {
        pieces.push_back({Sj(utf8), utf8});
    }
    for (const char32_t outside : {U'\U0001F600', U'\U00020BB7'}) pieces.push_back({OutsideCode(outside), Utf8Of(outside)});
    return pieces;
}

// ◆ (0x819F) ends in a byte of 0x80 or more, ア (0x8341) in one below; ｱ and ﾞ are codes of one
// byte of 0x80 or more.
struct Rule {
    const char* delimiter;  // none: line feeds
    bool ignoreBlanks;
};

TEST(Utf8RecordSkim, GrepOfRandomTextsFindsWhatTheWholeConversionAndCp932Find) {
    const std::vector<Piece> pieces = Pieces();
    const std::vector<std::string> keys = {Sj("国"), Sj("の国"), Sj("ア"), Sj("ｱ"), Sj("ﾞ"), "b a", Sj("国？の"),
                                           Sj("◆"), Sj("。"), "a", Sj("aの"), OutsideCode(U'\U0001F600') + "a",
                                           Sj("国の国")};
    const Rule rules[] = {{nullptr, false}, {nullptr, true}, {"b", false}, {"。", true}, {"◆", false}, {"ア", false}};
    const Piece endMark{"\x1A", "\x1A"};
    std::mt19937 random(22);
    TempFolder folder;
    // A key of variants has a needle for each form. The variant file is read in the setting's
    // encoding too.
    const std::string variantsUtf8 = folder.Write("v-utf8.txt", "国/國\nア/ソ\n");
    const std::string variantsCp932 = folder.Write("v-cp932.txt", Sj("国/國\nア/ソ\n"));
    for (int round = 0; round < 600; ++round) {
        std::string cp932, utf8;
        std::vector<std::uint64_t> offsets;  // of each byte of cp932
        bool bad = false;
        for (std::size_t n = random() % 400; n > 0; --n) {
            if (random() % 300 == 0) {
                utf8 += "\xFF";  // a byte that begins no character
                bad = true;
                continue;
            }
            const Piece& piece = random() % 500 == 0 ? endMark : pieces[random() % pieces.size()];
            // A run past 255 bytes of one character, which no key holds; now and then one past
            // the half of a read, which is not carried to the next.
            std::size_t times = piece.utf8 == "あ" && random() % 4 == 0 ? 100 : 1;
            if (times > 1 && random() % 40 == 0) times = 12'000;
            for (std::size_t time = 0; time < times; ++time) {
                // A code's second byte lies at its first.
                for (std::size_t at = 0; at < piece.cp932.size(); ++at) offsets.push_back(utf8.size());
                cp932 += piece.cp932;
                utf8 += piece.utf8;
            }
        }
        offsets.push_back(utf8.size());
        const std::size_t bufferSize = random() % 3 == 0 ? 1 << 16 : 1 + random() % 300;
        const Rule& rule = rules[random() % std::size(rules)];
        SearchSettings settings = KwicSettings(keys[random() % keys.size()]);
        settings.UseGrepDelimiter = rule.delimiter != nullptr;
        if (rule.delimiter != nullptr) settings.GrepDelimiter = Sj(rule.delimiter);
        settings.IgnoreBlanks = rule.ignoreBlanks;
        const bool withVariants = random() % 3 == 0;
        SCOPED_TRACE(testing::Message() << "round " << round << ", buffer " << bufferSize << ", key "
                                        << testing::PrintToString(settings.SearchString) << ", text "
                                        << testing::PrintToString(utf8));
        settings.InputEncoding = "utf-8";
        if (withVariants) settings.ItaijiPath = variantsUtf8;
        const std::string path = folder.Write("text.txt", utf8);
        const Reported skimmed = Search(Engine::Grep, settings, path, bufferSize, MakeTextDecoder);
        const Reported whole = Search(Engine::Grep, settings, path, bufferSize, MakeWholeDecoder);
        EXPECT_EQ(skimmed.hits, whole.hits);
        EXPECT_EQ(skimmed.read, whole.read);
        EXPECT_EQ(skimmed.messages, whole.messages);
        if (!bad) {
            settings.InputEncoding = "cp932";
            if (withVariants) settings.ItaijiPath = variantsCp932;
            const Reported plain = Search(Engine::Grep, settings, folder.Write("plain.txt", cp932), bufferSize,
                                          MakeTextDecoder);
            const Reported expected = plain.InFileOf(offsets);
            EXPECT_EQ(skimmed.hits, expected.hits);
            EXPECT_EQ(skimmed.read, expected.read);
            EXPECT_EQ(skimmed.messages, expected.messages);
        }
        if (HasFailure()) return;
    }
}

}  // namespace

namespace {

// Where [begin, end) stops being whole valid UTF-8 (or plain, as PlainUtf8Prefix has it), step
// by step: the model of the vectors' check.
const unsigned char* StepsUpTo(const unsigned char* begin, const unsigned char* end, bool plain) {
    const unsigned char* p = begin;
    while (p < end) {
        const CharacterStep step = character_steps::Utf8(p, end);
        if (step.length <= 0) break;
        if (plain && (step.character == 0x1A || (step.character >= 0xFF61 && step.character <= 0xFF9F))) break;
        p += step.length;
    }
    return p;
}

// Bytes near UTF-8: characters of each length, and now and then a byte from anywhere, so that
// every rule of the second byte is met on both sides.
std::string NearlyUtf8(std::mt19937& random, std::size_t characters) {
    static const char32_t kEdges[] = {0x1A, 0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFF60, 0xFF61, 0xFF9F,
                                      0xFFA0, 0xFFFF, 0x10000, 0x10FFFF, 0x3042, 0x56FD};
    std::string text;
    for (std::size_t n = 0; n < characters; ++n) {
        switch (random() % 6) {
        case 0: text += static_cast<char>(random() % 256); break;
        case 1: text += static_cast<char>(0x20 + random() % 0x5F); break;
        case 2: AppendUtf8(kEdges[random() % std::size(kEdges)], text); break;
        default: AppendUtf8(0x3000 + random() % 0x7000, text); break;
        }
    }
    return text;
}

TEST(Utf8Runs, TheVectorsCheckAsTheStepsDo) {
    std::mt19937 random(5);
    for (int round = 0; round < 20000; ++round) {
        const std::string text = NearlyUtf8(random, random() % 40);
        const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
        const auto* const end = begin + text.size();
        SCOPED_TRACE(testing::PrintToString(text));
        const unsigned char* const valid = ValidUtf8Prefix(begin, end);
        // The vectors stop before the vector that holds the first fault, or near the end.
        const unsigned char* const fault = StepsUpTo(begin, end, false);
        ASSERT_LE(valid, fault);
        ASSERT_LT(fault - valid, 16 + 3);
        ASSERT_EQ(PlainUtf8Prefix(begin, end), StepsUpTo(begin, end, true));
    }
}

TEST(Utf8Forms, EveryCharacterOfACodeIsAFormOfIt) {
    const UnicodeCp932Table& table = UnicodeCp932Table::Get();
    std::size_t twoCharacterCodes = 0;
    for (char32_t character = 0x80; character <= 0xFFFF; ++character) {
        const std::uint16_t code = table.CodeOf(character);
        if (code == UnicodeCp932Table::kNone || (code >= 0x80 && code <= 0xFF) || code == 0x81AC) continue;
        std::string cp932;
        if (code > 0xFF) cp932 += static_cast<char>(code >> 8);
        cp932 += static_cast<char>(code & 0xFF);
        const std::optional<std::vector<std::string>> forms = Utf8FormsOf(cp932, 16);
        ASSERT_TRUE(forms) << std::hex << code;
        const auto value = static_cast<std::uint32_t>(character);
        ASSERT_NE(std::ranges::find(*forms, Utf8Of(character)), forms->end()) << std::hex << value;
        for (const std::string& form : *forms) EXPECT_EQ(Utf8ToCp932(form), cp932) << std::hex << value;
        twoCharacterCodes += forms->size() > 1;
    }
    EXPECT_GT(twoCharacterCodes, 0u);  // U+2225 and U+2016 are both ∥, and the like
}

TEST(Utf8Forms, WhatTheBytesCannotTellHasNone) {
    const std::string outside = OutsideCode(U'\U0001F601');
    const struct {
        std::string cp932;
        std::optional<std::vector<std::string>> forms;
    } kCases[] = {
        {Sj("国a"), std::vector<std::string>{"国a"}},
        {outside, std::vector<std::string>{Utf8Of(U'\U0001F601')}},
        {"\x86\xFC", std::nullopt},      // a code of OutsideCodes given to none yet
        {Sj("国〓"), std::nullopt},      // every character past the last code reads as 〓
        {Sj("ｱ"), std::nullopt},         // read with the byte after it
        {"\x8D", std::nullopt},          // a first byte alone
    };
    for (const auto& testCase : kCases) {
        EXPECT_EQ(Utf8FormsOf(testCase.cp932, 16), testCase.forms) << testing::PrintToString(testCase.cp932);
    }
    EXPECT_EQ(Utf8FormsOf(Sj("∥∥∥∥∥"), 16), std::nullopt);  // 32 combinations
}

// What the decoder hands out: the records without the needle as their line feeds, each taking
// the bytes of its line, but the first of the read (the read before may have cut it) and those
// after a half-width katakana, whose line feed the engines read as its second byte.
TEST(Utf8RecordSkim, RecordsWithoutANeedleStandForTheirLineFeeds) {
    TempFolder folder;
    const struct {
        const char* text;
        std::string expected;
    } kCases[] = {
        {"abc\ndef\n国\nghi\r\njkl\n", Sj("abc\n\n国\n\n\n")},
        {"abc\nｱ\ndef\n国\nghi", Sj("abc\nｱ\ndef\n国\nghi")},
        {"abc\nｱa\ndef\n国\nghi", Sj("abc\nｱa\n\n国\nghi")},
        {"abc\ndef\xFF\n国\n", Sj("abc\ndef")},  // the fault is the conversion's to find
    };
    for (const auto& testCase : kCases) {
        const std::string path = folder.Write("text.txt", testCase.text);
        ConvertingDecoder decoder({TextEncoding::Utf8});
        TextModeReader reader(1 << 16);
        ASSERT_TRUE(decoder.Open(reader, path));
        const std::string needle = Sj("国");
        decoder.PassOverRecordsWithout({&needle, 1}, kLineFeedCode);
        std::string text;
        std::vector<std::uint64_t> offsets;
        for (auto chunk = decoder.NextChunk(); !chunk.empty(); chunk = decoder.NextChunk()) {
            for (std::size_t at = 0; at < chunk.size(); ++at) offsets.push_back(decoder.FileOffset(decoder.ChunkOffset() + at));
            text.append(chunk.begin(), chunk.end());
        }
        EXPECT_EQ(text, testCase.expected) << testCase.text;
        const std::size_t kanji = text.find(needle);
        if (kanji != std::string::npos) {
            EXPECT_EQ(offsets[kanji], std::string_view(testCase.text).find("国")) << testCase.text;
        }
    }
}

}  // namespace

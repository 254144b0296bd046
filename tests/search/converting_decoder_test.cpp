// Random texts of characters written in each encoding by hand (from Python's codecs) are searched
// as the CP932 text of the codes they read as: the same hits, at the offsets of the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/outside_codes.h"
#include "reported_search.h"

namespace {

// A character (or two) in CP932 as the decoder reads it, and in each encoding; empty where the
// encoding has no form of it.
struct Piece {
    std::string cp932, utf8, utf16le, shiftJis2004, eucJis2004;
};

// The code the decoders give a character that CP932 lacks, in the run of the tests.
std::string OutsideCode(char32_t character) {
    const std::uint16_t code = OutsideCodes::Get().CodeOf(character);
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// The gaiji list of a file of another encoding that reads as cp932: the codes that the list of
// cp932 itself holds (plainGaiji) and those given to characters that CP932 lacks, each once, in
// the order they come in the text (up to its end mark).
std::vector<CharCode> GaijiOfConverted(const std::string& cp932, const std::vector<CharCode>& plainGaiji) {
    std::vector<CharCode> gaiji;
    const std::string_view text = std::string_view(cp932).substr(0, cp932.find('\x1A'));
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        const auto first = static_cast<unsigned char>(text[at]);
        if (!StartsTwoByteCode(first)) continue;
        const auto second = static_cast<unsigned char>(text[++at]);
        const auto code = static_cast<CharCode>(first << 8 | second);
        const bool listed = std::ranges::find(plainGaiji, code) != plainGaiji.end() ||
                            OutsideCodes::Get().CharacterOf(first, second) != 0;
        if (listed && std::ranges::find(gaiji, code) == gaiji.end()) gaiji.push_back(code);
    }
    return gaiji;
}

const Piece kPieces[] = {
    {"a", "a", std::string("a\0", 2), "a", "a"},
    {"b", "b", std::string("b\0", 2), "b", "b"},
    {" ", " ", std::string(" \0", 2), " ", " "},
    {"\r", "\r", std::string("\r\0", 2), "\r", "\r"},
    {"\n", "\n", std::string("\n\0", 2), "\n", "\n"},
    {"\x1A", "\x1A", std::string("\x1A\0", 2), "\x1A", "\x1A"},
    {"\x8d\x91", "\xe5\x9b\xbd", "\xfd\x56", "\x8d\x91", "\xb9\xf1"},  // 国
    {"\x82\xcc", "\xe3\x81\xae", "\x6e\x30", "\x82\xcc", "\xa4\xce"},  // の
    {"\x83\x5c", "\xe3\x82\xbd", "\xbd\x30", "\x83\x5c", "\xa5\xbd"},  // ソ
    {"\x81\x79", "\xe3\x80\x90", "\x10\x30", "\x81\x79", "\xa1\xda"},  // 【
    {"\x81\x7a", "\xe3\x80\x91", "\x11\x30", "\x81\x7a", "\xa1\xdb"},  // 】
    {"\x81\x73", "\xe3\x80\x8a", "\x0a\x30", "\x81\x73", "\xa1\xd4"},  // 《 (0A in UTF-16)
    {"\x81\x74", "\xe3\x80\x8b", "\x0b\x30", "\x81\x74", "\xa1\xd5"},  // 》
    {"\x81\x40", "\xe3\x80\x80", std::string("\x00\x30", 2), "\x81\x40", "\xa1\xa1"},  // 　
    {"\xb1", "\xef\xbd\xb1", "\x71\xff", "\xb1", "\x8e\xb1"},  // ｱ
    {"\x87\x40", "\xe2\x91\xa0", "\x60\x24", "\x87\x40", "\xad\xa1"},  // ①
    {"\x81\x60", "\xe3\x80\x9c", "\x1c\x30", "\x81\x60", "\xa1\xc1"},  // 〜
    {"\xf0\x40", "\xee\x80\x80", std::string("\x00\xe0", 2), "", ""},  // U+E000, the first user-defined code
    {"\x81\xac", "\xe3\x80\x93", "\x13\x30", "\x81\xac", "\xa2\xae"},  // 〓 itself
    // 😀, no CP932 character: a code of its own
    {OutsideCode(0x1F600), "\xf0\x9f\x98\x80", std::string("\x3d\xd8\x00\xde", 4), "", ""},
    // か゚: in Unicode か and a combining mark, which CP932 lacks; one code of JIS X 0213.
    {"\x82\xa9", "\xe3\x81\x8b", "\x4b\x30", "\x82\xa9", "\xa4\xab"},
    {OutsideCode(0x309A), "\xe3\x82\x9a", "\x9a\x30", "", ""},
    {"\x82\xa9" + OutsideCode(0x309A), "", "", "\x82\xf5", "\xa4\xf7"},
    // 𠮷 (U+20BB7) and ㋿ (U+32FF), in Unicode only; 剝 (U+525D) and 𩸽 (U+29E3D), of JIS X 0213
    {OutsideCode(0x20BB7), "\xf0\xa0\xae\xb7", "\x42\xd8\xb7\xdf", "", ""},
    {OutsideCode(0x32FF), "\xe3\x8b\xbf", "\xff\x32", "", ""},
    {OutsideCode(0x525D), "\xe5\x89\x9d", "\x5d\x52", "\x88\x9e", "\xaf\xfe"},
    {OutsideCode(0x29E3D), "\xf0\xa9\xb8\xbd", "\x67\xd8\x3d\xde", "\xfc\x6b", "\x8f\xfd\xcc"},
};

struct Written {
    const char* setting;
    std::string mark;
    std::string Piece::*form;
};

const Written kWritten[] = {
    {"utf-8", "", &Piece::utf8},
    {"utf-8", "\xEF\xBB\xBF", &Piece::utf8},
    {"utf-16", "\xFF\xFE", &Piece::utf16le},
    {"shift_jis-2004", "", &Piece::shiftJis2004},
    {"euc-jis-2004", "", &Piece::eucJis2004},
};

TEST(ConvertingDecoder, RandomTextsReadAsTheCodesOfTheirCharactersAtTheirOwnOffsets) {
    std::mt19937 random(11);
    const std::vector<std::string> keys = {"a", "ab", Sj("国？b"), "b a", Sj("の"), "\x81\xac", Sj("国"), "\n"};
    TempFolder folder;
    for (int round = 0; round < 300; ++round) {
        const Written& written = kWritten[random() % std::size(kWritten)];
        std::string cp932, file = written.mark;
        std::vector<std::uint64_t> offsets;  // of each byte of cp932
        for (std::size_t n = random() % 120; n > 0; --n) {
            const Piece& piece = kPieces[random() % std::size(kPieces)];
            const std::string& form = piece.*written.form;
            if (form.empty() || (piece.cp932 == "\x1A" && random() % 8 != 0)) continue;
            // The codes after a piece's first lie after its bytes, a code's second byte at its first.
            for (std::size_t at = 0; at < piece.cp932.size(); ++at) {
                offsets.push_back(file.size() + (at < (piece.cp932[0] & 0x80 ? 2u : 1u) ? 0 : form.size()));
            }
            cp932 += piece.cp932;
            file += form;
        }
        offsets.push_back(file.size());
        const std::size_t bufferSize = random() % 4 == 0 ? 1 << 16 : 1 + random() % 9;
        SearchSettings settings = KwicSettings(keys[random() % keys.size()]);
        settings.UseGrepDelimiter = random() % 2;
        settings.GrepDelimiter = "b";
        if (random() % 2 == 0) settings.Delimiter = "b";
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << written.setting << ", buffer " << bufferSize
                                        << ", text " << testing::PrintToString(cp932));
        for (const Engine engine : {Engine::Kwic, Engine::Grep, Engine::Gaiji}) {
            const Reported plain = Search(engine, settings, folder.Write("plain.txt", cp932), bufferSize, MakeTextDecoder);
            settings.InputEncoding = written.setting;
            const Reported read = Search(engine, settings, folder.Write("written.txt", file), bufferSize, MakeTextDecoder);
            settings.InputEncoding = "cp932";
            Reported expected = plain.InFileOf(offsets);
            if (engine == Engine::Gaiji) expected.gaiji = GaijiOfConverted(cp932, plain.gaiji);
            EXPECT_EQ(read.hits, expected.hits);
            EXPECT_EQ(read.gaiji, expected.gaiji);
            EXPECT_EQ(read.read, expected.read);
            EXPECT_EQ(read.messages, expected.messages);
        }
        if (HasFailure()) return;
    }
}

}  // namespace

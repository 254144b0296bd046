// Random texts of characters written in each encoding by hand (from Python's codecs) are searched
// as the CP932 text of the codes they read as: the same hits, at the offsets of the file.
#include <gtest/gtest.h>

#include <random>

#include "reported_search.h"

namespace {

// A character (or two) in CP932 as the decoder reads it, and in each encoding; empty where the
// encoding has no form of it.
struct Piece {
    std::string cp932, utf8, utf16le, shiftJis2004, eucJis2004;
};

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
    {"\x81\xac", "\xf0\x9f\x98\x80", std::string("\x3d\xd8\x00\xde", 4), "", ""},  // 😀, no CP932 character: 〓
    // か゚: in Unicode か and a combining mark, which CP932 lacks (〓); one code of JIS X 0213.
    {"\x82\xa9", "\xe3\x81\x8b", "\x4b\x30", "\x82\xa9", "\xa4\xab"},
    {"\x81\xac", "\xe3\x82\x9a", "\x9a\x30", "", ""},
    {"\x82\xa9\x81\xac", "", "", "\x82\xf5", "\xa4\xf7"},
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
            const Reported expected = plain.InFileOf(offsets);
            EXPECT_EQ(read.hits, expected.hits);
            EXPECT_EQ(read.gaiji, expected.gaiji);
            EXPECT_EQ(read.read, expected.read);
            EXPECT_EQ(read.messages, expected.messages);
        }
        if (HasFailure()) return;
    }
}

}  // namespace

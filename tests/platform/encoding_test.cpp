#include "platform/encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

// The UTF-8 sources below hold their text as it is; CP932 is written byte by byte.
const std::string kGeta = "〓";

struct Pair {
    const char* name;
    std::string cp932;
    std::string utf8;
};

TEST(EncodingTest, ConvertsBothWays) {
    const Pair cases[] = {
        {"empty", "", ""},
        {"backslash stays ASCII", "\x5C", "\\"},
        {"tilde stays ASCII", "\x7E", "~"},
        {"controls and NUL", "a\0\t\r\n\x1A"s, "a\0\t\r\n\x1A"s},
        {"hiragana", "\x82\xA0\x82\xF1", "あん"},
        {"kanji", "\x8A\xBF\x8E\x9A", "漢字"},
        {"half-width katakana", "\xB1\xDF", "ｱﾟ"},
        {"trail byte 0x5C is no backslash", "C:\\\x83\x5C\x83\x74\x83\x67\\", "C:\\ソフト\\"},
        {"full-width reverse solidus", "\x81\x5F", "＼"},
        {"full-width tilde", "\x81\x60", "～"},
        {"NEC row 13", "\x87\x40", "①"},
        {"IBM extension", "\xFC\x4B", "黑"},
        {"first user-defined code", "\xF0\x40", "\uE000"},
        {"last user-defined code", "\xF9\xFC", "\uE757"},
    };
    for (const Pair& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932);
    }
}

// Characters that CP932 holds under two codes come back as the one glibc prefers, and a few
// characters outside CP932 are taken as the CP932 character they are usually confused with.
TEST(EncodingTest, ChoosesOneCodeWhereCp932HasSeveral) {
    const struct {
        const char* name;
        std::string utf8;
        std::string cp932;
    } cases[] = {
        {"NEC row 13 duplicate of JIS (0x8790)", "≒", "\x81\xE0"},
        {"NEC-selected IBM extension (0xED40)", "纊", "\xFA\x5C"},
        {"IBM small roman numeral (0xEEEF)", "ⅰ", "\xFA\x40"},
        {"IBM roman numeral (0xFA4A)", "Ⅰ", "\x87\x54"},
        {"IBM not sign (0xFA54)", "￢", "\x81\xCA"},
        {"yen sign", "¥", "\x5C"},
        {"overline", "‾", "\x7E"},
        {"wave dash", "〜", "\x81\x60"},
        {"em dash", "—", "\x81\x5C"},
        {"double vertical line", "‖", "\x81\x61"},
        {"minus sign", "−", "\x81\x7C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932);
    }
    EXPECT_EQ(Cp932ToUtf8("\x87\x90"), "≒");
    EXPECT_EQ(Cp932ToUtf8("\xED\x40"), "纊");
    EXPECT_EQ(Cp932ToUtf8("\xFA\x4A"), "Ⅰ");
}

TEST(EncodingTest, EverySingleByteIsACharacterOrOneMark) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Cp932ToUtf8(byte);
        if (b < 0x80 || (b >= 0xA1 && b <= 0xDF)) {
            EXPECT_NE(utf8, kGeta);
            EXPECT_EQ(Utf8ToCp932(utf8), byte);
        } else {
            // 0x80, 0xA0, 0xFD-0xFF, and a lead byte with nothing after it
            EXPECT_EQ(utf8, kGeta);
        }
    }
}

// Only the NEC and IBM extension rows have codes that come back as another code; the
// user-defined rows 0xF0-0xF9 and everything else return to where they came from.
TEST(EncodingTest, TwoByteCodesRoundTripExceptDuplicatedExtensions) {
    std::map<int, int> changedPerLead;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead >= 0xA0 && lead <= 0xDF) {
            continue;
        }
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string utf8 = Cp932ToUtf8(code);
            if (utf8.find(kGeta) != std::string::npos) {
                continue;  // unassigned
            }
            const std::optional<std::string> back = Utf8ToCp932(utf8);
            ASSERT_TRUE(back.has_value()) << std::hex << lead << trail;
            if (*back != code) {
                ++changedPerLead[lead];
            }
        }
    }
    const std::map<int, int> expected{{0x87, 9}, {0xED, 188}, {0xEE, 186}, {0xFA, 15}};
    EXPECT_EQ(changedPerLead, expected);
}

TEST(EncodingTest, MarksEachInvalidByteAndConvertsTheRest) {
    const Pair cases[] = {
        {"0x80", "a\x80z", "a〓z"},
        {"0xA0", "a\xA0z", "a〓z"},
        {"0xFD", "a\xFDz", "a〓z"},
        {"0xFE", "a\xFEz", "a〓z"},
        {"0xFF", "a\xFFz", "a〓z"},
        {"two invalid bytes", "\xFF\xFF", "〓〓"},
        {"lead byte before a space", "\x81 z", "〓 z"},
        {"lead byte before a line feed", "\x81\n", "〓\n"},
        {"lead byte before DEL", "\x81\x7F", "〓\x7F"},
        {"unassigned code", "\x85\x40", "〓@"},
        {"lead byte before a character", "\x85\x82\xA0", "〓あ"},
        {"invalid byte before a character", "\xFD\x82\xA0", "〓あ"},
        {"lone lead byte at the end", "\x82\xA0\x81", "あ〓"},
    };
    for (const Pair& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
    }
}

// A text that does not convert is named in a message with the escapes of the bytes that did
// not, so that it is told apart from any real text.
TEST(EncodingTest, EscapesTheBytesOfACp932TextThatAreNoCharacter) {
    const struct {
        const char* name;
        std::string cp932;
        std::string shown;
    } cases[] = {
        {"valid text stays", "\x8A\xBF\xB1\\a.db", "\x8A\xBF\xB1\\a.db"},
        {"two invalid bytes", "\xFF\xFE.db", "\\xFF\\xFE.db"},
        {"0x80 and 0xA0", "\x80\xA0", "\\x80\\xA0"},
        {"unassigned code: its lead only", "\x85\x40", "\\x85@"},
        {"lead byte before a character", "\x85\x82\xA0", "\\x85\x82\xA0"},
        {"lone lead byte at the end", "\x82\xA0\x81", "\x82\xA0\\x81"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EscapeInvalidCp932(c.cp932), c.shown);
        EXPECT_EQ(IsValidCp932(c.cp932), c.cp932 == c.shown);
    }
}

// A file that keeps every code gives a user-defined code, which Unicode has no character for,
// and a byte that is no CP932 as the escapes of their bytes, and doubles the text's backslashes.
TEST(EncodingTest, WritesUserDefinedCodesAndInvalidBytesAsEscapesInUtf8) {
    const struct {
        const char* name;
        std::string cp932;
        std::string utf8;
    } cases[] = {
        {"plain text", "\x8E\x91\x97\xBF" "a\xB1", "資料aｱ"},
        {"the first and the last user-defined code", "\xF0\x40\x8E\x91\xF9\xFC", "\\xF0\\x40資\\xF9\\xFC"},
        {"an IBM extension stays a character", "\xFA\x40", "ⅰ"},
        {"an invalid byte beside a user-defined code", "\xFF\xF0\x80" "a", "\\xFF\\xF0\\x80" "a"},
        {"a lone lead byte of the user-defined rows at the end", "a\xF5", "a\\xF5"},
        {"a backslash of the text beside the escapes it could be taken for",
         "\\xF0\\x40\xF0\x40\\", "\\\\xF0\\\\x40\\xF0\\x40\\\\"},
        {"a second byte 0x5C stays the character's", "\x83\x5C\\\xFF\\", "ソ\\\\\\xFF\\\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cp932ToUtf8WithEscapes(c.cp932), c.utf8);
    }
}

TEST(EncodingTest, EscapesTheBytesOfEachCharacterThatCp932CannotEncode) {
    const Pair cases[] = {
        {"convertible text", "\x8E\x91\x97\xBF.db", "資料.db"},
        {"bytes that are no UTF-8", "\\xFF\\xFE.db", "\xFF\xFE.db"},
        {"an emoji beside kanji", "\x8E\x91\\xF0\\x9F\\x98\\x80", "資😀"},
        {"a cut-off sequence", "a\\xE8\\xB3", "a\xE8\xB3"},
        {"a wave dash, which would come back as another character", "\\xE3\\x80\\x9C\x81\x60", "〜～"},
    };
    for (const Pair& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToCp932WithEscapes(c.utf8), c.cp932);
    }
}

// A name is taken in CP932 only when the CP932 text names it again and no other.
TEST(EncodingTest, TakesANameOnlyWhenItComesBackAsItself) {
    const struct {
        const char* name;
        std::string utf8;
        std::optional<std::string> cp932;
    } cases[] = {
        {"kanji and ASCII", "資料.db", "\x8E\x91\x97\xBF.db"},
        {"full-width tilde", "～", "\x81\x60"},
        {"wave dash", "〜", std::nullopt},
        {"not sign", "¬", std::nullopt},
        {"yen sign", "¥", std::nullopt},
        {"NEC row 13 duplicate", "≒", "\x81\xE0"},
        {"no CP932 code", "😀", std::nullopt},
        {"no UTF-8", "\xFF", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8NameToCp932(c.utf8), c.cp932);
    }
}

TEST(EncodingTest, ConvertsTextLongerThanOneStep) {
    std::string cp932;
    std::string utf8;
    for (int i = 0; i < 3000; ++i) {
        cp932 += "\x8A\xBF\xB1\\";
        utf8 += "漢ｱ\\";
    }
    EXPECT_EQ(Cp932ToUtf8(cp932), utf8);
    EXPECT_EQ(Utf8ToCp932(utf8), cp932);

    std::string broken;
    std::string marked;
    for (int i = 0; i < 3000; ++i) {
        broken += "\x8A\xBF\x80";
        marked += "漢〓";
    }
    EXPECT_EQ(Cp932ToUtf8(broken), marked);
}

// A long text is converted another way than a short one (through a table of every
// character); both give the same. A line feed ends whatever stood before it, so a long text
// converts as its lines one by one do.
std::string ConvertedLineByLine(const std::string& cp932) {
    std::string utf8;
    for (std::size_t start = 0; start < cp932.size();) {
        const std::size_t end = std::min(cp932.find('\n', start), cp932.size() - 1) + 1;
        utf8 += Cp932ToUtf8(cp932.substr(start, end - start));
        start = end;
    }
    return utf8;
}

TEST(EncodingTest, ConvertsALongTextAsItsLinesOneByOne) {
    std::string everyPair;
    for (int code = 0; code < 2 * 65536; ++code) {
        everyPair += static_cast<char>((code >> 8) & 0xFF);
        everyPair += static_cast<char>(code & 0xFF);
        everyPair += '\n';
    }
    // Ended by a lone first byte of a two-byte character.
    everyPair += "\x8A";
    ASSERT_GT(everyPair.size(), 300'000U);  // long enough for the table
    EXPECT_EQ(Cp932ToUtf8(everyPair), ConvertedLineByLine(everyPair));

    std::mt19937 random(12);
    std::string bytes(600'000, '\0');
    for (char& byte : bytes) byte = random() % 16 == 0 ? '\n' : static_cast<char>(random());
    EXPECT_EQ(Cp932ToUtf8(bytes), ConvertedLineByLine(bytes));
}

// Utf8ToCp932 refuses the whole text; Utf8ToCp932WithGeta marks each character CP932 cannot
// hold, and each byte that starts no UTF-8 character, and converts the rest.
TEST(EncodingTest, RefusesWhatCp932CannotHoldOrMarksIt) {
    const std::string g = "\x81\xAC";  // 〓
    const struct {
        const char* name;
        std::string utf8;
        std::string marked;
    } cases[] = {
        {"emoji", "😀", g},
        {"emoji inside text", "a😀b", "a" + g + "b"},
        {"accented Latin letter", "é", g},
        {"broken bar", "¦", g},
        {"byte order mark", "\uFEFF", g},
        {"byte 0xFF", "a\xFF", "a" + g},
        {"lone continuation byte", "\x80", g},
        {"truncated at the end", "a\xE3\x81", "a" + g + g},
        {"truncated before ASCII", "\xE3\x81z", g + g + "z"},
        {"overlong slash", "\xC0\xAF", g + g},
        {"encoded surrogate", "\xED\xA0\x80", g},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", g},
        {"kanji beside what has no form", "漢😀字", "\x8A\xBF" + g + "\x8E\x9A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToCp932(c.utf8), std::nullopt);
        EXPECT_EQ(Utf8ToCp932WithGeta(c.utf8), c.marked);
    }
    EXPECT_EQ(Utf8ToCp932WithGeta("漢字"), "\x8A\xBF\x8E\x9A");
}

// A character that CP932 lacks, given a code of its own, converts back into itself, counts as a
// character, and leaves the program in CP932 as its escape. (Last in this file: before it, no
// code is given in the tests' process, and the bytes of the codes are no characters.)
TEST(EncodingTest, ACharacterGivenAnOutsideCodeConvertsBackAndIsEscapedInCp932) {
    const std::optional<std::string> key = Utf8ToCp932GivingOutsideCodes("a𠮷資́😀");
    ASSERT_TRUE(key.has_value());
    const std::string kanji = "\x8E\x91";  // 資
    ASSERT_EQ(key->size(), 1 + 2 + 2 + 2 + 2);
    const std::string yoshi = key->substr(1, 2), acute = key->substr(5, 2), emoji = key->substr(7, 2);
    EXPECT_EQ(key->substr(3, 2), kanji);
    EXPECT_EQ(Utf8ToCp932GivingOutsideCodes("😀𠮷"), emoji + yoshi);  // the same code again
    for (const std::string& code : {yoshi, acute, emoji}) {
        const auto lead = static_cast<unsigned char>(code[0]), trail = static_cast<unsigned char>(code[1]);
        EXPECT_TRUE(lead == 0x85 || lead == 0x86 || lead == 0xEB || lead == 0xEC || lead == 0xEF) << int{lead};
        EXPECT_TRUE(trail >= 0x40 && trail <= 0xFC && trail != 0x7F) << int{trail};
    }
    const std::string text = "a" + yoshi + kanji + acute + emoji + "\xFF";
    const struct {
        const char* name;
        std::string got, expected;
    } cases[] = {
        {"UTF-8", Cp932ToUtf8(text), "a𠮷資́😀" + kGeta},
        {"UTF-8 keeping every code", Cp932ToUtf8WithEscapes(text + "\xF0\x40\\"), "a𠮷資́😀\\xFF\\xF0\\x40\\\\"},
        {"escaped where invalid", EscapeInvalidCp932(text), "a" + yoshi + kanji + acute + emoji + "\\xFF"},
        {"CP932 out", [&] { std::string out; AppendCp932EscapingOutside(text, out); return out; }(),
         "a\x81\xAC[U+20BB7]" + kanji + "\x81\xAC[U+0301]\x81\xAC[U+1F600]\xFF"},
        {"saved from UTF-8", Utf8ToCp932EscapingOutside("𠮷資").value_or("none"), "\x81\xAC[U+20BB7]" + kanji},
        {"saved, a character never given a code", Utf8ToCp932EscapingOutside("㋿").value_or("none"), "none"},
        {"not UTF-8", Utf8ToCp932GivingOutsideCodes("a\xFF").value_or("none"), "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
    EXPECT_TRUE(IsValidCp932(text.substr(0, text.size() - 1)));
    std::string value;
    AppendUnicodeValue(U'\u00E9', value);
    AppendUnicodeValue(U'\U00020BB7', value);
    EXPECT_EQ(value, "U+00E9U+20BB7");
}

}  // namespace

// What "auto" takes a file for, and what the setting of one encoding gives a file.
#include <gtest/gtest.h>

#include "search/file_encoding.h"
#include "test_support.h"

namespace {

// One row of the table below. The test runs each row twice, fed whole and byte by byte, with about
// put in the trace so that a failure names its row.
struct GuessCase {
    const char* about;
    std::string bytes;
    // Compared as a whole, so a row with a mark must also give the mark's length: 3 bytes for
    // UTF-8, 2 for UTF-16.
    FileEncoding expected;
};

// These three give only the encoding and leave the mark's length at its default, as for a file
// without a mark.
const FileEncoding kCp932{TextEncoding::Cp932};
const FileEncoding kUtf8{TextEncoding::Utf8};
const FileEncoding kEucJp{TextEncoding::EucJp};

// 日本 in each: UTF-8 E6 97 A5 E6 9C AC, CP932 93 FA 96 7B, EUC-JP C6 FC CB DC.
const GuessCase kGuesses[] = {
    {"an empty file", "", kCp932},
    {"plain ASCII is CP932 (and the same text in each)", "abc\r\n", kCp932},
    {"a UTF-8 mark", "\xEF\xBB\xBF" "abc", {TextEncoding::Utf8, 3}},
    {"a UTF-8 mark before bytes that are no UTF-8", "\xEF\xBB\xBF\x93\xFA", {TextEncoding::Utf8, 3}},
    {"a UTF-16LE mark", "\xFF\xFE" "a\0", {TextEncoding::Utf16Le, 2}},
    {"a UTF-16BE mark", "\xFE\xFF\0a", {TextEncoding::Utf16Be, 2}},
    {"UTF-16 without a mark is not guessed", std::string("a\0b\0", 4), kCp932},
    {"valid UTF-8", "\xE6\x97\xA5\xE6\x9C\xAC", kUtf8},
    {"valid CP932, no UTF-8", "\x93\xFA\x96\x7B", kCp932},
    {"valid EUC-JP only", "\xC6\xFC\xCB\xDC", kEucJp},
    {"EUC-JP's second plane (0x8F) and 日", "\x8F\xB0\xA1\xC6\xFC", kEucJp},
    {"EUC-JP's half-width katakana (0x8E) and 日", "\x8E\xB1\xC6\xFC", kEucJp},
    // Ambiguous: valid in two encodings.
    {"UTF-8 that is valid CP932 too (ﾃｩ) is UTF-8", "\xC3\xA9", kUtf8},
    {"half-width katakana in pairs, valid CP932 and EUC-JP, is CP932", "\xB1\xB2\xB3\xB4", kCp932},
    {"EUC-JP あい, valid CP932 too (half-width ﾄ｢ﾄ､), is CP932", "\xA4\xA2\xA4\xA4", kCp932},
    {"CP932 that is valid EUC-JP too is CP932", "\xE0\xA1", kCp932},
    // Invalid in some.
    {"UTF-8 cut off at the end is not UTF-8", "\xE6\x97\xA5\xE6\x9C", kCp932},
    {"an overlong UTF-8 form is not UTF-8", "\xC0\xAF\xE6\x97\xA5", kCp932},
    {"a UTF-8 surrogate is not UTF-8", "\xED\xA0\x80", kCp932},
    {"valid in none", "\xFF\xFF\x80", kCp932},
};

TEST(EncodingGuess, TakesEachFileForTheEncodingItIsValidIn) {
    for (const GuessCase& guess : kGuesses) {
        SCOPED_TRACE(guess.about);
        EncodingGuess whole;
        whole.Feed({reinterpret_cast<const unsigned char*>(guess.bytes.data()), guess.bytes.size()});
        EXPECT_EQ(whole.Result(), guess.expected);
        // Cut at every byte: a character across two pieces is read as one.
        EncodingGuess bytewise;
        // The guess must keep a half-read character from one Feed to the next: E6 alone says
        // little until 97 A5 follow. For the empty row the loop never runs, so Result must also
        // answer CP932 when nothing was fed.
        for (const char byte : guess.bytes) bytewise.Feed({reinterpret_cast<const unsigned char*>(&byte), 1});
        EXPECT_EQ(bytewise.Result(), guess.expected);
    }
}

// A text that is neither UTF-8 nor EUC-JP is CP932 whatever follows: "auto" reads no further.
TEST(EncodingGuess, IsDecidedOnceNoByteToComeCanChangeIt) {
    // Returns the guess after one Feed and without asking for a Result, so Decided speaks of the
    // bytes seen so far and not of a finished file.
    const auto fed = [](std::string_view bytes) {
        EncodingGuess guess;
        guess.Feed({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
        return guess;
    };
    // 0x93 can begin a character neither in UTF-8 nor in EUC-JP, so CP932 is all that is left.
    EXPECT_TRUE(fed("ab\x93\xFA\x96\x7B").Decided());    // CP932 日本
    EXPECT_FALSE(fed("ab\xE6\x97\xA5").Decided());       // UTF-8 so far
    // 0xFC cannot continue the UTF-8 character that 0xC6 begins, but C6 FC and CB DC are whole
    // EUC-JP characters, so a later byte can still decide either way.
    EXPECT_FALSE(fed("ab\xC6\xFC\xCB\xDC").Decided());  // EUC-JP so far
    // Two bytes are fewer than the three of the UTF-8 mark, so the guess stays open although 0x93
    // begins no mark.
    EXPECT_FALSE(fed("\x93\xFA").Decided());             // the marks not yet all seen
}

TEST(FileEncodingOf, TheSettingGivesEveryFileItsEncodingAndReadsItsMark) {
    TempFolder folder;
    const std::string marked = folder.Write("marked.txt", "\xEF\xBB\xBF\x93\xFA");
    const std::string wide = folder.Write("wide.txt", "\xFE\xFF\0a");
    // The length is given because a string made from the bare literal would end before the NUL.
    const std::string bare = folder.Write("bare.txt", std::string("a\0", 2));
    EXPECT_EQ(FileEncodingOf(marked, InputEncoding::Auto), (FileEncoding{TextEncoding::Utf8, 3}));
    EXPECT_EQ(FileEncodingOf(marked, InputEncoding::Utf8), (FileEncoding{TextEncoding::Utf8, 3}));
    EXPECT_EQ(FileEncodingOf(bare, InputEncoding::Utf8), kUtf8);
    // Under the EUC-JP setting the bytes EF BB BF are no mark: the result has no mark length, so
    // they count as text.
    EXPECT_EQ(FileEncodingOf(marked, InputEncoding::EucJp), kEucJp);
    EXPECT_EQ(FileEncodingOf(wide, InputEncoding::Utf16), (FileEncoding{TextEncoding::Utf16Be, 2}));
    // With no mark to tell the byte order, the UTF-16 setting falls back to little-endian with a
    // mark length of 0.
    EXPECT_EQ(FileEncodingOf(bare, InputEncoding::Utf16), (FileEncoding{TextEncoding::Utf16Le, 0, true}));
    EXPECT_EQ(FileEncodingOf(bare, InputEncoding::ShiftJis2004), FileEncoding{TextEncoding::ShiftJis2004});
    EXPECT_EQ(FileEncodingOf(bare, InputEncoding::EucJis2004), FileEncoding{TextEncoding::EucJis2004});
    // A file that cannot be opened is no error here: it gets the same answer as an empty one.
    EXPECT_EQ(FileEncodingOf(folder.File("missing.txt"), InputEncoding::Auto), kCp932);
}

TEST(InputEncodingNames, EveryNameReadsBackAsItsSetting) {
    // Runs over kInputEncodings itself, so an encoding added to that list is tested without a
    // change here.
    for (const InputEncoding encoding : kInputEncodings) {
        EXPECT_EQ(ParseInputEncoding(InputEncodingName(encoding)), encoding);
    }
    EXPECT_EQ(ParseInputEncoding("UTF-8"), InputEncoding::Utf8);
    // Parsing reports an unknown name as none, while InputEncodingOrCp932 turns the same name into
    // CP932.
    EXPECT_EQ(ParseInputEncoding("latin1"), std::nullopt);
    EXPECT_EQ(InputEncodingOrCp932("latin1"), InputEncoding::Cp932);
}

}  // namespace

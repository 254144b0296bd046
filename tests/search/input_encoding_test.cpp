// Searches of files in other encodings than CP932: a file not valid in its encoding, the rules of
// a text in UTF-16, a folder of files each in its own, and a variant file in UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/encoding.h"
#include "reported_search.h"
#include "results/grep_text_printer.h"
#include "platform/native_path.h"
#include "search/grep_command.h"
#include "texts/cp932_texts.h"

namespace {

struct BadBytes {
    const char* setting;
    std::string bytes;  // after a first line "x\n"
    std::uint64_t badByte;
    const char* encoding;
};

const BadBytes kBadBytes[] = {
    {"utf-8", "\xFF", 2, "UTF-8"},
    {"utf-8", "x\xE6\x97", 3, "UTF-8"},              // cut off by the file's end
    {"utf-8", "\xE0\x80\x80", 2, "UTF-8"},          // overlong
    {"euc-jp", "\xA1", 2, "EUC-JP"},                // cut off
    {"euc-jp", "\x8E\xE0", 2, "EUC-JP"},            // no half-width katakana
    {"euc-jp", "\xA9\xA1", 2, "EUC-JP"},            // a row with no characters
    {"shift_jis-2004", "\x80", 2, "Shift_JIS-2004"},
    {"shift_jis-2004", "\x81\x20", 2, "Shift_JIS-2004"},
    {"euc-jis-2004", "\xFF", 2, "EUC-JIS-2004"},
    {"auto", "\xEF\xBB\xBF\xFF", 5, "UTF-8"},       // the mark says UTF-8; offsets count it
};

// The message of a file not valid in its encoding, after the one of the variant file the
// settings do not name.
std::vector<ShownMessage> BadBytesMessages(std::string_view caption, const char* encoding, const std::string& path,
                                           std::uint64_t offset) {
    const std::string text = encoding + std::string(texts::kMsgInvalidBytes) + path +
                             std::string(texts::kMsgInvalidBytesOffsetOpen) + std::to_string(offset) +
                             std::string(texts::kMsgInvalidBytesOffsetClose);
    return {{std::string(texts::kCaptionError), std::string(texts::kMsgVariantFileMissing)},
            {std::string(caption), text}};
}

// The records before the first bad byte are searched; GREP says so and goes on (its command
// with the next file), KWIC stops there.
TEST(InputEncoding, AFileNotValidInItsEncodingIsNamedWithItsFirstBadByte) {
    TempFolder folder;
    for (const BadBytes& bad : kBadBytes) {
        SCOPED_TRACE(testing::Message() << bad.setting << " " << testing::PrintToString(bad.bytes));
        const bool marked = bad.bytes.starts_with("\xEF\xBB\xBF");
        const std::string path =
            folder.Write("bad.txt", marked ? "\xEF\xBB\xBF" "x\n" + bad.bytes.substr(3) : "x\n" + bad.bytes);
        SearchSettings settings = KwicSettings("x");
        settings.Delimiter = "\n";
        settings.InputEncoding = bad.setting;
        const std::uint64_t badByte = bad.badByte;
        const Reported grep = Search(Engine::Grep, settings, path, 1 << 16, MakeTextDecoder);
        ASSERT_EQ(grep.hits.size(), 1u);
        EXPECT_EQ(grep.hits[0].firstLine, 1u);
        EXPECT_EQ(grep.messages, BadBytesMessages(texts::kCaptionGrep, bad.encoding, path, badByte));
        EXPECT_EQ(grep.read, std::vector<std::uint64_t>{badByte});
        const Reported kwic = Search(Engine::Kwic, settings, path, 1 << 16, MakeTextDecoder);
        EXPECT_EQ(kwic.hits.size(), 1u);
        EXPECT_EQ(kwic.messages, BadBytesMessages(texts::kCaptionKwic, bad.encoding, path, badByte));
    }
}

// UTF-16 without its mark is not valid from its first byte; with it, a surrogate without its
// other half and a byte left over at the end are not valid either.
TEST(InputEncoding, Utf16IsValidOnlyWithItsMarkAndWholeCharacters) {
    TempFolder folder;
    const std::pair<std::string, std::uint64_t> cases[] = {
        {std::string("x\0", 2), 0},
        {std::string("\xFF\xFEx\0\n\0\x00\xDCx\0", 10), 6},   // a low surrogate alone
        {std::string("\xFE\xFF\0x\0\n\xD8\x00\0x", 10), 6},   // a high surrogate before x
        {std::string("\xFF\xFEx\0\n\0x", 7), 6},                // half a character at the end
    };
    for (const auto& [bytes, badByte] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        const std::string path = folder.Write("wide.txt", bytes);
        SearchSettings settings = KwicSettings("x");
        settings.InputEncoding = "utf-16";
        const Reported grep = Search(Engine::Grep, settings, path, 1 << 16, MakeTextDecoder);
        EXPECT_EQ(grep.hits.size(), badByte == 0 ? 0u : 1u);
        const char* encoding = bytes.starts_with("\xFE\xFF") ? "UTF-16BE" : "UTF-16LE";
        EXPECT_EQ(grep.messages, BadBytesMessages(texts::kCaptionGrep, encoding, path, badByte));
    }
}

// A byte 0x1A or 0x0D within a UTF-16 character is part of it: the text ends at the character
// U+001A, and a CR before an LF is left out of the text, as in CP932, at the offsets of UTF-16.
TEST(InputEncoding, TheRulesOfATextHoldInTheTextOfUtf16) {
    TempFolder folder;
    // x 蘚 (1A 86, CP932 E5 64) CR LF x ഀ (00 0D, CP932 〓) U+001A x
    const std::string cp932 = Sj("x蘚\r\nx") + "\x1A" + "x";
    const std::string utf16 = std::string("\xFF\xFE" "x\0\x1A\x86\r\0\n\0x\0\x1A\0x\0", 16);
    const std::vector<std::uint64_t> offsets = {2, 4, 5, 6, 8, 10, 12, 14, 16};
    for (const char* setting : {"utf-16", "auto"}) {
        for (const Engine engine : {Engine::Kwic, Engine::Grep, Engine::Gaiji}) {
            SearchSettings settings = KwicSettings("x");
            const Reported plain = Search(engine, settings, folder.Write("plain.txt", cp932), 3, MakeTextDecoder);
            settings.InputEncoding = setting;
            const Reported read = Search(engine, settings, folder.Write("wide.txt", utf16), 3, MakeTextDecoder);
            const Reported expected = plain.InFileOf(offsets);
            EXPECT_EQ(read.hits, expected.hits);
            EXPECT_EQ(read.read, expected.read);
            EXPECT_EQ(read.messages, expected.messages);
        }
    }
}

// One GREP over files in CP932, UTF-8, EUC-JP, UTF-16 and one not valid in the encoding it is
// read in: each is read in its own, the header of each says which when it is not CP932.
TEST(InputEncoding, OneGrepReadsEveryFileOfAFolderInItsOwnEncoding) {
    TempFolder folder;
    folder.Write("a.txt", "x\x8d\x91\r\n");                         // CP932 国
    folder.Write("b.txt", "x\xe5\x9b\xbd\r\n");                     // UTF-8
    folder.Write("c.txt", "x\xb9\xf1\r\n");                         // EUC-JP
    folder.Write("d.txt", std::string("\xFF\xFEx\0\xFD\x56\r\0\n\0", 10));  // UTF-16LE
    for (const char* setting : {"auto", "utf-8"}) {
        SearchSettings settings;
        settings.ItaijiPath = folder.Write("itaiji.var", "");
        settings.SearchString = Sj("x国");
        settings.SearchPath = folder.Path();
        settings.FilePattern = "*.txt";
        settings.InputEncoding = setting;
        TextSink sink;
        RecordedMessages messages;
        GrepTextPrinter printer(sink);
        GrepSearch search(printer, messages);
        RunGrepCommand(settings, search, messages);
        // The file headers and the hit lines, the key's header lines between them left out.
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < sink.text.size();) {
            const std::size_t end = sink.text.find("\r\n", at);
            if (sink.text[at] == '[') lines.push_back(sink.text.substr(at, end - at));
            at = end + 2;
        }
        const std::string hit = "[Line#000001-000001] " + Sj("x国");
        const auto header = [&](const char* name, const char* encoding) {
            return "[File# " + folder.Path() + kPathSeparator + name + "]" +
                   (*encoding ? " (" + std::string(encoding) + ")" : "");
        };
        SCOPED_TRACE(setting);
        if (std::string_view(setting) == "auto") {
            EXPECT_EQ(lines, (std::vector<std::string>{header("a.txt", ""), hit, header("b.txt", "UTF-8"), hit,
                                                       header("c.txt", "EUC-JP"), hit, header("d.txt", "UTF-16LE"),
                                                       hit}));
            EXPECT_TRUE(messages.shown.empty());
        } else {
            // Read as UTF-8, the CP932, EUC-JP and UTF-16 files are not valid; the search goes on.
            EXPECT_EQ(lines, (std::vector<std::string>{header("a.txt", "UTF-8"), header("b.txt", "UTF-8"), hit,
                                                       header("c.txt", "UTF-8"), header("d.txt", "UTF-8")}));
            std::vector<ShownMessage> expected;
            for (const auto& [name, offset] : {std::pair{"a.txt", 1}, {"c.txt", 1}, {"d.txt", 0}}) {
                const std::string path = folder.Path() + kPathSeparator + name;
                expected.push_back(BadBytesMessages(texts::kCaptionGrep, "UTF-8", path, offset).back());
            }
            EXPECT_EQ(messages.shown, expected);
        }
    }
}

// GREP's workers read files of characters that CP932 lacks at once, each giving codes as it
// meets them: every file's line comes back as it is in the file, each character the same code
// in every file, and a key typed with them finds each line.
TEST(InputEncoding, GrepsWorkersGiveEachCharacterCp932LacksOneCode) {
    const auto utf8Of = [](char32_t character) {
        std::string utf8;
        AppendUtf8(character, utf8);
        return utf8;
    };
    TempFolder folder;
    std::mt19937 random(5);
    std::vector<std::string> lines;  // by file, in UTF-8
    for (int file = 0; file < 24; ++file) {
        std::vector<char32_t> characters;
        for (char32_t character = 0x1F400; character < 0x1F400 + 200; ++character) characters.push_back(character);
        std::shuffle(characters.begin(), characters.end(), random);
        std::string line = "\xF0\xA0\xAE\xB7";  // 𠮷, the key
        for (const char32_t character : characters) line += utf8Of(character);
        lines.push_back(line);
        folder.Write("f" + std::to_string(100 + file) + ".txt", line + "\n");
    }
    SearchSettings settings;
    settings.ItaijiPath = folder.Write("itaiji.var", "");
    settings.SearchString = Utf8ToCp932GivingOutsideCodes("\xF0\xA0\xAE\xB7").value();
    settings.SearchPath = folder.Path();
    settings.FilePattern = "*.txt";
    settings.InputEncoding = "utf-8";
    TextSink sink;
    RecordedMessages messages;
    GrepTextPrinter printer(sink);
    GrepSearch search(printer, messages);
    RunGrepCommand(settings, search, messages, 4);
    std::vector<std::string> shown;  // the lines' codes, in the order of the files
    const std::string kLineHead = "[Line#000001-000001] ";
    for (std::size_t at = sink.text.find(kLineHead); at != std::string::npos; at = sink.text.find(kLineHead, at + 1)) {
        const std::size_t start = at + kLineHead.size();
        shown.push_back(sink.text.substr(start, sink.text.find("\r\n", start) - start));
    }
    ASSERT_EQ(shown.size(), lines.size());
    for (std::size_t file = 0; file < lines.size(); ++file) {
        EXPECT_EQ(shown[file], Utf8ToCp932GivingOutsideCodes(lines[file]).value()) << file;
        EXPECT_EQ(Cp932ToUtf8(shown[file]), lines[file]) << file;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// The variant file is read in the setting's encoding too: 国/國 in UTF-8 finds 國 in UTF-8.
TEST(InputEncoding, TheVariantFileIsReadInTheSettingsEncoding) {
    TempFolder folder;
    SearchSettings settings = KwicSettings(Sj("国"));
    settings.ItaijiPath = folder.Write("itaiji.txt", "\xe5\x9b\xbd/\xe5\x9c\x8b\n");
    settings.InputEncoding = "utf-8";
    const Reported grep =
        Search(Engine::Grep, settings, folder.Write("text.txt", "\xe5\x9c\x8b\n"), 1 << 16, MakeTextDecoder);
    ASSERT_EQ(grep.hits.size(), 1u);
    EXPECT_EQ(grep.hits[0].form, 1u);
    EXPECT_EQ(grep.hits[0].hitEnd, 3u);
}

}  // namespace

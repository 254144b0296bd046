#include "search/file_field.h"

#include <gtest/gtest.h>

#include "search/mbcs.h"
#include "test_support.h"

TEST(SplitFileList, CutsAtSemicolonsAndTrimsEachName) {
    const struct {
        std::string field;
        std::vector<std::string> names;
    } cases[] = {
        {"a.db", {"a.db"}},
        {"a.db;b.db", {"a.db", "b.db"}},
        {";a;;b;", {"a", "b"}},
        {" \ta.db \t; b.db\n", {"a.db", "b.db"}},
        {";;;", {}},
        {"", {}},
        {" ; ", {"", ""}},
        // The second byte of a two-byte character is never a separator: 0x81 0x3B is one character.
        {"\x81;x;y", {"\x81;x", "y"}},
        {"long-file-name-of-many-bytes.txt;" + std::string(90, 'n'), {"long-file-name-of-many-bytes.txt", std::string(90, 'n')}},
    };
    for (const auto& c : cases) {
        FileField field;
        EXPECT_EQ(field.SplitFileList(c.field), c.names.size()) << c.field;
        EXPECT_EQ(field.FileList(), c.names) << c.field;
    }
}

TEST(SplitFileList, KeepsEveryNameOfALongField) {
    std::string text;
    for (int i = 0; i < 25; ++i) text += "f" + std::to_string(i) + ";";
    FileField field;
    ASSERT_EQ(field.SplitFileList(text), 25u);
    EXPECT_EQ(field.FileList()[24], "f24");
}

TEST(JoinPath, AddsOneSeparatorAtAWholeCharacter) {
    const struct {
        std::string directory, name, path, unchecked;
    } cases[] = {
#ifdef _WIN32
        {"c:\\data", "a.db", "c:\\data\\a.db", "c:\\data\\a.db"},
        {"c:\\", "a.db", "c:\\a.db", "c:\\\\a.db"},  // a drive's root gets no second "\\"
        {"", "a.db", "\\a.db", "\\a.db"},
        // 表 ends in the byte 0x5C, and gets its separator.
        {"c:\\\x95\x5c", "a.db", "c:\\\x95\x5c\\a.db", "c:\\\x95\x5c\\a.db"},
#else
        {"/home/user", "a.db", "/home/user/a.db", "/home/user/a.db"},
        {"/", "a.db", "/a.db", "//a.db"},
        {"/data/", "a.db", "/data/a.db", "/data//a.db"},
        {"", "a.db", "/a.db", "/a.db"},
        {"dir", "*.db", "dir/*.db", "dir/*.db"},
        // A directory ending in a two-byte character gets its separator.
        {Sj("/データ"), "a.db", Sj("/データ") + "/a.db", Sj("/データ") + "/a.db"},
        {"/x\x81", "a", "/x\x81/a", "/x\x81/a"},
        // 0x82 and "/" are one character, so the directory does not end in a separator.
        {"/x\x82/", "a", "/x\x82//a", "/x\x82//a"},
#endif
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JoinPath(c.directory, c.name), c.path) << c.directory;
        EXPECT_EQ(JoinPathUnchecked(c.directory, c.name), c.unchecked) << c.directory;
    }
}

TEST(SplitNamesAFile, NeedsAFirstNameThatIsNotEmpty) {
    const std::pair<std::string, bool> cases[] = {
        {"a.db", true}, {"a.db;b.db", true}, {";a.db", true}, {"", false}, {";;", false}, {" ;a.db", false}, {"\t", false},
    };
    for (const auto& [text, names] : cases) EXPECT_EQ(FileField().SplitNamesAFile(text), names) << text;
}

TEST(FindAtCharBoundary, StartsOnlyAtCharacterBoundaries) {
    const struct {
        std::string text, needle;
        std::size_t at;
    } cases[] = {
        {"abc", "bc", 1},
        {"abc", "", 0},
        {"abc", "cd", std::string::npos},
        // 0x82 0x61 is one character: the "a" in it is its second byte.
        {"\x82" "ab a", "a", 4},
        {"\x82" "ab", "ab", std::string::npos},
        // The needle's other bytes are compared as bytes: "a" and a first byte.
        {"a\x8d\x91 ", "a\x8d", 0},
        // A lone first byte is found at a character that begins with it, never at a second
        // byte that equals it.
        {"\x82\xa0\x82\xa2 ", "\x82", 0},
        {"\x91\x82\x82\xa0 ", "\x82", 2},
        {"\x91\x82 ", "\x82", std::string::npos},
        {"  x", "  ", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FindAtCharBoundary(c.text, c.needle), c.at) << c.text;
}

/*
 * Checks how values are read from a profile file: as bytes, as integers, and when the file cannot
 * be read. The two tables write their bytes to a temporary file and load it through UserProfile,
 * so reading from disk is covered along with the parsing. A key that is missing gives nullopt,
 * which callers can tell from an empty value in GetString but not in GetInt.
 */
#include <gtest/gtest.h>

#include "frame/profile.h"
#include "frame/user_profile.h"
#include "tests/common/temp_folder.h"

using namespace std::string_literals;

namespace {

// The profile is returned by value, so it can be used after the folder and the temporary
// UserProfile are gone.
ProfileFile LoadBytes(std::string_view bytes) {
    TempFolder dir;
    WriteBytes(dir.File("p.ini"), bytes);
    return UserProfile(dir.File("p.ini")).AsRead();
}

struct ReadCase {
    const char* about;
    std::string file;
    std::string section;
    std::string key;
    // nullopt means the key was not found; an empty string means it was found with nothing after
    // its '='.
    std::optional<std::string> expected;
};

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FindsTheValue) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(LoadBytes(c.file).GetString(c.section, c.key), c.expected) << c.about;
}

// The first '=' ends the key, and later ones belong to the value. Names match in any ASCII case,
// but the comparison must know two-byte characters: 83 41 and 83 61 differ only in a second byte
// that looks like "A" and "a", and folding it would take one section for the other. A line ends at
// LF with or without a CR before it, so a CR elsewhere stays in the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    testing::Values(
        ReadCase{"plain", "[Zanod]\r\nSearchString=abc\r\n", "Zanod", "SearchString", "abc"},
        ReadCase{"names in any ASCII case", "[zANOD]\r\nsearchstring=abc\r\n", "Zanod",
                 "SearchString", "abc"},
        ReadCase{"blanks around the key and header do not count, around the value they do",
                 " [ Zanod ] \r\n\t SearchString \t=  a b \t\r\n", "Zanod", "SearchString",
                 "  a b \t"},
        ReadCase{"backslashes, quotes and '=' are value bytes",
                 "[Zanod]\r\nSearchPath=\"C:\\data\\\"=x\r\n", "Zanod", "SearchPath",
                 "\"C:\\data\\\"=x"},
        ReadCase{"CP932 with 0x5C as second byte (表示)", "[Zanod]\r\nSearchString=\x95\x5C\x8E\xA6\r\n",
                 "Zanod", "SearchString", "\x95\x5C\x8E\xA6"},
        ReadCase{"a lone CR stays in the value", "[Zanod]\r\nDelimiter=a\rb\r\n", "Zanod",
                 "Delimiter", "a\rb"},
        ReadCase{"invalid bytes, NUL and 0x1A are read as they are",
                 "[Zanod]\r\nDelimiter=\x80\xFF\x00\x1A\x81\r\n"s, "Zanod", "Delimiter",
                 "\x80\xFF\x00\x1A\x81"s},
        ReadCase{"a key after such bytes is still found", "\xFF\x00\x1A\r\n[Zanod]\r\n\x81\r\nA=after"s,
                 "Zanod", "A", "after"},
        ReadCase{"last line without line end", "[Zanod]\r\nSearchString=tail", "Zanod",
                 "SearchString", "tail"},
        ReadCase{"LF line ends", "[Zanod]\nSearchString=x\nA=y\n", "Zanod", "SearchString", "x"},
        ReadCase{"empty value is not a missing key", "[Zanod]\r\nSearchString=\r\n", "Zanod",
                 "SearchString", ""},
        ReadCase{"first of two equal keys counts", "[Zanod]\r\nA=first\r\na=second\r\n", "Zanod",
                 "A", "first"},
        ReadCase{"key of another section", "[Other]\r\nA=x\r\n[Zanod]\r\nB=y\r\n", "Zanod", "A",
                 std::nullopt},
        ReadCase{"key before any section", "A=x\r\n[Zanod]\r\n", "Zanod", "A", std::nullopt},
        ReadCase{"line without '='", "[Zanod]\r\nA\r\n", "Zanod", "A", std::nullopt},
        ReadCase{"missing section", "[Other]\r\nA=x\r\n", "Zanod", "A", std::nullopt},
        ReadCase{"second bytes are not case folded: ア is not ヂ", "[\x83\x41]\r\nA=x\r\n",
                 "\x83\x61", "A", std::nullopt},
        ReadCase{"a CP932 section name is found", "[\x83\x41]\r\nA=x\r\n", "\x83\x41", "a", "x"}));

struct IntCase {
    std::string value;
    std::optional<int> expected;
};

class ProfileReadInt : public testing::TestWithParam<IntCase> {};

TEST_P(ProfileReadInt, ReadsDecimalOrNothing) {
    const IntCase& c = GetParam();
    // The value goes into the file unchanged, so its blanks reach GetInt, as reading a value does
    // not trim them.
    const ProfileFile profile = LoadBytes("[Zanod]\r\nCase=" + c.value + "\r\n");
    // The quotes keep an empty or blank value visible in a failure message.
    EXPECT_EQ(profile.GetInt("Zanod", "Case"), c.expected) << '"' << c.value << '"';
}

// Blanks around the number and one sign directly before the digits are accepted; otherwise the
// whole value must be decimal digits. "12abc" therefore gives nothing rather than 12, and
// 2147483648, one above the largest 32-bit int, gives nothing rather than a wrapped number.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReadInt,
    testing::Values(IntCase{"0", 0}, IntCase{"1", 1}, IntCase{"-3", -3}, IntCase{"+7", 7},
                    IntCase{" \t12 ", 12}, IntCase{"007", 7}, IntCase{"2147483647", 2147483647},
                    IntCase{"2147483648", std::nullopt}, IntCase{"", std::nullopt},
                    IntCase{"abc", std::nullopt}, IntCase{"12abc", std::nullopt},
                    IntCase{"1.5", std::nullopt}, IntCase{"0x10", std::nullopt},
                    IntCase{"+-1", std::nullopt}, IntCase{"- 1", std::nullopt}));

TEST(ProfileReadInt, MissingKeyIsNothing) {
    EXPECT_EQ(LoadBytes("[Zanod]\r\n").GetInt("Zanod", "Case"), std::nullopt);
}

// A failed read does not throw: the profile is then empty and the reason is kept as text in
// ReadProblem. The last path treats the regular file "file" as a folder; that file holds the very
// key asked for, so nullopt also shows that nothing of it was read.
TEST(ProfileLoad, UnreadableFileGivesAnEmptyProfile) {
    TempFolder dir;
    std::filesystem::create_directory(dir.File("folder.ini"));
    WriteBytes(dir.File("file"), "[Zanod]\r\nSearchString=x\r\n");
    const struct {
        std::string path;
        std::string problem;  // a missing file is no problem: it is a first start
    } cases[] = {
        {dir.File("missing.ini"), ""},
        {dir.File("folder.ini"), "it is not a regular file"},
#ifndef _WIN32  // Windows finds no such path: a first start
        {dir.File("file/zanod.ini"), "it cannot be read: Not a directory"},
#endif
    };
    for (const auto& c : cases) {
        const UserProfile profile(c.path);
        EXPECT_EQ(profile.AsRead().GetString("Zanod", "SearchString"), std::nullopt) << c.path;
        EXPECT_EQ(profile.ReadProblem(), c.problem) << c.path;
    }
}

}  // namespace

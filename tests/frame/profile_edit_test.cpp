/*
 * Checks how a value is written into the text of a profile without disturbing the rest. A table
 * gives the text before and after one SetString in section Zanod, and the whole texts are
 * compared, so a change to a comment, a blank line or another section fails the case. Everything
 * happens in memory, without a file.
 */
#include <gtest/gtest.h>

#include "frame/profile.h"

using namespace std::string_literals;

namespace {

struct EditCase {
    const char* about;
    // A std::string rather than a char pointer, since one case holds a NUL byte; its literals need
    // the s suffix, or the text would end at that byte.
    std::string before;
    std::string key;
    std::string value;
    std::string after;
};

class ProfileEdit : public testing::TestWithParam<EditCase> {};

TEST_P(ProfileEdit, ChangesOnlyTheKeyLine) {
    const EditCase& c = GetParam();
    ProfileFile profile(c.before);
    profile.SetString("Zanod", c.key, c.value);
    EXPECT_EQ(profile.Text(), c.after) << c.about;
}

// A replaced line keeps its bytes up to and including the '=', and what follows is exchanged,
// blanks included: " searchstring = old " becomes " searchstring =new". An added line takes the
// line end of the first line, or CRLF in an empty file. If the last line has no line end, an
// addition first gives it one, while a replacement leaves it without.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileEdit,
    testing::Values(
        EditCase{"replaced in place, the key as it was spelt", "[zanod]\r\n searchstring = old \r\nX=1\r\n",
                 "SearchString", "new", "[zanod]\r\n searchstring =new\r\nX=1\r\n"},
        EditCase{"only the first of two equal keys", "[Zanod]\r\nA=1\r\nA=2\r\n", "A", "3",
                 "[Zanod]\r\nA=3\r\nA=2\r\n"},
        EditCase{"added after the last key, before blank lines and the next section",
                 "[Zanod]\r\nA=1\r\n\r\n[Print]\r\nB=0\r\n", "B", "2",
                 "[Zanod]\r\nA=1\r\nB=2\r\n\r\n[Print]\r\nB=0\r\n"},
        EditCase{"a comment before the next section stays before it",
                 "[Zanod]\r\nA=1\r\n; printing\r\n[Print]\r\n", "B", "2",
                 "[Zanod]\r\nA=1\r\nB=2\r\n; printing\r\n[Print]\r\n"},
        EditCase{"section without keys", "[Zanod]\r\n\r\n[Other]\r\n", "B", "2",
                 "[Zanod]\r\nB=2\r\n\r\n[Other]\r\n"},
        EditCase{"missing section appended at the end", "[Other]\r\nB=1\r\n", "B", "2",
                 "[Other]\r\nB=1\r\n[Zanod]\r\nB=2\r\n"},
        EditCase{"empty file", "", "B", "2", "[Zanod]\r\nB=2\r\n"},
        EditCase{"LF file stays LF", "[Other]\nB=1\n", "B", "2", "[Other]\nB=1\n[Zanod]\nB=2\n"},
        EditCase{"new lines end like the first line", "[Zanod]\nA=1\r\n", "B", "2",
                 "[Zanod]\nA=1\r\nB=2\n"},
        EditCase{"added after a last line without line end", "[Zanod]\nA=1", "B", "2",
                 "[Zanod]\nA=1\nB=2\n"},
        EditCase{"section appended after a last line without line end", "[Other]\nA=1", "B", "2",
                 "[Other]\nA=1\n[Zanod]\nB=2\n"},
        EditCase{"a last line without line end replaced keeps having none", "[Zanod]\r\nA=1", "A",
                 "xyz", "[Zanod]\r\nA=xyz"},
        EditCase{"value bytes written as they are", "[Zanod]\r\n", "A", " \\\x95\x5C\"q\" \x80\xFF ",
                 "[Zanod]\r\nA= \\\x95\x5C\"q\" \x80\xFF \r\n"},
        EditCase{"a value is cut at a line break", "[Zanod]\r\n", "A", "x\r\n[Evil]", "[Zanod]\r\nA=x\r\n"},
        EditCase{"other lines with odd bytes are left alone",
                 "\xFF\x00\r\n[Zanod]\r\n\x1A\x81\r\nA=1\r\n"s, "A", "2",
                 "\xFF\x00\r\n[Zanod]\r\n\x1A\x81\r\nA=2\r\n"s}));

// The profile starts empty, so the first call creates the section and the second adds its key
// below the first.
TEST(ProfileEdit, SetIntWritesDecimalText) {
    ProfileFile profile;
    profile.SetInt("Zanod", "Case", 0);
    profile.SetInt("Zanod", "SubDir", -12);
    EXPECT_EQ(profile.Text(), "[Zanod]\r\nCase=0\r\nSubDir=-12\r\n");
}

}  // namespace

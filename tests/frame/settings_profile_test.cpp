/*
 * Checks how SearchSettings passes through a profile: loading fills the saved fields, saving puts
 * them back, and bytes that belong to other sections must come out unchanged. Many tests give the
 * bytes of a file to LoadAndSave and compare both the file it returns and the settings it filled.
 * The others work with a UserProfile in a temporary folder, where SaveSearchSettings changes the
 * profile in memory and Save writes it to disk. The eleven basic keys live in [Zanod], the later
 * options in [Zanod Options], and much of the checking is about when that second section may
 * appear.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "frame/profile.h"
#include "frame/user_profile.h"
#include "platform/encoding.h"
#include "tests/common/temp_folder.h"

using namespace std::string_literals;

namespace {

// The tuple holds references, so the settings must live until the comparison is done; a temporary
// within the same EXPECT_EQ does. The options and the fields that are not saved are left out, so
// tests that care about them compare them separately.
auto Persisted(const SearchSettings& s) {
    return std::tie(s.SearchString, s.FilePattern, s.SearchPath, s.Delimiter, s.KwicPosStart,
                    s.KwicPosEnd, s.ExceptStart, s.ExceptEnd, s.ItaijiPath, s.Case, s.SubDir);
}

// The texts differ from each other and from the defaults, and Case and SubDir are 0 where the
// default is 1. A key that is skipped, or a text that lands in the wrong field, therefore shows up
// in a comparison.
SearchSettings Distinct() {
    SearchSettings s;
    s.SearchString = "key";
    s.FilePattern = "*.txt";
    s.SearchPath = "/data";
    s.Delimiter = "d";
    s.KwicPosStart = "ks";
    s.KwicPosEnd = "ke";
    s.ExceptStart = "es";
    s.ExceptEnd = "ee";
    s.ItaijiPath = "v.txt";
    s.Case = 0;
    s.SubDir = 0;
    return s;
}

// Loads the settings from a file holding bytes, saves them back and returns the file.
std::string LoadAndSave(std::string_view bytes, SearchSettings& settings) {
    TempFolder dir;
    const std::string path = dir.File("zanod.ini");
    WriteBytes(path, bytes);
    UserProfile profile(path);
    LoadSearchSettings(profile.AsRead(), settings);
    SaveSearchSettings(settings, profile);
    // Save returns a value only on failure, so nullopt means that the file was written.
    EXPECT_EQ(profile.Save(), std::nullopt);
    return ReadBytes(path).value_or("(unreadable)");
}

TEST(SettingsProfile, FirstStartGivesTheDefaultsAndKeepsTheLiveFields) {
    TempFolder dir;
    // Starting from values other than the defaults proves that the load assigns them: if it merely
    // skipped absent keys, "key" would still stand in SearchString. The three fields set next have
    // no key in the profile, so the load must leave them alone.
    SearchSettings settings = Distinct();
    settings.GrepDelimiter = "g";
    settings.UseGrepDelimiter = 1;
    settings.IgnoreBlanks = 1;
    LoadSearchSettings(UserProfile(dir.File("missing.ini")).AsRead(), settings);
    EXPECT_EQ(Persisted(settings), Persisted(SearchSettings{}));
    EXPECT_EQ(settings.GrepDelimiter, "g");
    EXPECT_EQ(settings.UseGrepDelimiter, 1);
    EXPECT_EQ(settings.IgnoreBlanks, 1);
}

TEST(SettingsProfile, ReadsAllElevenKeysInAnyCaseAndOrder) {
    SearchSettings settings;
    // Section and key names are matched without regard to case, and the order differs from the one
    // a save uses. Only the loaded settings matter here; the returned file is ignored.
    LoadAndSave("[ZANOD]\r\nsubdir=0\r\ncase=0\r\nITAIJIPATH=v.txt\r\nexceptend=ee\r\n"
                "ExceptStart=es\r\nKwicPosEnd=ke\r\nkwicposstart=ks\r\nDelimiter=d\r\n"
                "SearchPath=/data\r\nFilePattern=*.txt\r\nsearchstring=key\r\n",
                settings);
    EXPECT_EQ(Persisted(settings), Persisted(Distinct()));
}

TEST(SettingsProfile, FreshProfileGetsTheKeysInTheirOrder) {
    TempFolder dir;
    UserProfile profile(dir.File("zanod.ini"));
    SaveSearchSettings(Distinct(), profile);
    ASSERT_EQ(profile.Save(), std::nullopt);
    // A new file gets CR LF line ends. The options are at their defaults, so no [Zanod Options]
    // section follows.
    EXPECT_EQ(ReadBytes(dir.File("zanod.ini")),
              "[Zanod]\r\nSearchString=key\r\nFilePattern=*.txt\r\nDelimiter=d\r\n"
              "KwicPosStart=ks\r\nKwicPosEnd=ke\r\nExceptStart=es\r\nExceptEnd=ee\r\n"
              "ItaijiPath=v.txt\r\nSearchPath=/data\r\nCase=0\r\nSubDir=0\r\n");
}

// The options go into a section of their own; one left at its default is written only where the
// profile has it, so that a profile without them stays as it was.
TEST(SettingsProfile, OptionsAreKeptInTheirOwnSection) {
    TempFolder dir;
    const std::string path = dir.File("zanod.ini");
    SearchSettings saved = Distinct();
    saved.AozoraNotation = 1;
    UserProfile profile(path);
    SaveSearchSettings(saved, profile);
    ASSERT_EQ(profile.Save(), std::nullopt);
    const std::string written = ReadBytes(path).value_or("");
    EXPECT_TRUE(written.ends_with("SubDir=0\r\n[Zanod Options]\r\nAozoraNotation=1\r\n")) << written;
    // A new UserProfile reads the file just written, so the second option has to join the section
    // that is already there instead of opening another.
    UserProfile more(path);
    saved.KwicAllFiles = 1;
    SaveSearchSettings(saved, more);
    ASSERT_EQ(more.Save(), std::nullopt);
    EXPECT_TRUE(ReadBytes(path).value_or("").ends_with("AozoraNotation=1\r\nKwicAllFiles=1\r\n"));

    SearchSettings loaded;
    UserProfile again(path);
    LoadSearchSettings(again.AsRead(), loaded);
    EXPECT_EQ(loaded.AozoraNotation, 1);
    EXPECT_EQ(loaded.KwicAllFiles, 1);
    // 0 is the default, but the profile holds the key with 1. Were the default skipped here, the
    // next load would turn the option on again; the value is replaced where it stands, before
    // KwicAllFiles.
    loaded.AozoraNotation = 0;
    SaveSearchSettings(loaded, again);
    ASSERT_EQ(again.Save(), std::nullopt);
    EXPECT_TRUE(ReadBytes(path).value_or("").ends_with("[Zanod Options]\r\nAozoraNotation=0\r\nKwicAllFiles=1\r\n"));
}

// The regular-expression mode is kept in a section of its own, written only once it is set, so
// that the settings' own section and a profile of default options stay byte for byte.
TEST(SettingsProfile, TheOptionsHaveTheirOwnSectionWrittenOnceSet) {
    // These are the bytes that saving Distinct() gives, so the same text serves as input for the
    // round trip and as the start of the expected files below.
    const std::string zanod = "[Zanod]\r\nSearchString=key\r\nFilePattern=*.txt\r\nDelimiter=d\r\n"
                              "KwicPosStart=ks\r\nKwicPosEnd=ke\r\nExceptStart=es\r\nExceptEnd=ee\r\n"
                              "ItaijiPath=v.txt\r\nSearchPath=/data\r\nCase=0\r\nSubDir=0\r\n";
    SearchSettings settings;
    EXPECT_EQ(LoadAndSave(zanod, settings), zanod);
    EXPECT_EQ(settings.RegularExpression, 0);

    TempFolder dir;
    UserProfile profile(dir.File("zanod.ini"));
    SearchSettings regex = Distinct();
    regex.RegularExpression = 1;
    SaveSearchSettings(regex, profile);
    ASSERT_EQ(profile.Save(), std::nullopt);
    const std::string withOptions = zanod + "[Zanod Options]\r\nRegularExpression=1\r\n";
    EXPECT_EQ(ReadBytes(dir.File("zanod.ini")), withOptions);

    SearchSettings loaded;
    EXPECT_EQ(LoadAndSave(withOptions, loaded), withOptions);
    EXPECT_EQ(loaded.RegularExpression, 1);
    loaded.RegularExpression = 0;  // turned off again, it stays in its section
    TempFolder again;
    // The profile starts with RegularExpression=1, so the save has to overwrite an existing value
    // with the default.
    WriteBytes(again.File("zanod.ini"), withOptions);
    UserProfile reread(again.File("zanod.ini"));
    SaveSearchSettings(loaded, reread);
    ASSERT_EQ(reread.Save(), std::nullopt);
    EXPECT_EQ(ReadBytes(again.File("zanod.ini")), zanod + "[Zanod Options]\r\nRegularExpression=0\r\n");
}

class SettingsValueRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(SettingsValueRoundTrip, ComesBackByteForByte) {
    SearchSettings saved;
    // One value goes into several fields, so that a rule applied to a single key, such as one for
    // paths, would show.
    for (std::string* field : {&saved.SearchString, &saved.SearchPath, &saved.Delimiter,
                               &saved.KwicPosStart, &saved.ItaijiPath}) {
        *field = GetParam();
    }
    TempFolder dir;
    const std::string path = dir.File("zanod.ini");
    UserProfile profile(path);
    SaveSearchSettings(saved, profile);
    ASSERT_EQ(profile.Save(), std::nullopt);
    // The raw bytes are checked as well as the loaded value, because escaping on save and undoing
    // it on load would pass the round trip alone. The search works with lengths, so a value
    // holding a NUL is compared in full.
    EXPECT_NE(ReadBytes(path)->find("\r\nDelimiter=" + GetParam() + "\r\n"), std::string::npos);

    SearchSettings loaded;
    LoadSearchSettings(UserProfile(path).AsRead(), loaded);
    EXPECT_EQ(Persisted(loaded), Persisted(saved));
}

// The values contain what a reader of such files might strip or interpret: outer blanks, quotes,
// comment signs, a section header, a variable. The s suffix keeps the bytes after the NUL, and the
// split literals stop the letters b and c from being read as hexadecimal digits of the escape
// before them.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsValueRoundTrip,
    testing::Values("C:\\data\\"s, "\\\\server\\share"s, "  blanks at both ends \t"s,
                    "\"quoted\""s, "'single'"s,
                    "\x95\x5C\x8E\xA6\x83\x5C\x83\x74\x83\x67"s,  // 表示ソフト: 0x5C second bytes
                    "\x81\x79\x81\x7A"s,                          // 【】
                    "\x80\xFF\x81"s,                              // not CP932, lone lead byte last
                    "a\x00" "b\x1A" "c"s, "a=b;c#d"s, "[Zanod]"s, "%HOME%"s));

// The text in the profile, the number it loads as, and the text that stands there after saving.
struct IntCase {
    std::string text;
    int loaded;
    std::string written;
};

// Numbers other than 0 and 1 are kept, so 5 stays 5. Text that is not wholly a decimal number
// loads as the default 1, which then replaces it: "0x0" gives 1, although its first digit alone
// would give 0.
TEST(SettingsProfile, CaseAndSubDirAreWrittenAsTheyWereRead) {
    const IntCase cases[] = {
        {"0", 0, "0"}, {"1", 1, "1"}, {"5", 5, "5"}, {"-1", -1, "-1"},
        {" 0", 0, "0"}, {"abc", 1, "1"}, {"", 1, "1"}, {"0x0", 1, "1"},
    };
    for (const IntCase& c : cases) {
        SearchSettings settings;
        const std::string after =
            LoadAndSave("[Zanod]\nCase=" + c.text + "\nSubDir=" + c.text + "\n", settings);
        EXPECT_EQ(settings.Case, c.loaded) << c.text;
        EXPECT_EQ(settings.SubDir, c.loaded) << c.text;
        EXPECT_NE(after.find("\nCase=" + c.written + "\nSubDir=" + c.written + "\n"),
                  std::string::npos)
            << after;
    }
}

// Stands before the settings' section in several tests. The second byte 0x5C and the blanks at the
// end of a value must survive a save.
constexpr std::string_view kOthersBefore =
    "; written by hand\r\n"
    "[Recent File List]\r\n"
    "File1=C:\\\x95\x5C\\a.db\r\n"
    "File2=  spaced  \r\n"
    "\r\n";
// [zanod2] begins like the settings' section and holds a SearchString, so matching the section by
// its start would touch the wrong line. The text ends without a line end, and a save must not add
// one.
constexpr std::string_view kOthersAfter =
    "\r\n"
    "[Print]\n"  // a lone LF among CR LF lines
    "Margin = 10 \r\n"
    "\x80\xFF junk without equals sign\r\n"
    "[zanod2]\r\n"
    "SearchString=not ours";

TEST(SettingsProfile, FullSectionSavesTheFileUnchanged) {
    // No key is missing and no value changes, so the lower-case key name, the blanks around its
    // value and the quotes around the path must stay as they are.
    const std::string file = std::string(kOthersBefore) +
                             "[Zanod]\r\nsearchstring= \x95\x5C \r\nFilePattern=*.db\r\n"
                             "Delimiter=\r\nKwicPosStart=\x81\x79\r\nKwicPosEnd=\x81\x7A\r\n"
                             "ExceptStart=\r\nExceptEnd=\r\nItaijiPath=C:\\v.txt\r\n"
                             "SearchPath=\"D:\\\"\r\nCase=0\r\nSubDir=1\r\n" +
                             std::string(kOthersAfter);
    SearchSettings settings;
    EXPECT_EQ(LoadAndSave(file, settings), file);
}

TEST(SettingsProfile, MissingKeysGoAtTheEndOfTheSection) {
    const std::string before = std::string(kOthersBefore) + "[Zanod]\r\nSearchPath=/p\r\nCase=0\r\n" +
                               std::string(kOthersAfter);
    // Keys already present keep their places, and the other nine follow in the usual order. They
    // go in before the blank line that opens kOthersAfter, so the gap before [Print] is kept.
    const std::string after = std::string(kOthersBefore) +
                              "[Zanod]\r\nSearchPath=/p\r\nCase=0\r\nSearchString=\r\n"
                              "FilePattern=*.db\r\nDelimiter=\r\nKwicPosStart=\r\nKwicPosEnd=\r\n"
                              "ExceptStart=\r\nExceptEnd=\r\nItaijiPath=\r\nSubDir=1\r\n" +
                              std::string(kOthersAfter);
    SearchSettings settings;
    EXPECT_EQ(LoadAndSave(before, settings), after);
}

TEST(SettingsProfile, SectionAppendedAfterTheOtherSections) {
    const std::string before(kOthersBefore);
    SearchSettings settings;
    // The text before already ends with a blank line, so the new section header follows it
    // directly.
    EXPECT_EQ(LoadAndSave(before, settings),
              before + "[Zanod]\r\nSearchString=\r\nFilePattern=*.db\r\nDelimiter=\r\n"
                       "KwicPosStart=\r\nKwicPosEnd=\r\nExceptStart=\r\nExceptEnd=\r\n"
                       "ItaijiPath=\r\nSearchPath=\r\nCase=1\r\nSubDir=1\r\n");
}

// A profile from the shared cases: LF line ends, two keys, no ItaijiPath.
TEST(SettingsProfile, SharedLfProfileStaysLf) {
    const auto shared = ReadBytes(ZANOD_SHARED_DIR "/cases/profile-04-lf-profile/profile.ini");
    ASSERT_TRUE(shared) << "missing the shared cases in " ZANOD_SHARED_DIR;
    SearchSettings settings;
    const std::string saved = LoadAndSave(*shared, settings);

    // Only these two keys are in the shared profile; the other fields must come out at their
    // defaults.
    SearchSettings expected;
    expected.SearchString = "\x8D\x91";  // 国
    expected.Delimiter = "\x81\x79";     // 【
    EXPECT_EQ(Persisted(settings), Persisted(expected));
    // The nine absent keys are appended with LF, the line end the profile already uses.
    EXPECT_EQ(saved, *shared + "FilePattern=*.db\nKwicPosStart=\nKwicPosEnd=\nExceptStart=\n"
                               "ExceptEnd=\nItaijiPath=\nSearchPath=\nCase=1\nSubDir=1\n");
}

// The encoding of the files is kept in [Zanod Options], beside [Zanod], whose bytes stay: a
// profile that never chose one keeps none, one that did is written with it.
TEST(SettingsProfile, TheInputEncodingIsKeptInASectionOfItsOwn) {
    SearchSettings settings;
    const std::string full = LoadAndSave(kOthersBefore, settings);  // a fresh section
    // The first pass added the section; the second finds it complete and must change nothing. The
    // encoding is at its default, so it is not written either.
    EXPECT_EQ(LoadAndSave(full, settings), full);
    EXPECT_EQ(settings.InputEncoding, "cp932");

    TempFolder dir;
    const std::string path = dir.File("zanod.ini");
    WriteBytes(path, full);
    {
        UserProfile profile(path);
        LoadSearchSettings(profile.AsRead(), settings);
        settings.InputEncoding = "auto";
        SaveSearchSettings(settings, profile);
        EXPECT_EQ(profile.Save(), std::nullopt);
    }
    const std::string chosen = full + "[Zanod Options]\r\nInputEncoding=auto\r\n";
    EXPECT_EQ(ReadBytes(path), chosen);
    SearchSettings read;
    EXPECT_EQ(LoadAndSave(chosen, read), chosen);
    EXPECT_EQ(read.InputEncoding, "auto");
    // Chosen back, CP932 is written where the choice stood.
    {
        UserProfile profile(path);
        LoadSearchSettings(profile.AsRead(), settings);
        // The default has to be written here because the profile still says "auto"; left out, the
        // next load would bring "auto" back.
        settings.InputEncoding = "cp932";
        SaveSearchSettings(settings, profile);
        EXPECT_EQ(profile.Save(), std::nullopt);
    }
    EXPECT_EQ(ReadBytes(path), full + "[Zanod Options]\r\nInputEncoding=cp932\r\n");
}

}  // namespace

// A key holding a character that CP932 lacks keeps its escape in the profile: its code is of
// this run only. (Last in this file: before it, the tests' process has given no such code.)
TEST(SettingsProfile, AKeyKeepsTheEscapeOfACharacterCp932Lacks) {
    TempFolder dir;
    const std::string path = dir.File("zanod.ini");
    UserProfile profile(path);
    SearchSettings settings;
    settings.SearchString = "a" + Utf8ToCp932GivingOutsideCodes("\xF0\xA0\xAE\xB7").value();  // 𠮷
    SaveSearchSettings(settings, profile);
    ASSERT_EQ(profile.Save(), std::nullopt);
    // The two bytes 0x81 0xAC are 〓 in CP932, and the code point in brackets after them tells
    // which character was meant.
    EXPECT_NE(ReadBytes(path)->find("\r\nSearchString=a\x81\xAC[U+20BB7]\r\n"), std::string::npos) << *ReadBytes(path);
}

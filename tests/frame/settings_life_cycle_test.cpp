/*
 * Takes the main frame through start, commands and shutdown on a scripted platform, and checks how
 * a profile turns into settings and bar text and how it is written back. A test calls Create with
 * the bytes of a profile, or with none for a first start, and then reads settings() and bar().
 * Where saving matters it calls OnDestroy and reads the file at ProfilePath() afterwards. What the
 * platform reports, such as the program's path, has to be set before Create, because the start
 * derives the search path and the variant table from it.
 */
#include <filesystem>
#include <optional>
#include <string>

#include "frame_fixture.h"
#include "tests/common/posix_paths.h"

namespace {

class SettingsLifeCycleTest : public FrameTest {};

TEST_F(SettingsLifeCycleTest, AFirstStartFillsTheBarWithTheDefaults) {
    SKIP_UNLESS_POSIX_PATHS();
    Create();
    EXPECT_EQ(bar().keyText, "");
    EXPECT_EQ(bar().fileEntries, (std::vector<std::string>{"*.db", "*.txt"}));
    EXPECT_EQ(bar().fileText, "");  // "*.db" is one of the fixed patterns
    EXPECT_EQ(settings().FilePattern, "*.db");
    EXPECT_EQ(settings().SearchPath, "/opt/zanod/bin");
    EXPECT_EQ(bar().directoryLabel, "/opt/zanod/bin");
    EXPECT_EQ(settings().Case, 1);
    EXPECT_EQ(settings().SubDir, 1);
    // The joined text is empty only if each of the five fields is, so one comparison covers them
    // all.
    EXPECT_EQ(settings().Delimiter + settings().KwicPosStart + settings().KwicPosEnd + settings().ExceptStart +
                  settings().ExceptEnd,
              "");
    EXPECT_EQ(settings().ItaijiPath, "/opt/zanod/share/zanod/variants/narrow.txt");  // the shipped narrow table
    EXPECT_EQ(settings().GrepDelimiter, "");
    EXPECT_EQ(settings().UseGrepDelimiter, 0);
    EXPECT_EQ(settings().IgnoreBlanks, 0);
    EXPECT_EQ(frame().JumpOrigin(), 1);
    EXPECT_TRUE(platform_.log.All().empty());
}

// Only a profile that is not there yet gets the shipped table; one that is keeps its value, an
// empty one (a file that cannot be opened) too.
TEST_F(SettingsLifeCycleTest, TheFirstStartWritesTheShippedNarrowTableIntoTheNewProfile) {
    SKIP_UNLESS_POSIX_PATHS();
    // For the profile, nullopt means that there is no file, while "" is a file without bytes. The
    // two differ: the row with "" expects an empty path although the program's path is known.
    const struct {
        std::optional<std::string> profile;
        std::optional<std::string> executable;
        std::string variants;
    } cases[] = {
        {std::nullopt, "/opt/zanod/bin/zanod", "/opt/zanod/share/zanod/variants/narrow.txt"},
        {std::nullopt, std::nullopt, ""},
        {"", "/opt/zanod/bin/zanod", ""},
        {"[Zanod]\nItaijiPath=\n", "/opt/zanod/bin/zanod", ""},
        {"[Zanod]\nItaijiPath=/data/itaiji.txt\n", "/opt/zanod/bin/zanod", "/data/itaiji.txt"},
    };
    for (const auto& c : cases) {
        // The OnDestroy of the round before has saved a profile. If it stayed, a row without a
        // profile would find one and not count as a first start.
        std::filesystem::remove(ProfilePath());
        platform_.program.path = c.executable;
        if (c.profile) {
            Create(*c.profile);
        } else {
            Create();
        }
        EXPECT_EQ(settings().ItaijiPath, c.variants) << c.profile.value_or("(none)");
        frame().OnDestroy();
        const std::string saved = ReadBytes(ProfilePath()).value_or("");
        const std::string line = "ItaijiPath=" + c.variants;
        // The line end belongs to the search text: without it, an expected empty value would also
        // match "ItaijiPath=/data/itaiji.txt". Both kinds are accepted because the rows differ in
        // the line ends they start from.
        EXPECT_TRUE(saved.find(line + "\n") != std::string::npos || saved.find(line + "\r\n") != std::string::npos)
            << c.profile.value_or("(none)") << saved;
    }
}

// The combo box compares the saved file field with its fixed patterns byte for byte.
TEST_F(SettingsLifeCycleTest, ASavedFileFieldOfItsOwnStandsFirstAndIsShown) {
    // A saved "*.txt" equals a fixed pattern, so it adds no entry and leaves the text empty.
    // "*.DB" differs in case alone and still becomes an entry of its own, as does an empty value.
    struct Case {
        std::string saved;
        std::vector<std::string> entries;
        std::string shown;
    } cases[] = {
        {"*.txt", {"*.db", "*.txt"}, ""},
        {"sample.db", {"sample.db", "*.db", "*.txt"}, "sample.db"},
        {"*.DB", {"*.DB", "*.db", "*.txt"}, "*.DB"},
        {"", {"", "*.db", "*.txt"}, ""},
    };
    for (const Case& c : cases) {
        Create("[Zanod]\nFilePattern=" + c.saved + "\n");
        EXPECT_EQ(bar().fileEntries, c.entries) << c.saved;
        EXPECT_EQ(bar().fileText, c.shown) << c.saved;
    }
}

TEST_F(SettingsLifeCycleTest, AnEmptySearchPathBecomesTheExecutablesDirectory) {
    SKIP_UNLESS_POSIX_PATHS();
    // A profile without the key counts like one with an empty value. For "/zanod" the directory
    // has to stay "/" and not shrink to nothing, and without a program path the search path is
    // ".".
    struct Case {
        std::string profile;
        std::optional<std::string> executable;
        std::string searchPath;
    } cases[] = {
        {"[Zanod]\nSearchPath=\n", "/opt/zanod/bin/zanod", "/opt/zanod/bin"},
        {"", "/zanod", "/"},
        {"[Zanod]\nSearchPath=/\n", "/opt/zanod/bin/zanod", "/"},
        {"[Zanod]\nSearchPath=/data\n", "/opt/zanod/bin/zanod", "/data"},
        {"", std::nullopt, "."},
        {"", "/" + std::string(200, 'p') + "/zanod", "/" + std::string(200, 'p')},  // no path buffer cuts it
    };
    for (const Case& c : cases) {
        platform_.program.path = c.executable;
        Create(c.profile);
        EXPECT_EQ(settings().SearchPath, c.searchPath) << c.profile;
        EXPECT_EQ(bar().directoryLabel, c.searchPath) << c.profile;
    }
}

TEST_F(SettingsLifeCycleTest, ARunWithoutCommandsWritesTheProfileBackByteForByte) {
    // All eleven keys are present, so the save has nothing to add, and any changed byte comes from
    // rewriting. The values hold two-byte characters, one with the second byte 0x5C, and the other
    // sections must survive too.
    const std::string profile =
        "; kept by hand\r\n[Recent File List]\r\nFile1=/data/a.db\r\n\r\n[Zanod]\r\n"
        "SearchString=\x8a\x77\r\nFilePattern=sample.db\r\nDelimiter=\x81\x5e\r\nKwicPosStart=\x81m\r\n"
        "KwicPosEnd=\x81n\r\nExceptStart=\x81i\r\nExceptEnd=\x81j\r\nItaijiPath=/data/itaiji.txt\r\n"
        "SearchPath=/data/\x95\x5c\r\nCase=0\r\nSubDir=1\r\n[Settings]\r\nPreviewPages=1\r\n";
    Create(profile);
    // No command follows, so these texts must not reach the settings; otherwise SearchString and
    // FilePattern would change in the saved file.
    bar().keyText = "typed but not searched";
    bar().fileText = "other.db";

    frame().OnDestroy();

    EXPECT_EQ(ReadBytes(ProfilePath()), profile);
    EXPECT_EQ(settings().Case, 0);
}

TEST_F(SettingsLifeCycleTest, WhatACommandTookFromTheBarIsSaved) {
    SKIP_UNLESS_POSIX_PATHS();
    Create("[Other]\nx=1\n");
    bar().keyText = "\x8a\x77";
    bar().fileText = "a.db;b.db";
    frame().OnSearchGrep();
    // The dialog's answers are queued before the command that opens it. The script clears the case
    // box and confirms, which gives the Case=0 expected below.
    platform_.dialogs.drive.push_back({script::Act([](CSearchDriveDlg& dialog) { dialog.CaseChecked = false; }),
                                       script::Ok});
    frame().OnSearchDriveSettings();

    frame().OnDestroy();

    // The new section follows [Other] and takes over its LF line ends. ItaijiPath is empty because
    // a profile existed, SearchPath holds the directory filled in at the start, and the key
    // searched for also opens the history as Key1.
    EXPECT_EQ(ReadBytes(ProfilePath()),
              "[Other]\nx=1\n[Zanod]\nSearchString=\x8a\x77\nFilePattern=a.db;b.db\nDelimiter=\nKwicPosStart=\n"
              "KwicPosEnd=\nExceptStart=\nExceptEnd=\nItaijiPath=\nSearchPath=/opt/zanod/bin\nCase=0\nSubDir=1\n"
              "[Key History]\nKey1=\x8a\x77\n");
}

TEST_F(SettingsLifeCycleTest, AProfileThatCannotBeWrittenIsLeftAloneQuietly) {
    Create();
    // This frame replaces the one from Create and gets a profile path in a folder that does not
    // exist, so OnCreate has to be called here directly.
    frame_ = std::make_unique<CMainFrame>(platform_.Platform(), profileFolder_.File("no/such/folder/zanod.ini"));
    frame().OnCreate();
    frame().OnDestroy();
    EXPECT_FALSE(ReadBytes(profileFolder_.File("no/such/folder/zanod.ini")));
}

}  // namespace

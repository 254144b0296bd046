/*
 * Checks the list of recently opened files: its order, its length, the paths it takes and the way
 * it is stored in a profile. The fixture's tests save the list into a UserProfile, save that to a
 * file in a temporary folder and read the file again, so that they see what was stored and not
 * what is in memory. The last two tests need no profile and work on the list alone.
 */
#include "app/recent_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frame/profile.h"
#include "frame/user_profile.h"
#include "platform/native_path.h"
#include "tests/common/temp_folder.h"
#include "tests/common/posix_paths.h"

namespace {

class RecentFilesTest : public testing::Test {
protected:
    // Skipping here covers each test of the fixture; the plain tests below use no fixture, so one
    // that needs POSIX paths asks for itself.
    void SetUp() override { SKIP_UNLESS_POSIX_PATHS(); }
    // A program started on the profile: its recent files as it loaded them.
    RecentFiles Loaded(const UserProfile& profile) {
        RecentFiles recent;
        recent.Load(profile.AsRead());
        return recent;
    }
    std::string Text() { return ReadBytes(path_).value_or(""); }

    TempFolder folder_;
    const std::string path_ = folder_.File("zanod.ini");
};

TEST_F(RecentFilesTest, NewestFirstAtMostFourAndKeptInTheProfile) {
    RecentFiles recent;
    // After /e the list is /e, /d, /c, /b, with /a dropped as the fifth; adding /c again moves it
    // to the front and leaves no second copy.
    for (const char* path : {"/a", "/b", "/c", "/d", "/e", "/c"}) recent.Add(path);
    EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"/c", "/e", "/d", "/b"}));

    UserProfile profile(path_);
    profile.SetString("Zanod", "SearchString", "x");
    recent.Save(profile);
    ASSERT_EQ(profile.Save(), std::nullopt);

    const UserProfile reread(path_);
    EXPECT_EQ(reread.AsRead().GetString("Recent File List", "File1"), "/c");
    EXPECT_EQ(reread.AsRead().GetString("Recent File List", "File4"), "/b");
    EXPECT_EQ(reread.AsRead().GetString("Zanod", "SearchString"), "x");
    EXPECT_EQ(Loaded(reread).Paths(), recent.Paths());
}

TEST_F(RecentFilesTest, JapanesePathsAreCp932InTheProfile) {
    RecentFiles recent;
    recent.Add("/資料/国.txt");
    UserProfile profile(path_);
    recent.Save(profile);
    ASSERT_EQ(profile.Save(), std::nullopt);
    const UserProfile reread(path_);
    EXPECT_EQ(reread.AsRead().GetString("Recent File List", "File1"), "/\x8e\x91\x97\xbf/\x8d\x91.txt");
    EXPECT_EQ(Loaded(reread).Paths(), recent.Paths());
}

// Two programs started on one profile each open files, and close one after the other: the
// second's list is what it did, done on the list the first one left.
TEST_F(RecentFilesTest, TwoProgramsKeepTheFilesTheOtherOpened) {
    WriteBytes(path_, "[Recent File List]\r\nFile1=/old\r\nFile2=/gone\r\n");
    UserProfile firstProfile(path_);
    UserProfile secondProfile(path_);
    RecentFiles first = Loaded(firstProfile);
    RecentFiles second = Loaded(secondProfile);
    first.Add("/a");
    second.Add("/b");
    second.Remove("/gone");
    first.Add("/c");

    first.Save(firstProfile);
    ASSERT_EQ(firstProfile.Save(), std::nullopt);
    // secondProfile was read before the first program saved, so its own list lacks /a and /c. Its
    // steps redone on /c, /a, /old, /gone give /b, /c, /a, /old: /gone goes, whether by its
    // removal or as the fifth.
    second.Save(secondProfile);
    ASSERT_EQ(secondProfile.Save(), std::nullopt);

    EXPECT_EQ(Loaded(UserProfile(path_)).Paths(), (std::vector<std::string>{"/b", "/c", "/a", "/old"}));
}

TEST_F(RecentFilesTest, AListLeftAsItWasIsNotWritten) {
    WriteBytes(path_, "[Zanod]\r\nCase=1\r\n");
    UserProfile profile(path_);
    Loaded(profile).Save(profile);
    ASSERT_EQ(profile.Save(), std::nullopt);
    // The comparison is of bytes: even an empty [Recent File List] section would fail it.
    EXPECT_EQ(Text(), "[Zanod]\r\nCase=1\r\n");
}

// On every platform: Windows takes a path in a std::string in its code page unless told.
TEST(RecentFiles, AJapanesePathIsListedAsItIs) {
    TempFolder folder;
    const std::string path = folder.Path() + kPathSeparator + "資料・国.txt";
    RecentFiles recent;
    recent.Add(path);
    EXPECT_EQ(recent.Paths(), (std::vector<std::string>{path}));
    recent.Remove(path);
    EXPECT_EQ(recent.Paths(), (std::vector<std::string>{}));
}

TEST(RecentFiles, ARelativePathIsListedAbsoluteAndTakenOffAsItWasGiven) {
    SKIP_UNLESS_POSIX_PATHS();
    const std::filesystem::path here = std::filesystem::current_path();
    RecentFiles recent;
    recent.Add("kwic-result.txt");
    recent.Add("sub/../国.txt");
    recent.Add("/already/absolute.txt");
    EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"/already/absolute.txt", (here / "sub/../国.txt").string(),
                                                        (here / "kwic-result.txt").string()}));
    // The listed path still holds its sub/.. part, so Remove has to make its argument absolute the
    // same way as Add, or it would not find the entry.
    recent.Remove("kwic-result.txt");
    recent.Remove("sub/../国.txt");
    EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"/already/absolute.txt"}));
}

}  // namespace

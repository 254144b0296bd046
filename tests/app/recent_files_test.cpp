#include "app/recent_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frame/profile.h"
#include "tests/common/temp_folder.h"

namespace {

TEST(RecentFiles, NewestFirstAtMostFourAndKeptInTheProfile) {
    RecentFiles recent;
    for (const char* path : {"/a", "/b", "/c", "/d", "/e", "/c"}) recent.Add(path);
    EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"/c", "/e", "/d", "/b"}));

    const TempFolder folder;
    const std::string file = folder.File("zanod.ini");
    ProfileFile profile = ProfileFile::Load(file);
    profile.SetString("Zanod", "SearchString", "x");
    recent.Save(profile);
    ASSERT_TRUE(profile.Save(file));

    const ProfileFile reread = ProfileFile::Load(file);
    EXPECT_EQ(reread.GetString("Recent File List", "File1"), "/c");
    EXPECT_EQ(reread.GetString("Recent File List", "File4"), "/b");
    EXPECT_EQ(reread.GetString("Zanod", "SearchString"), "x");
    RecentFiles loaded;
    loaded.Load(reread);
    EXPECT_EQ(loaded.Paths(), recent.Paths());
}

TEST(RecentFiles, JapanesePathsAreCp932InTheProfile) {
    RecentFiles recent;
    recent.Add("/資料/国.txt");
    ProfileFile profile = ProfileFile::Load("/nonexistent/zanod.ini");
    recent.Save(profile);
    EXPECT_EQ(profile.GetString("Recent File List", "File1"), "/\x8e\x91\x97\xbf/\x8d\x91.txt");
    RecentFiles loaded;
    loaded.Load(profile);
    EXPECT_EQ(loaded.Paths(), recent.Paths());
}

TEST(RecentFiles, ARelativePathIsListedAbsoluteAndTakenOffAsItWasGiven) {
    const std::filesystem::path here = std::filesystem::current_path();
    RecentFiles recent;
    recent.Add("kwic-result.txt");
    recent.Add("sub/../国.txt");
    recent.Add("/already/absolute.txt");
    EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"/already/absolute.txt", (here / "sub/../国.txt").string(),
                                                        (here / "kwic-result.txt").string()}));
    recent.Remove("kwic-result.txt");
    recent.Remove("sub/../国.txt");
    EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"/already/absolute.txt"}));
}

}  // namespace

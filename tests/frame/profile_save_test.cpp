#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "frame/profile.h"
#include "tests/common/temp_folder.h"

namespace {

ProfileFile OneKey(std::string_view value) {
    ProfileFile profile;
    profile.SetString("Zanod", "A", value);
    return profile;
}

TEST(ProfileSave, ReplacesTheOldFileAndLeavesNoTemporaryFile) {
    TempFolder dir;
    const std::string path = dir.File("p.ini");
    WriteBytes(path, "old bytes");
    ASSERT_TRUE(OneKey("new").Save(path));
    EXPECT_EQ(ReadBytes(path), "[Zanod]\r\nA=new\r\n");
    EXPECT_EQ(dir.Names(), std::set<std::string>{"p.ini"});
}

TEST(ProfileSave, KeepsThePermissionsOfTheOldFile) {
    TempFolder dir;
    const std::string path = dir.File("p.ini");
    WriteBytes(path, "");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(OneKey("x").Save(path));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(ProfileSave, WritesThroughALinkAndKeepsIt) {
    TempFolder dir;
    const std::string target = dir.File("kept.ini");
    const std::string link = dir.File("p.ini");
    WriteBytes(target, "old");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    ASSERT_TRUE(OneKey("x").Save(link));
    struct stat status {};
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(ReadBytes(target), "[Zanod]\r\nA=x\r\n");
}

TEST(ProfileSave, MakesAMissingFolderOneLevelDeep) {
    TempFolder dir;
    const std::string path = dir.File("config/p.ini");
    ASSERT_TRUE(OneKey("x").Save(path));
    EXPECT_EQ(ReadBytes(path), "[Zanod]\r\nA=x\r\n");
    struct stat status {};
    ASSERT_EQ(::stat(dir.File("config").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(ProfileSave, FailsWhereTwoFolderLevelsAreMissing) {
    TempFolder dir;
    EXPECT_FALSE(OneKey("x").Save(dir.File("a/b/p.ini")));
    EXPECT_TRUE(dir.Names().empty());
}

TEST(ProfileSave, FailsWhereTheFolderIsAFile) {
    TempFolder dir;
    WriteBytes(dir.File("p.ini"), "old");
    EXPECT_FALSE(OneKey("x").Save(dir.File("p.ini/q.ini")));
    EXPECT_EQ(ReadBytes(dir.File("p.ini")), "old");
}

// The temporary file is written in full before the rename fails: it must go again, and what
// stands at the target must stay as it was.
TEST(ProfileSave, FailsOverAFolderAndLeavesItAsItWas) {
    TempFolder dir;
    const std::string target = dir.File("p.ini");
    std::filesystem::create_directory(target);
    WriteBytes(target + "/inside", "kept");
    EXPECT_FALSE(OneKey("x").Save(target));
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(ReadBytes(target + "/inside"), "kept");
    EXPECT_EQ(dir.Names(), std::set<std::string>{"p.ini"});
}

}  // namespace

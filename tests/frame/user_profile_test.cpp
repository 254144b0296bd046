/*
 * Checks that UserProfile merges its own changes into the file as it stands when saving, not as it
 * was when read. A test constructs the profile, lets another writer change the file, then sets
 * keys or passes edits and calls Save. The construction has to come first, since it fixes the
 * values that later decide whether a key counts as changed. The last tests cover a save without
 * changes and saves from several threads at once.
 */
#include "frame/user_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "tests/common/temp_folder.h"

namespace {

struct MergeCase {
    const char* about;
    std::string atStart;  // the profile when this program started
    std::string meanwhile;  // the profile another program saved while this one ran
    std::vector<std::pair<std::string, std::string>> set;  // keys of [Zanod] this program set, in order
    std::string saved;
};

class UserProfileMerge : public testing::TestWithParam<MergeCase> {};

TEST_P(UserProfileMerge, SavesWhatThisProgramChangedIntoTheProfileAsItStands) {
    const MergeCase& c = GetParam();
    TempFolder dir;
    const std::string path = dir.File("zanod.ini");
    WriteBytes(path, c.atStart);
    // Constructed between the two writes, so it knows the starting values while the file already
    // holds the other program's.
    UserProfile profile(path);
    WriteBytes(path, c.meanwhile);
    for (const auto& [key, value] : c.set) profile.SetString("Zanod", key, value);
    EXPECT_EQ(profile.Save(), std::nullopt);
    EXPECT_EQ(ReadBytes(path), c.saved) << c.about;
}

// In the first case A is set to 0, the value it was read with, so the other program's "other"
// stays, while B goes from 0 to "mine" and is written. A key that was absent at the start has no
// value to compare with, so even an empty one is written over "other".
INSTANTIATE_TEST_SUITE_P(
    Cases, UserProfileMerge,
    testing::Values(
        MergeCase{"each program's own change", "[Zanod]\nA=0\nB=0\n", "[Zanod]\nA=other\nB=0\n", {{"A", "0"}, {"B", "mine"}},
                  "[Zanod]\nA=other\nB=mine\n"},
        MergeCase{"both changed one key: the later save wins", "[Zanod]\nA=0\n", "[Zanod]\nA=other\n", {{"A", "mine"}},
                  "[Zanod]\nA=mine\n"},
        MergeCase{"a key as it was read comes back where it went missing", "[Zanod]\nA=0\n", "[Other]\nX=1\n",
                  {{"A", "0"}}, "[Other]\nX=1\n[Zanod]\nA=0\n"},
        MergeCase{"a key set back to what it was read as counts as unchanged", "[Zanod]\nA=0\n", "[Zanod]\nA=other\n",
                  {{"A", "mine"}, {"A", "0"}}, "[Zanod]\nA=other\n"},
        MergeCase{"a key missing at start is written, whatever its value", "", "[Zanod]\nA=other\n", {{"A", ""}},
                  "[Zanod]\nA=\n"},
        MergeCase{"what another program added stays", "[Zanod]\nA=0\n", "; new\n[Zanod]\nA=0\nC=1\n[More]\nD=2\n",
                  {{"A", "mine"}}, "; new\n[Zanod]\nA=mine\nC=1\n[More]\nD=2\n"}));

TEST(UserProfile, EditsWorkOnTheProfileAsItStandsInTheirOrder) {
    TempFolder dir;
    const std::string path = dir.File("zanod.ini");
    UserProfile profile(path);
    WriteBytes(path, "[List]\nItem=other\n");
    // The profile was constructed before the file existed, so "other" can come only from the file
    // as it stands later. The second edit sees the first one's result, which gives
    // "other+first+second".
    profile.Edit([](ProfileFile& present) {
        present.SetString("List", "Item", present.GetString("List", "Item").value_or("") + "+first");
    });
    profile.SetInt("Zanod", "Case", 0);
    profile.Edit([](ProfileFile& present) {
        present.SetString("List", "Item", present.GetString("List", "Item").value_or("") + "+second");
    });
    EXPECT_EQ(profile.Save(), std::nullopt);
    EXPECT_EQ(ReadBytes(path), "[List]\nItem=other+first+second\n[Zanod]\nCase=0\n");
}

TEST(UserProfile, WithoutChangesTheFileIsNotWritten) {
    TempFolder dir;
    const std::string path = dir.File("zanod.ini");
    WriteBytes(path, "[Zanod]\nA=0\n");
    // The inode tells whether the file was replaced, even by one with the same content.
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    EXPECT_EQ(UserProfile(path).Save(), std::nullopt);
    // Saving an unchanged profile must not create a missing file either; the list of names below
    // confirms it.
    EXPECT_EQ(UserProfile(dir.File("missing.ini")).Save(), std::nullopt);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // a save renames a new file into place
    EXPECT_EQ(dir.Names(), std::set<std::string>{"zanod.ini"});
}

// Programs that started together save at the same moment, each a key of its own: every key is
// there at the end, which only taking turns over read, merge and rename gives.
TEST(UserProfile, SavesAtTheSameMomentKeepEveryChange) {
    TempFolder dir;
    const std::string path = dir.File("zanod.ini");
    WriteBytes(path, "[Zanod]\n");
    constexpr int kPrograms = 8;
    // All eight profiles are read before any is saved, so none knows the others' keys. Writing
    // back just its own copy would drop them.
    std::vector<UserProfile> profiles;
    for (int i = 0; i < kPrograms; ++i) {
        profiles.emplace_back(path);
        profiles.back().SetInt("Zanod", "Key" + std::to_string(i), i);
    }
    // Each thread writes its own slot in a vector that no longer grows, so the results need no
    // lock.
    std::vector<std::optional<std::string>> problems(kPrograms);
    std::vector<std::thread> savers;
    for (int i = 0; i < kPrograms; ++i) {
        // i is captured by value because the loop changes it while the threads run.
        savers.emplace_back([&, i] { problems[i] = profiles[i].Save(); });
    }
    // The results and the file may be read only after every thread has finished.
    for (std::thread& saver : savers) saver.join();

    const UserProfile saved(path);
    for (int i = 0; i < kPrograms; ++i) {
        EXPECT_EQ(problems[i], std::nullopt) << i;
        EXPECT_EQ(saved.AsRead().GetInt("Zanod", "Key" + std::to_string(i)), i);
    }
    // Neither a temporary file nor a lock file may stay behind in the folder.
    EXPECT_EQ(dir.Names(), std::set<std::string>{"zanod.ini"});
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_bytes.h"
#include "tests/common/temp_folder.h"

namespace {

struct PutRun {
    std::optional<std::string> problem;  // why nothing was written
    std::optional<std::string> seen;     // what the update was given, when it was called
};

// Updates the file to hold text, whatever it held.
PutRun Put(const std::string& path, std::string text) {
    PutRun run;
    run.problem = UpdateFileBytes(path, [&](std::string_view present) {
        run.seen = present;
        return text;
    });
    return run;
}

TEST(ProfileSave, ReplacesTheOldFileAndLeavesNoTemporaryFile) {
    TempFolder dir;
    const std::string path = dir.File("p.ini");
    WriteBytes(path, "old bytes");
    const PutRun run = Put(path, "new");
    EXPECT_EQ(run.problem, std::nullopt);
    EXPECT_EQ(run.seen, "old bytes");
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(dir.Names(), std::set<std::string>{"p.ini"});
}

TEST(ProfileSave, KeepsThePermissionsOfTheOldFile) {
    TempFolder dir;
    const std::string path = dir.File("p.ini");
    WriteBytes(path, "");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(Put(path, "x").problem, std::nullopt);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A link to a missing file makes that file, as a link to an existing one writes it.
TEST(ProfileSave, WritesThroughALinkAndKeepsIt) {
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "existing target" : "missing target");
        TempFolder dir;
        const std::string target = dir.File("kept.ini");
        const std::string link = dir.File("p.ini");
        if (targetExists) WriteBytes(target, "old");
        ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
        ASSERT_EQ(Put(link, "x").problem, std::nullopt);
        struct stat status {};
        ASSERT_EQ(::lstat(link.c_str(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode));
        EXPECT_EQ(ReadBytes(target), "x");
        EXPECT_EQ(dir.Names(), (std::set<std::string>{"kept.ini", "p.ini"}));
    }
}

TEST(ProfileSave, MakesAMissingFolderOneLevelDeep) {
    TempFolder dir;
    const std::string path = dir.File("config/p.ini");
    const PutRun run = Put(path, "x");
    EXPECT_EQ(run.problem, std::nullopt);
    EXPECT_EQ(run.seen, "");
    EXPECT_EQ(ReadBytes(path), "x");
    struct stat status {};
    ASSERT_EQ(::stat(dir.File("config").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(ProfileSave, FailsWhereTwoFolderLevelsAreMissing) {
    TempFolder dir;
    EXPECT_EQ(Put(dir.File("a/b/p.ini"), "x").problem, "its folder cannot be made: No such file or directory");
    EXPECT_TRUE(dir.Names().empty());
}

TEST(ProfileSave, FailsWhereTheFolderIsAFile) {
    TempFolder dir;
    WriteBytes(dir.File("p.ini"), "old");
    EXPECT_EQ(Put(dir.File("p.ini/q.ini"), "x").problem, "it cannot be looked at: Not a directory");
    EXPECT_EQ(ReadBytes(dir.File("p.ini")), "old");
}

TEST(ProfileSave, FailsOverAFolderAndLeavesItAsItWas) {
    TempFolder dir;
    const std::string target = dir.File("p.ini");
    std::filesystem::create_directory(target);
    WriteBytes(target + "/inside", "kept");
    const PutRun run = Put(target, "x");
    EXPECT_EQ(run.problem, "it is not a regular file");
    EXPECT_EQ(run.seen, std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(ReadBytes(target + "/inside"), "kept");
    EXPECT_EQ(dir.Names(), std::set<std::string>{"p.ini"});
}

// A disk that takes no more bytes, as the file size limit makes it for one process: an update
// that cannot write its text leaves a file there as it was, and makes none that was not there
// (the file it opens to hold the lock on is not left behind empty).
TEST(ProfileSave, AWriteThatFailsLeavesTheFilesAsTheyWere) {
    TempFolder dir;
    const std::string kept = dir.File("kept.ini");
    const std::string made = dir.File("new.ini");
    WriteBytes(kept, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit {1, 1};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
        const bool refused = Put(kept, "new text").problem && Put(made, "new text").problem;
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "an update wrote past the limit, or could not set it";
    EXPECT_EQ(ReadBytes(kept), "old");
    EXPECT_EQ(dir.Names(), std::set<std::string>{"kept.ini"});
}

// Another program's update is under way: it holds the lock on the file and ends by renaming
// its new file over the one it locked. An update started meanwhile waits for it, then works
// on the new file, not on the old one it first opened.
TEST(ProfileSave, AnUpdateWaitsForTheOneUnderWayAndBuildsOnIt) {
    TempFolder dir;
    const std::string path = dir.File("p.ini");
    WriteBytes(path, "0");
    const int other = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    std::optional<std::string> problem = "not run";
    std::thread second([&] {
        problem = UpdateFileBytes(path, [](std::string_view present) { return std::string(present) + "+second"; });
    });
    WriteBytes(dir.File("other.new"), "0+first");
    EXPECT_EQ(::rename(dir.File("other.new").c_str(), path.c_str()), 0);
    ::close(other);
    second.join();

    EXPECT_EQ(problem, std::nullopt);
    EXPECT_EQ(ReadBytes(path), "0+first+second");
    EXPECT_EQ(dir.Names(), std::set<std::string>{"p.ini"});
}

}  // namespace

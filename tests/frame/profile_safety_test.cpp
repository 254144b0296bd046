// The profile at exit: only a regular file this user may read and write is replaced, and two
// programs saving one profile keep each other's changes.
#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "frame_fixture.h"
#include "ordinary_user.h"

namespace {

class ProfileSafetyTest : public FrameTest {
protected:
    // Starts the frame on the profile as it stands, changes a setting and ends it, as this user
    // or as an ordinary one; gives what went to stderr (nothing when that user could not run).
    std::optional<std::string> RunOnce(bool asOrdinaryUser = false) {
        const auto run = [this] {
            frame_ = std::make_unique<CMainFrame>(platform_.Platform(), ProfilePath());
            frame_->OnCreate();
            settings().SearchString = "changed";
            frame_->OnDestroy();
        };
        testing::internal::CaptureStderr();
        const bool ran = asOrdinaryUser ? RunAsOrdinaryUser(profileFolder_.Path(), run) : (run(), true);
        std::string said = testing::internal::GetCapturedStderr();
        if (!ran) return std::nullopt;
        return said;
    }

    std::string OtherFile(std::string_view name) const { return profileFolder_.File(name); }
};

mode_t KindAt(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// The program is started on a special file as its profile: it must neither hang on it nor
// put a regular file in its place, and it says so. A FIFO is tried with a writer at its other
// end as well, where even a blocking open goes through.
TEST_F(ProfileSafetyTest, ASpecialFileIsNeverReplaced) {
    const std::string fifo = OtherFile("other.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int writer = ::open(fifo.c_str(), O_RDWR);  // never blocks, and stays at the other end
    ASSERT_GE(writer, 0);
    struct Case {
        const char* about;
        std::function<bool(const char*)> make;
        mode_t kind;
    } cases[] = {
        {"a FIFO with a writer", [&](const char* path) { return ::link(fifo.c_str(), path) == 0; }, S_IFIFO},
        {"a link to a FIFO with a writer", [&](const char* path) { return ::symlink(fifo.c_str(), path) == 0; },
         S_IFLNK},
        {"a device", [](const char* path) { return ::mknod(path, S_IFCHR | 0666, makedev(1, 3)) == 0; }, S_IFCHR},
        {"a FIFO with nobody at the other end", [](const char* path) { return ::mkfifo(path, 0600) == 0; }, S_IFIFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        ::unlink(ProfilePath().c_str());
        if (!c.make(ProfilePath().c_str())) {
            EXPECT_EQ(c.kind, S_IFCHR) << "only making a device may be beyond this user";
            continue;
        }
        const std::string said = RunOnce().value();
        EXPECT_EQ(KindAt(ProfilePath()), c.kind);
        EXPECT_NE(said.find("zanod: the profile " + ProfilePath() + " is left as it was"), std::string::npos) << said;
        EXPECT_NE(said.find("it is not a regular file"), std::string::npos) << said;
    }
    EXPECT_EQ(KindAt(fifo), S_IFIFO);
    ::close(writer);
}

constexpr std::string_view kKept = "; kept by hand\r\n[Zanod]\r\nSearchString=old\r\n[Other]\r\nA=1\r\n";

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 07777;
}

// The user's own protection of the profile holds: one it may not read is never written (it
// would be written with nothing but this program's settings), one it may not write is not
// replaced. Both stay as they were, and stderr says why.
TEST_F(ProfileSafetyTest, AProfileThisUserMayNotReadOrWriteStaysAsItWas) {
    const struct {
        mode_t mode;
        const char* why;
    } cases[] = {
        {0000, "it could not be read at start (it cannot be read: Permission denied)"},
        {0200, "it could not be read at start (it cannot be read: Permission denied)"},
        {0444, "it cannot be opened for reading and writing: Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << std::oct << c.mode);
        WriteBytes(ProfilePath(), kKept);
        ASSERT_EQ(::chmod(ProfilePath().c_str(), c.mode), 0);
        const std::optional<std::string> said = RunOnce(true);
        ASSERT_TRUE(said) << "the program did not run as an ordinary user";
        EXPECT_NE(said->find("zanod: the profile " + ProfilePath() + " is left as it was: " + c.why),
                  std::string::npos) << *said;
        EXPECT_EQ(ModeOf(ProfilePath()), c.mode);
        ASSERT_EQ(::chmod(ProfilePath().c_str(), 0600), 0);
        EXPECT_EQ(ReadBytes(ProfilePath()), kKept);
        EXPECT_EQ(profileFolder_.Names(), std::set<std::string>{"zanod.ini"});
    }
}

// Two programs end one after the other, each having changed a different setting: the second
// keeps what the first saved, where it changed nothing itself.
TEST_F(ProfileSafetyTest, TwoProgramsKeepEachOthersChanges) {
    Create(kKept);
    CMainFrame second(platform_.Platform(), ProfilePath());
    second.OnCreate();
    settings().SearchString = "first";
    second.Settings().FilePattern = "second.db";
    frame().OnDestroy();
    second.OnDestroy();
    const std::string saved = ReadBytes(ProfilePath()).value_or("");
    EXPECT_NE(saved.find("\r\nSearchString=first\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\r\nFilePattern=second.db\r\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("; kept by hand\r\n"), 0u) << saved;
}

}  // namespace

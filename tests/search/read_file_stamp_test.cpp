// When a file read before may be taken as unchanged, so that reading it again is saved.
#include "search/read_file_stamp.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "test_support.h"

namespace {

using Clock = std::chrono::system_clock;

// Reads path to its end and remembers it as read at readStart.
void ReadAndRemember(ReadFileStamp& read, const std::string& path, Clock::time_point readStart) {
    TextModeReader reader(2);
    ASSERT_TRUE(reader.Open(path));
    while (!reader.NextChunk().empty()) {
    }
    read.Remember(path, reader, readStart);
}

bool HoldsNow(const ReadFileStamp& read, const std::string& path) {
    const std::optional<FileStamp> now = StampOfFile(path);
    return now && read.Holds(path, *now);
}

}  // namespace

TEST(ReadFileStamp, HoldsWhileTheFileShowsTheStampItWasReadWith) {
    TempFolder folder;
    const std::string path = folder.File("v.txt");
    const std::string other = folder.File("w.txt");
    // Each change leaves the file's size as it was.
    const struct {
        const char* about;
        std::function<void()> change;
    } changes[] = {
        {"written over in place",
         [&] {
             std::fstream(path, std::ios::binary | std::ios::in | std::ios::out) << "b";
             // A time of change as coarse as the file system's still moves on.
             std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
         }},
        {"replaced", [&] { std::filesystem::rename(folder.Write("w.txt", "b/c"), path); }},
#ifndef _WIN32  // Windows has no permission bits to take away
        {"made unreadable", [&] { ::chmod(path.c_str(), 0); }},
#endif
        {"given a second name", [&] { std::filesystem::create_hard_link(path, other); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.about);
        std::filesystem::remove(other);
        std::filesystem::remove(path);
        folder.Write("v.txt", "a/b");
        ReadFileStamp read;
        // As if the read had begun long after the file was written.
        ReadAndRemember(read, path, Clock::now() + std::chrono::hours(1));
        EXPECT_TRUE(HoldsNow(read, path));
        EXPECT_FALSE(HoldsNow(read, other));
        c.change();
        EXPECT_FALSE(HoldsNow(read, path));
    }
}

TEST(ReadFileStamp, DoesNotVouchForAFileThatChangedJustBeforeItWasRead) {
    TempFolder folder;
    const std::string path = folder.Write("v.txt", "a/b");
    ReadFileStamp read;
    // Written within the same tick of the file system's clock, another text of the same size
    // may show the same stamp.
    ReadAndRemember(read, path, Clock::now());
    EXPECT_FALSE(HoldsNow(read, path));
}

TEST(ReadFileStamp, DoesNotVouchForAFileThatChangedWhileItWasRead) {
    TempFolder folder;
    const std::string path = folder.Write("v.txt", "a/b");
    TextModeReader reader(2);
    ASSERT_TRUE(reader.Open(path));
    std::ofstream(path, std::ios::binary | std::ios::app) << "\nc/d";
    while (!reader.NextChunk().empty()) {
    }
    ReadFileStamp read;
    read.Remember(path, reader, Clock::now() + std::chrono::hours(1));
    EXPECT_FALSE(HoldsNow(read, path));
}

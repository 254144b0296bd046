#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/text_file.h"

// What a file was when it was last read, told by its stamp: while the file shows the same
// stamp, reading it again would give the same bytes, and the read can be saved. A file whose
// status changed shortly before it was read is not vouched for, as a change within the same
// tick of the file system's clock would leave its stamp as it was.
class ReadFileStamp {
public:
    static constexpr std::chrono::seconds kSettledAfter{2};

    // Whether path, whose stamp is now, is the file as it was when it was remembered.
    bool Holds(const std::string& path, const FileStamp& now) const { return path_ == path && stamp_ == now; }
    // After path was read to its end with reader, the read having begun at readStart: the file
    // is remembered when it stayed as opened and had settled before the read began.
    void Remember(const std::string& path, const TextModeReader& reader,
                  std::chrono::system_clock::time_point readStart);
    void Forget() { path_.reset(); }

private:
    std::optional<std::string> path_;
    FileStamp stamp_;
};

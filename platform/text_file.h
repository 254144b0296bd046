#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What tells a file and its state apart: the file itself (device and number), its links, its
// size, the time its text changed and the time its status (text, links, permissions) changed,
// in nanoseconds since 1970 (UTC).
struct FileStamp {
    std::uint64_t device = 0, inode = 0, links = 0, size = 0;
    std::int64_t textChanged = 0, statusChanged = 0;
    bool operator==(const FileStamp&) const = default;
    // The same file with the same text, as far as a stamp tells: only a change of its status
    // (its permissions, say) may lie between. A file removed or renamed over has lost a link.
    bool SameTextAs(const FileStamp& other) const {
        return device == other.device && inode == other.inode && links == other.links &&
               size == other.size && textChanged == other.textChanged;
    }
};

// The stamp of the file path names now (CP932; a link is followed); nothing when there is none
// to be seen.
std::optional<FileStamp> StampOfFile(const std::string& path);

// Reads a file the way a Windows text-mode stream does: the text ends at the first byte 0x1A,
// and a carriage return that stands right before a line feed is not seen (a lone CR stays).
// The reader owns one fixed buffer, allocated when it is made, and hands the text out in chunks.
// A file costs the system an open, a look at it, its reads and a close, and one more look by
// ReadAsOpened.
class TextModeReader {
public:
    static constexpr std::size_t kDefaultBufferSize = 1 << 16;

    explicit TextModeReader(std::size_t bufferSize = kDefaultBufferSize);
    ~TextModeReader();
    TextModeReader(const TextModeReader&) = delete;
    TextModeReader& operator=(const TextModeReader&) = delete;

    // path is CP932, as the engines hold it. False when the file cannot be opened for reading.
    bool Open(const std::string& path);
    // The next piece of the text; an empty span once the text has ended.
    std::span<const unsigned char> NextChunk();
    // Once the text has been read: false when what was read may not be the file as it was
    // opened, because a read failed, or the file's size or time of change is not what it was,
    // or it lost a link (it was removed, or another file was renamed over it).
    bool ReadAsOpened() const;
    // The file as it was opened.
    const FileStamp& OpenedStamp() const { return opened_; }
    void Close();

private:
    std::size_t ReadMore(unsigned char* into, std::size_t size);

    int fd_ = -1;
    FileStamp opened_;
    std::uint64_t bytesRead_ = 0;  // of the file, from its start
    std::vector<unsigned char> buffer_;
    bool heldCarriageReturn_ = false;  // a CR that ended the previous read, not yet placed
    bool ended_ = false;
    bool failed_ = false;  // a read failed
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

// Reads a file the way a Windows text-mode stream does: the text ends at the first byte 0x1A,
// and a carriage return that stands right before a line feed is not seen (a lone CR stays).
// The reader owns one fixed buffer, allocated when it is made, and hands the text out in chunks.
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
    // or its path names another file now or none.
    bool ReadAsOpened() const;
    // The size of the file as it was opened, in bytes (the text may end before it).
    std::uint64_t FileSize() const { return opened_.size; }
    void Close();

private:
    // What tells a file and its state apart: device, file number, size and time of change.
    struct FileState {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t changedSeconds = 0, changedNanoseconds = 0;
        bool operator==(const FileState&) const = default;
    };

    std::FILE* file_ = nullptr;
    std::string nativePath_;
    FileState opened_;
    std::vector<unsigned char> buffer_;
    bool heldCarriageReturn_ = false;  // a CR that ended the previous read, not yet placed
    bool ended_ = false;
};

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
// It tells where each chunk stands in the file, so that a place in the text can be named by its
// byte offset in the file as it is on disk, left-out CRs counted.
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
    // The next piece of the file's bytes as they are, up to the text's end (the first 0x1A):
    // the caller leaves out a CR before an LF itself. A piece ends in a CR only when no LF
    // follows that CR, so whether a CR stands before an LF is told by its piece alone. A file
    // is read either way, not both.
    std::span<const unsigned char> NextRawChunk();

    // The file offset of the first byte of the last piece handed out.
    std::uint64_t ChunkOffset() const { return chunkOffset_; }
    // For the last piece of NextChunk: the places in it, in increasing order, of the bytes (line
    // feeds) right before which a CR of the file was left out. So the byte at place i of the
    // piece stands at ChunkOffset() + i + the number of such places up to i.
    std::span<const std::uint32_t> DroppedCarriageReturns() const { return dropped_; }
    // The file offset right after the text handed out so far.
    std::uint64_t TextEndOffset() const { return textEnd_; }
    // Once the text has been read: false when what was read may not be the file as it was
    // opened, because a read failed, or the file's size or time of change is not what it was,
    // or its path names another file now or none.
    bool ReadAsOpened() const;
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
    std::span<const unsigned char> ReadPiece(bool keepCarriageReturns);

    std::vector<unsigned char> buffer_;
    std::vector<std::uint32_t> dropped_;  // grows to what the pieces of a file need, and stays
    std::uint64_t fileRead_ = 0;          // bytes taken from the file so far
    std::uint64_t chunkOffset_ = 0;
    std::uint64_t textEnd_ = 0;
    bool heldCarriageReturn_ = false;  // a CR that ended the previous read, not yet placed
    bool ended_ = false;
};

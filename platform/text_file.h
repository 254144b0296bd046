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

// The bytes of the file path names (CP932) from offset on, size of them or fewer where the file
// ends first, as they are on disk; nothing when it cannot be opened for reading or read.
std::optional<std::string> ReadFilePiece(const std::string& path, std::uint64_t offset, std::size_t size);

// Removes every CR in [begin, end) that stands right before an LF, moving the runs between
// them down in place, and appends the new place of each such LF to dropped (counted from
// begin). Returns the new end.
unsigned char* DropCarriageReturnsBeforeLineFeeds(unsigned char* begin, unsigned char* end,
                                                  std::vector<std::uint32_t>& dropped);

// Reads a file the way a Windows text-mode stream does: the text ends at the first byte 0x1A,
// and a carriage return that stands right before a line feed is not seen (a lone CR stays).
// The reader owns one fixed buffer, allocated when it is made, and hands the text out in chunks.
// A file costs the system an open, a look at it, its reads and a close, and one more look by
// ReadAsOpened.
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
    // Right after Open: only the bytes from begin up to end (or the file's end, if it comes
    // first) are read, as if the file held no others; offsets stay the file's: one piece of a
    // file searched in pieces, whose first byte is no LF after a CR. False when the file cannot
    // be read from begin.
    bool ReadOnlyBetween(std::uint64_t begin, std::uint64_t end);
    // The next piece of the text; an empty span once the text has ended.
    std::span<const unsigned char> NextChunk();
    // The next piece of the file's bytes as they are, up to the text's end (the first 0x1A):
    // the caller leaves out a CR before an LF itself. A piece ends in a CR only when no LF
    // follows that CR, so whether a CR stands before an LF is told by its piece alone. A file
    // is read either way, not both.
    // keep: the last keep bytes of the previous piece (at most MaxKeep()) begin this piece,
    // followed by the bytes read next, so that text running across a read stays in one piece.
    // A piece no longer than what was kept means that the text has ended.
    std::span<const unsigned char> NextRawChunk(std::size_t keep = 0);
    // Reads the next bytes of the file into [into, into + size), as they are: no end mark, no
    // CR left out, for a decoder that keeps the rules of a text in its own text. Returns how
    // many; 0 at the file's end. A file is read this way or one of the two others.
    std::size_t ReadBytes(unsigned char* into, std::size_t size);
    // The most that NextRawChunk may keep: about half the buffer, so that each read still fills
    // the other half.
    std::size_t MaxKeep() const { return (buffer_.size() - 2) / 2; }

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
    // or it lost a link (it was removed, or another file was renamed over it).
    bool ReadAsOpened() const;
    // The file as it was opened.
    const FileStamp& OpenedStamp() const { return opened_; }
    void Close();

private:
    // ReadMore, no further than the end of the bytes to read.
    std::size_t ReadWithin(unsigned char* into, std::size_t size);
    std::size_t ReadMore(unsigned char* into, std::size_t size);
    bool SeekTo(std::uint64_t offset);  // the system's own seek of fd_
    void CloseDescriptor();  // the system's own close of fd_
    std::span<const unsigned char> ReadPiece(bool keepCarriageReturns);
    std::span<const unsigned char> ReadAfterKept(std::size_t keep);

    int fd_ = -1;
    FileStamp opened_;
    std::uint64_t bytesRead_ = 0;  // of the file, from its start
    std::uint64_t readEnd_ = kFileEnd;  // no byte at or after it is read
    static constexpr std::uint64_t kFileEnd = ~std::uint64_t{0};
    std::vector<unsigned char> buffer_;
    std::vector<std::uint32_t> dropped_;  // grows to what the pieces of a file need, and stays
    std::uint64_t chunkOffset_ = 0;
    std::uint64_t textEnd_ = 0;
    const unsigned char* pieceEnd_ = nullptr;  // of the last piece handed out
    bool heldCarriageReturn_ = false;  // a CR that ended the previous read, not yet placed
    bool ended_ = false;
    bool failed_ = false;  // a read failed
};

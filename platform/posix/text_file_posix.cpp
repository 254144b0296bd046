#include "platform/text_file.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/native_path.h"
#include "regular_file_posix.h"

namespace {

constexpr unsigned char kCarriageReturn = 0x0D;
constexpr unsigned char kLineFeed = 0x0A;
constexpr unsigned char kEndOfText = 0x1A;  // Ctrl+Z

// Removes every CR in [begin, end) that stands right before an LF, moving the runs between
// them down in place, and notes the new place of each such LF. Returns the new end.
unsigned char* DropCarriageReturnsBeforeLineFeeds(unsigned char* begin, unsigned char* end,
                                                  std::vector<std::uint32_t>& dropped) {
    unsigned char* out = begin;  // where the next kept run goes
    unsigned char* run = begin;  // the start of the run not yet moved
    unsigned char* search = begin;
    while (auto* cr = static_cast<unsigned char*>(
               std::memchr(search, kCarriageReturn, static_cast<std::size_t>(end - search)))) {
        search = cr + 1;
        if (search == end || *search != kLineFeed) {
            continue;
        }
        if (out != run) {
            std::memmove(out, run, static_cast<std::size_t>(cr - run));
        }
        out += cr - run;
        dropped.push_back(static_cast<std::uint32_t>(out - begin));
        run = search;  // the LF opens the next run
        ++search;
    }
    if (out != run) {  // a text without CRLF is left where it was read
        std::memmove(out, run, static_cast<std::size_t>(end - run));
    }
    return out + (end - run);
}

FileStamp StampOf(const struct stat& status) {
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.inode = static_cast<std::uint64_t>(status.st_ino);
    stamp.links = static_cast<std::uint64_t>(status.st_nlink);
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.textChanged = status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec;
    stamp.statusChanged = status.st_ctim.tv_sec * kNanoseconds + status.st_ctim.tv_nsec;
    return stamp;
}

}  // namespace

std::optional<FileStamp> StampOfFile(const std::string& path) {
    const std::string native = NativePath(path);
    struct stat status;
    if (native.find('\0') != std::string::npos || ::stat(native.c_str(), &status) != 0) return std::nullopt;
    return StampOf(status);
}

// One byte more than asked for: buffer_[0] takes a CR held back from the previous read, so
// that a full read still fits behind it. A reader needs room for at least one byte a read.
TextModeReader::TextModeReader(std::size_t bufferSize)
    : buffer_(std::max<std::size_t>(bufferSize, 1) + 1) {}

TextModeReader::~TextModeReader() {
    Close();
}

bool TextModeReader::Open(const std::string& path) {
    Close();
    const std::string native = NativePath(path);
    if (native.find('\0') != std::string::npos) {
        return false;  // the system would be given only the part before the NUL
    }
    // Only a regular file is text (a folder, a FIFO or a device is none).
    const RegularFile opened = OpenRegularFile(native, Blocking::WhenNeeded);
    if (opened.fd < 0) {
        return false;
    }
    fd_ = opened.fd;
    opened_ = StampOf(opened.status);
    return true;
}

// The path is not looked at again: a file removed, or renamed over, has lost a link.
bool TextModeReader::ReadAsOpened() const {
    struct stat now;
    return fd_ >= 0 && !failed_ && ::fstat(fd_, &now) == 0 && StampOf(now).SameTextAs(opened_);
}

// A read that comes short just at the size the file had when it was opened has met its end:
// the read that would say so is saved. A file whose size tells nothing (a file of /proc) is
// read until a read gives nothing.
std::size_t TextModeReader::ReadMore(unsigned char* into, std::size_t size) {
    const ssize_t got = ReadRegularFile(fd_, into, size);
    if (got <= 0) {
        failed_ = got < 0;
        ended_ = true;
        return 0;
    }
    bytesRead_ += static_cast<std::uint64_t>(got);
    if (static_cast<std::size_t>(got) < size && bytesRead_ == opened_.size) ended_ = true;
    return static_cast<std::size_t>(got);
}

std::span<const unsigned char> TextModeReader::NextChunk() {
    return ReadPiece(false);
}

std::span<const unsigned char> TextModeReader::NextRawChunk() {
    return ReadPiece(true);
}

std::span<const unsigned char> TextModeReader::ReadPiece(bool keepCarriageReturns) {
    dropped_.clear();
    while (fd_ >= 0 && !ended_) {
        unsigned char* const data = buffer_.data() + 1;
        const std::uint64_t dataOffset = bytesRead_;
        std::size_t size = ReadMore(data, buffer_.size() - 1);
        if (const void* eot = std::memchr(data, kEndOfText, size)) {
            size = static_cast<std::size_t>(static_cast<const unsigned char*>(eot) - data);
            ended_ = true;
        }

        unsigned char* begin = data;
        chunkOffset_ = dataOffset;
        if (heldCarriageReturn_) {
            heldCarriageReturn_ = false;
            // The CR stood right before this read. Before an LF it is left out, unless the
            // caller leaves it out itself.
            chunkOffset_ = dataOffset - 1;
            if (keepCarriageReturns || size == 0 || data[0] != kLineFeed) {
                begin = buffer_.data();
                *begin = kCarriageReturn;
            } else {
                dropped_.push_back(0);
            }
        }
        unsigned char* end =
            keepCarriageReturns ? data + size : DropCarriageReturnsBeforeLineFeeds(begin, data + size, dropped_);
        // A CR that ends the read may have its LF in the next one; at the end of the text it
        // is a lone CR and stays.
        if (!ended_ && end != begin && end[-1] == kCarriageReturn) {
            heldCarriageReturn_ = true;
            --end;
        }
        textEnd_ = dataOffset + size - (heldCarriageReturn_ ? 1 : 0);
        if (end != begin) {
            return {begin, end};
        }
        dropped_.clear();
    }
    return {};
}

void TextModeReader::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    bytesRead_ = 0;
    dropped_.clear();
    chunkOffset_ = textEnd_ = 0;
    heldCarriageReturn_ = false;
    ended_ = false;
    failed_ = false;
}

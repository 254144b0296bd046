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

template <typename State>
State StateOf(const struct stat& status) {
    State state;
    state.device = static_cast<std::uint64_t>(status.st_dev);
    state.inode = static_cast<std::uint64_t>(status.st_ino);
    state.size = static_cast<std::uint64_t>(status.st_size);
    state.changedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    state.changedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return state;
}

}  // namespace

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
    const RegularFile opened = OpenRegularFile(native);
    if (opened.fd < 0) {
        return false;
    }
    if ((file_ = ::fdopen(opened.fd, "rb")) == nullptr) {
        ::close(opened.fd);
        return false;
    }
    nativePath_ = native;
    opened_ = StateOf<FileState>(opened.status);
    return true;
}

bool TextModeReader::ReadAsOpened() const {
    if (file_ == nullptr || std::ferror(file_)) return false;
    struct stat now, named;
    return ::fstat(fileno(file_), &now) == 0 && StateOf<FileState>(now) == opened_ &&
           ::stat(nativePath_.c_str(), &named) == 0 && StateOf<FileState>(named) == opened_;
}

std::span<const unsigned char> TextModeReader::NextChunk() {
    return ReadPiece(false);
}

std::span<const unsigned char> TextModeReader::NextRawChunk() {
    return ReadPiece(true);
}

std::span<const unsigned char> TextModeReader::ReadPiece(bool keepCarriageReturns) {
    dropped_.clear();
    while (file_ != nullptr && !ended_) {
        unsigned char* const data = buffer_.data() + 1;
        std::size_t size = std::fread(data, 1, buffer_.size() - 1, file_);
        const std::uint64_t dataOffset = fileRead_;
        fileRead_ += size;
        if (size == 0) {
            ended_ = true;  // the end of the file, or a read error: either way no more text
        }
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
        unsigned char* end = keepCarriageReturns ? data + size : DropCarriageReturnsBeforeLineFeeds(begin, data + size, dropped_);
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
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    dropped_.clear();
    fileRead_ = chunkOffset_ = textEnd_ = 0;
    heldCarriageReturn_ = false;
    ended_ = false;
}

// The reading of a text file in the manner of a Windows text-mode stream, the same on every
// platform; opening, reading, checking and closing the file are each platform's own
// (platform/<os>/).
#include "platform/text_file.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr unsigned char kCarriageReturn = 0x0D;
constexpr unsigned char kLineFeed = 0x0A;
constexpr unsigned char kEndOfText = 0x1A;  // Ctrl+Z

}  // namespace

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

// One byte more than asked for: buffer_[0] takes a CR held back from the previous read, so
// that a full read still fits behind it. A reader needs room for at least one byte a read.
TextModeReader::TextModeReader(std::size_t bufferSize)
    : buffer_(std::max<std::size_t>(bufferSize, 1) + 1) {}

TextModeReader::~TextModeReader() {
    Close();
}

std::span<const unsigned char> TextModeReader::NextChunk() {
    return ReadPiece(false);
}

std::span<const unsigned char> TextModeReader::NextRawChunk(std::size_t keep) {
    if (keep == 0) return ReadPiece(true);
    if (keep > MaxKeep() || pieceEnd_ == nullptr || keep > textEnd_ - chunkOffset_) {
        throw std::logic_error("TextModeReader: more bytes kept than the last piece or the buffer holds");
    }
    return ReadAfterKept(keep);
}

std::size_t TextModeReader::ReadBytes(unsigned char* into, std::size_t size) {
    if (fd_ < 0 || ended_ || size == 0) return 0;
    return ReadWithin(into, size);
}

bool TextModeReader::ReadOnlyBetween(std::uint64_t begin, std::uint64_t end) {
    if (fd_ < 0 || !SeekTo(begin)) return false;
    bytesRead_ = chunkOffset_ = textEnd_ = begin;
    readEnd_ = end;
    return true;
}

std::size_t TextModeReader::ReadWithin(unsigned char* into, std::size_t size) {
    if (bytesRead_ >= readEnd_) {
        ended_ = true;
        return 0;
    }
    const std::size_t got = ReadMore(into, static_cast<std::size_t>(std::min<std::uint64_t>(size, readEnd_ - bytesRead_)));
    if (bytesRead_ == readEnd_) ended_ = true;
    return got;
}

// The kept bytes move to the front, a CR held back from the last read follows them, and what
// is read now follows that. A CR that ends the read is held back again, unless it is all that
// is new: then it stays and more is read behind it (MaxKeep leaves room for two bytes).
std::span<const unsigned char> TextModeReader::ReadAfterKept(std::size_t keep) {
    dropped_.clear();
    unsigned char* const begin = buffer_.data();
    unsigned char* const limit = begin + buffer_.size();
    const std::uint64_t keptOffset = textEnd_ - keep;
    std::memmove(begin, pieceEnd_ - keep, keep);
    unsigned char* end = begin + keep;
    if (heldCarriageReturn_) {
        heldCarriageReturn_ = false;
        *end++ = kCarriageReturn;
    }
    while (fd_ >= 0 && !ended_ && end < limit) {
        std::size_t size = ReadWithin(end, static_cast<std::size_t>(limit - end));
        if (const void* eot = std::memchr(end, kEndOfText, size)) {
            size = static_cast<std::size_t>(static_cast<const unsigned char*>(eot) - end);
            ended_ = true;
        }
        end += size;
        if (ended_ || end[-1] != kCarriageReturn) break;
        if (end - 1 > begin + keep) {
            heldCarriageReturn_ = true;
            --end;
            break;
        }
    }
    chunkOffset_ = keptOffset;
    textEnd_ = keptOffset + static_cast<std::uint64_t>(end - begin);
    pieceEnd_ = end;
    return {begin, end};
}

std::span<const unsigned char> TextModeReader::ReadPiece(bool keepCarriageReturns) {
    dropped_.clear();
    while (fd_ >= 0 && !ended_) {
        unsigned char* const data = buffer_.data() + 1;
        const std::uint64_t dataOffset = bytesRead_;
        std::size_t size = ReadWithin(data, buffer_.size() - 1);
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
            pieceEnd_ = end;
            return {begin, end};
        }
        dropped_.clear();
    }
    return {};
}

void TextModeReader::Close() {
    if (fd_ >= 0) {
        CloseDescriptor();
        fd_ = -1;
    }
    bytesRead_ = 0;
    readEnd_ = kFileEnd;
    dropped_.clear();
    chunkOffset_ = textEnd_ = 0;
    pieceEnd_ = nullptr;
    heldCarriageReturn_ = false;
    ended_ = false;
    failed_ = false;
}

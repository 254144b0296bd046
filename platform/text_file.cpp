// The reading of a text file in the manner of a Windows text-mode stream, the same on every
// platform; opening, reading, checking and closing the file are each platform's own
// (platform/<os>/).
#include "platform/text_file.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned char kCarriageReturn = 0x0D;
constexpr unsigned char kLineFeed = 0x0A;
constexpr unsigned char kEndOfText = 0x1A;  // Ctrl+Z

// Removes every CR in [begin, end) that stands right before an LF, moving the runs between
// them down in place. Returns the new end.
unsigned char* DropCarriageReturnsBeforeLineFeeds(unsigned char* begin, unsigned char* end) {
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
        run = search;  // the LF opens the next run
        ++search;
    }
    if (out != run) {  // a text without CRLF is left where it was read
        std::memmove(out, run, static_cast<std::size_t>(end - run));
    }
    return out + (end - run);
}

}  // namespace

// One byte more than asked for: buffer_[0] takes a CR held back from the previous read, so
// that a full read still fits behind it. A reader needs room for at least one byte a read.
TextModeReader::TextModeReader(std::size_t bufferSize)
    : buffer_(std::max<std::size_t>(bufferSize, 1) + 1) {}

TextModeReader::~TextModeReader() {
    Close();
}

std::span<const unsigned char> TextModeReader::NextChunk() {
    while (fd_ >= 0 && !ended_) {
        unsigned char* const data = buffer_.data() + 1;
        std::size_t size = ReadMore(data, buffer_.size() - 1);
        if (const void* eot = std::memchr(data, kEndOfText, size)) {
            size = static_cast<std::size_t>(static_cast<const unsigned char*>(eot) - data);
            ended_ = true;
        }

        unsigned char* begin = data;
        if (heldCarriageReturn_) {
            heldCarriageReturn_ = false;
            if (size == 0 || data[0] != kLineFeed) {
                begin = buffer_.data();
                *begin = kCarriageReturn;
            }
        }
        unsigned char* end = DropCarriageReturnsBeforeLineFeeds(begin, data + size);
        // A CR that ends the read may have its LF in the next one; at the end of the text it
        // is a lone CR and stays.
        if (!ended_ && end != begin && end[-1] == kCarriageReturn) {
            heldCarriageReturn_ = true;
            --end;
        }
        if (end != begin) {
            return {begin, end};
        }
    }
    return {};
}

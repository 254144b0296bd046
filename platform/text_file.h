#pragma once

#include <cstddef>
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
    void Close();

private:
    std::FILE* file_ = nullptr;
    std::vector<unsigned char> buffer_;
    bool heldCarriageReturn_ = false;  // a CR that ended the previous read, not yet placed
    bool ended_ = false;
};

#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "search/text_decoder.h"

// A toy encoding of CP932 text in which a place of the text and its file offset part ways, for
// the tests of the decoder seam: every byte below 0x80 is written twice, but for CR, LF and
// 0x1A, which stand once, so that the text-mode reading of the file's bytes keeps their meaning.
// A second byte below 0x80 is doubled too: a code takes two, three or four bytes of the file.
inline bool DoubledInFile(unsigned char byte) {
    return byte < 0x80 && byte != '\r' && byte != '\n' && byte != 0x1A;
}

inline std::string DoubledAscii(std::string_view cp932) {
    std::string file;
    for (const char byte : cp932) {
        file += byte;
        if (DoubledInFile(static_cast<unsigned char>(byte))) file += byte;
    }
    return file;
}

// Where each byte of the CP932 bytes stands in their DoubledAscii form; one more, for the end.
inline std::vector<std::uint64_t> DoubledAsciiOffsets(std::string_view cp932) {
    std::vector<std::uint64_t> offsets{0};
    for (const char byte : cp932) {
        offsets.push_back(offsets.back() + (DoubledInFile(static_cast<unsigned char>(byte)) ? 2 : 1));
    }
    return offsets;
}

// Decodes the DoubledAscii form into its CP932 text, as a decoder of another encoding would:
// the reader's raw pieces into a buffer of its own, a CR before an LF left out there for
// NextChunk, with a map of the places where the text and the file part ways.
class DoubledAsciiDecoder final : public TextDecoder {
public:
    DoubledAsciiDecoder() : TextDecoder(false) {}

    static std::unique_ptr<TextDecoder> Make(const std::string& /*path*/, InputEncoding /*setting*/) {
        return std::make_unique<DoubledAsciiDecoder>();
    }

    bool Open(TextModeReader& reader, const std::string& path) override {
        reader_ = &reader;
        text_.clear();
        dropped_.clear();
        chunkOffset_ = textEnd_ = 0;
        halfPending_ = false;
        ended_ = false;
        jumps_.assign(1, Jump{0, 0});
        return reader.Open(path);
    }
    // A raw piece ends in a CR only when no LF follows it, and so does a decoded one.
    std::span<const unsigned char> NextChunk() override {
        const std::span<const unsigned char> raw = NextRawChunk(0);
        dropped_.clear();
        if (raw.empty()) return raw;
        unsigned char* const end = DropCarriageReturnsBeforeLineFeeds(text_.data(), text_.data() + raw.size(), dropped_);
        return {text_.data(), end};
    }
    std::span<const unsigned char> NextRawChunk(std::size_t keep) override {
        text_.erase(text_.begin(), text_.end() - static_cast<std::ptrdiff_t>(keep));
        chunkOffset_ = textEnd_ - keep;
        while (text_.size() == keep && !ended_) Decode(reader_->NextRawChunk());
        return {text_.data(), text_.size()};
    }
    std::size_t MaxKeep() const override { return reader_->MaxKeep(); }
    std::uint64_t ChunkOffset() const override { return chunkOffset_; }
    std::span<const std::uint32_t> DroppedCarriageReturns() const override { return dropped_; }
    std::uint64_t TextEndOffset() const override { return textEnd_; }

private:
    // From place on, each byte of the text takes one byte of the file, from fileOffset on.
    struct Jump {
        std::uint64_t place, fileOffset;
    };

    std::uint64_t MappedFileOffset(std::uint64_t place) const override {
        const Jump& jump = *(std::upper_bound(jumps_.begin(), jumps_.end(), place,
                                              [](std::uint64_t at, const Jump& next) { return at < next.place; }) -
                             1);
        return jump.fileOffset + (place - jump.place);
    }

    void Decode(std::span<const unsigned char> raw) {
        if (raw.empty()) ended_ = true;
        for (const unsigned char byte : raw) {
            if (!halfPending_ && DoubledInFile(byte)) {
                halfPending_ = true;
                continue;
            }
            text_.push_back(byte);
            ++textEnd_;
            if (halfPending_) jumps_.push_back({textEnd_, MappedFileOffset(textEnd_ - 1) + 2});
            halfPending_ = false;
        }
    }

    TextModeReader* reader_ = nullptr;
    std::vector<unsigned char> text_;
    std::vector<std::uint32_t> dropped_;
    std::uint64_t chunkOffset_ = 0;
    std::uint64_t textEnd_ = 0;
    bool halfPending_ = false;  // the first of a doubled byte's two is read, not the second
    bool ended_ = false;
    std::vector<Jump> jumps_;
};

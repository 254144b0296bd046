#pragma once

#include "search/text_decoder.h"

// The text of a CP932 file is its bytes: the reader's own chunks are handed out as they are and
// every place is the file offset.
class Cp932Decoder final : public TextDecoder {
public:
    Cp932Decoder() : TextDecoder(true) {}

    bool Open(TextModeReader& reader, const std::string& path) override {
        reader_ = &reader;
        return reader.Open(path);
    }
    std::span<const unsigned char> NextChunk() override { return reader_->NextChunk(); }
    std::span<const unsigned char> NextRawChunk(std::size_t keep) override { return reader_->NextRawChunk(keep); }
    std::size_t MaxKeep() const override { return reader_->MaxKeep(); }
    std::uint64_t ChunkOffset() const override { return reader_->ChunkOffset(); }
    std::span<const std::uint32_t> DroppedCarriageReturns() const override { return reader_->DroppedCarriageReturns(); }
    std::uint64_t TextEndOffset() const override { return reader_->TextEndOffset(); }

private:
    TextModeReader* reader_ = nullptr;
};

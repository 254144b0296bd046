#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "search/text_decoder.h"

// Where the bytes of a piece of text from TextDecoder::NextChunk stand in the decoder's text:
// the reading left out a CR right before some of its line feeds, and the text still holds them.
class ChunkPlaces {
public:
    void Set(const TextDecoder& decoder, const unsigned char* begin) {
        begin_ = begin;
        offset_ = decoder.ChunkOffset();
        dropped_ = decoder.DroppedCarriageReturns();
    }

    // Follows the places of the piece's bytes from one of them on. Only a line feed can have a
    // CR left out right before it, so the cursor is told of every line feed it passes, in order.
    class Cursor {
    public:
        // The place of the byte at, which lies after every line feed passed so far and
        // before the next line feed, or is that line feed not yet passed (then the offset is
        // the one right after the byte before it, a CR left out right before it not counted).
        std::uint64_t OffsetOf(const unsigned char* at) const { return base_ + static_cast<std::uint64_t>(at - begin_); }
        // The line feed at: true when a CR was left out right before it.
        bool PassLineFeed(const unsigned char* at) {
            if (next_ == end_ || *next_ != static_cast<std::uint32_t>(at - begin_)) return false;
            ++next_;
            ++base_;
            return true;
        }

    private:
        friend class ChunkPlaces;
        const unsigned char* begin_;
        std::uint64_t base_;
        const std::uint32_t* next_;
        const std::uint32_t* end_;
    };

    Cursor CursorAt(const unsigned char* from) const {
        const auto index = static_cast<std::uint32_t>(from - begin_);
        const std::uint32_t* const next = std::lower_bound(dropped_.data(), dropped_.data() + dropped_.size(), index);
        Cursor cursor;
        cursor.begin_ = begin_;
        cursor.base_ = offset_ + static_cast<std::uint64_t>(next - dropped_.data());
        cursor.next_ = next;
        cursor.end_ = dropped_.data() + dropped_.size();
        return cursor;
    }

private:
    const unsigned char* begin_ = nullptr;
    std::uint64_t offset_ = 0;
    std::span<const std::uint32_t> dropped_;
};

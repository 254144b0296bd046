#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/text_file.h"
#include "search/char_code.h"
#include "search/text_encoding.h"

// A character of a decoder's text that the file writes as a notation of it (a gaiji notation
// of Aozora Bunko's).
struct NotedCharacter {
    std::size_t at = 0;      // where it begins in the last piece of NextChunk
    std::size_t length = 0;  // the bytes it takes there: its code, or the notation itself
    CharCode code = 0;       // 0: the text has no code for it and keeps the notation
    std::string_view notation;  // as the file writes it
};

// Where a file's bytes become the CP932 text the engines read. A decoder reads its file through
// a TextModeReader and hands the text out in chunks, as the reader does (NextChunk, NextRawChunk
// and the places they tell have the same meaning as there); the places it tells are places of
// its text, from 0 at the text's start, and FileOffset turns one into the byte offset in the
// file as it is on disk. For a CP932 file the text is the file's own bytes and every place is
// its file offset; a decoder of another encoding converts into a buffer of its own and keeps
// where its text came from, asked only where the engines report a place.
class TextDecoder {
public:
    virtual ~TextDecoder() = default;
    TextDecoder(const TextDecoder&) = delete;
    TextDecoder& operator=(const TextDecoder&) = delete;

    // Opens path (CP932) with reader, which the decoder reads until it is opened again. False
    // when the file cannot be opened for reading.
    virtual bool Open(TextModeReader& reader, const std::string& path) = 0;
    virtual std::span<const unsigned char> NextChunk() = 0;
    virtual std::span<const unsigned char> NextRawChunk(std::size_t keep = 0) = 0;
    virtual std::size_t MaxKeep() const = 0;
    virtual std::uint64_t ChunkOffset() const = 0;
    virtual std::span<const std::uint32_t> DroppedCarriageReturns() const = 0;
    virtual std::uint64_t TextEndOffset() const = 0;
    // The characters of the last piece of NextChunk that the file writes as notations, in the
    // order they stand; none for a decoder that reads no notation.
    virtual std::span<const NotedCharacter> NotedCharacters() const { return {}; }

    // The encoding the file is read in.
    virtual TextEncoding Encoding() const { return TextEncoding::Cp932; }
    // Once the text has ended: the file offset of the first byte that begins no character of
    // the encoding, where the text ended before the file did; none when every byte read was
    // valid (a CP932 file's bytes are taken as they are).
    virtual std::optional<std::uint64_t> FirstBadByte() const { return std::nullopt; }

    // No file offset of a place before place will be asked any more (the record being read
    // begins there): a decoder that keeps where its places lie may forget those before it.
    virtual void ForgetPlacesBefore(std::uint64_t /*place*/) {}

    // For a search whose records are lines and which shows the records of its hits only: a line
    // whose text, before a notation is read, holds none of needles (byte strings, each a code
    // or a code's first byte, one of which stands in every line with a hit) holds no hit, and a
    // decoder that reads a notation may hand out such lines as they stand, unread.
    virtual void PassOverLinesWithout(std::span<const std::string> /*needles*/) {}

    // Told before the text is read: the records of the text (up to delimiter) in which none of
    // needles (CP932 bytes) starts at a code can hold no hit. A decoder that can find where
    // they stand in its file's bytes may hand out such a record as its line feeds and its
    // delimiter only, each of them then taking the file's bytes from the one before, so that the
    // lines are counted and every place still has its offset; the others read as they are.
    virtual void PassOverRecordsWithout(std::span<const std::string> /*needles*/, CharCode /*delimiter*/) {}

    // Whether every place of the text is its file offset.
    bool Linear() const { return linear_; }
    // The file offset of a place of the text handed out since the file was opened: where the
    // code that starts there begins, or the text's end; a place right after a code is the offset
    // right after the code's bytes.
    std::uint64_t FileOffset(std::uint64_t place) const { return linear_ ? place : MappedFileOffset(place); }

protected:
    explicit TextDecoder(bool linear) : linear_(linear) {}
    // FileOffset of a decoder whose places are not the file's offsets.
    virtual std::uint64_t MappedFileOffset(std::uint64_t place) const { return place; }

private:
    const bool linear_;
};

// Makes the decoder that reads the file at path (CP932) as the setting says.
using TextDecoderFactory = std::unique_ptr<TextDecoder> (*)(const std::string& path, InputEncoding setting);

// The decoder of the file at path in the encoding the setting gives it (FileEncodingOf).
std::unique_ptr<TextDecoder> MakeTextDecoder(const std::string& path, InputEncoding setting);

// The decoder through which a search reads the file at path: makeDecoder's (the file's
// encoding as the setting gives it), read through Aozora Bunko's notation (AozoraDecoder) when aozoraNotation.
std::unique_ptr<TextDecoder> MakeReadingDecoder(TextDecoderFactory makeDecoder, const std::string& path,
                                                InputEncoding encoding, bool aozoraNotation);

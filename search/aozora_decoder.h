#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "search/place_jumps.h"
#include "search/text_decoder.h"

// The text of a file in Aozora Bunko's notation as the notation reads, over the text of the
// decoder of the file's encoding: a ruby 《…》 and every annotation ［＃…］ (annotations nest) are
// left out, so that they are neither searched nor shown, and a "｜" (where a ruby's base begins)
// too; a gaiji notation ※［＃…］ becomes the code of the character it names
// (CodeOfGaijiNotation: of OutsideCodes for a character that CP932 lacks), or stays as it is
// when it names none. A notation ends
// on its line: a 《 or ［＃ whose close does not follow on the same line, within kMaxNotation
// bytes, is text. Every place keeps its file offset: a code of a gaiji notation spans the
// notation's bytes, and the place where text was left out is the offset of what follows it.
class AozoraDecoder final : public TextDecoder {
public:
    static constexpr std::size_t kMaxNotation = 4096;

    explicit AozoraDecoder(std::unique_ptr<TextDecoder> encoding);

    bool Open(TextModeReader& reader, const std::string& path) override;
    std::span<const unsigned char> NextChunk() override;
    std::span<const unsigned char> NextRawChunk(std::size_t keep = 0) override;
    std::size_t MaxKeep() const override { return encoding_->MaxKeep(); }
    std::uint64_t ChunkOffset() const override { return chunkOffset_; }
    std::span<const std::uint32_t> DroppedCarriageReturns() const override { return dropped_; }
    std::uint64_t TextEndOffset() const override { return textEnd_; }
    std::span<const NotedCharacter> NotedCharacters() const override { return noted_; }
    TextEncoding Encoding() const override { return encoding_->Encoding(); }
    std::optional<std::uint64_t> FirstBadByte() const override { return encoding_->FirstBadByte(); }
    void ForgetPlacesBefore(std::uint64_t place) override;
    // Such a line holds no gaiji notation either (which may stand for a needle's code), and
    // a notation ends on its line: handed out as it stands, it is read as the notation would
    // read it but for what no hit can see.
    void PassOverLinesWithout(std::span<const std::string> needles) override;

private:
    std::uint64_t MappedFileOffset(std::uint64_t place) const override;
    // Reads the encoding's text until new text has come, or the encoding's text has ended.
    void ReadOn();
    // Reads the notation of input (which stands from encodingPlace on) into text_; returns how
    // many bytes it took: the rest may be the start of a notation that goes on in the next
    // piece. ended: no more follows.
    std::size_t Read(std::span<const unsigned char> input, std::uint64_t encodingPlace, bool ended);
    // Where the annotation or ruby that opens at at closes (the byte after it); 0 when it does
    // not close on its line; input.size() + 1 when the input ends before it can be told.
    std::size_t CloseOf(std::span<const unsigned char> input, std::size_t at, bool annotation, bool ended) const;
    // Appends input's bytes [begin, end), which stand from encodingPlace on.
    void Append(const unsigned char* begin, const unsigned char* end, std::uint64_t encodingPlace);
    void JumpTo(std::uint64_t encodingPlace);
    // Where the lines that may be handed out as they stand (PassOverLinesWithout) end, from the
    // line of at on: the start of the first line after them, or 0 when the line of at is none
    // of them (or it is not all in input, or its bounds are not sure).
    std::size_t PassedLinesEnd(std::span<const unsigned char> input, std::size_t at) const;
    // Where a code of input begins at or after from, for the last bytes of a piece.
    std::size_t HeldBack(std::span<const unsigned char> input, std::size_t from) const;
    void Reserve(std::size_t input);
    void NoteCharacter(std::size_t length, CharCode code, std::span<const unsigned char> notation);

    std::unique_ptr<TextDecoder> encoding_;
    std::vector<unsigned char> text_;           // the last piece, its first length_ bytes
    std::size_t length_ = 0;
    std::vector<unsigned char> carried_;        // of the encoding's text, not read yet
    std::uint64_t carriedPlace_ = 0;            // where carried_ stands in the encoding's text
    std::vector<std::uint32_t> dropped_;
    PlaceJumps jumps_;  // where the text's places stand in the encoding's text
    std::vector<NotedCharacter> noted_;         // of the new text of the last piece
    std::string notations_;                     // their notations, one after the other
    std::vector<std::string> passNeedles_;     // none: every line is read
    std::uint64_t chunkOffset_ = 0;
    std::uint64_t textEnd_ = 0;
    bool ended_ = false;  // the encoding's text has ended
};

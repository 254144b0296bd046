#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "search/file_encoding.h"
#include "search/text_decoder.h"
#include "search/utf8_record_skim.h"

// The decoder of a file in an encoding that is not CP932: it reads the file's bytes as they are
// and converts each character into its CP932 code, so that the text-mode rules hold in the text
// (it ends at the first U+001A, and a CR before an LF is not seen), also in UTF-16. A character
// that CP932 lacks becomes its code of OutsideCodes (platform/outside_codes.h), "〓" once those
// are all given. The first byte that begins no character ends the text
// (FirstBadByte).
//
// Where each place of the text stands in the file is kept compactly: the file bytes of the
// character each code ends (a byte a place), and every 256 places the file offset there; a code
// that stands for more than 254 bytes (a record passed over) keeps them beside.
//
// A UTF-8 file told of the records it may pass over (PassOverRecordsWithout) converts only the
// records that hold a needle's form, and the ends of each read that records cut (Utf8RecordSkim);
// the others stand for their line feeds and delimiters.
class ConvertingDecoder final : public TextDecoder {
public:
    explicit ConvertingDecoder(FileEncoding file);

    bool Open(TextModeReader& reader, const std::string& path) override;
    std::span<const unsigned char> NextChunk() override;
    std::span<const unsigned char> NextRawChunk(std::size_t keep) override;
    std::size_t MaxKeep() const override { return reader_->MaxKeep(); }
    std::uint64_t ChunkOffset() const override { return chunkOffset_; }
    std::span<const std::uint32_t> DroppedCarriageReturns() const override { return dropped_; }
    std::uint64_t TextEndOffset() const override { return textEnd_; }
    TextEncoding Encoding() const override { return file_.encoding; }
    std::optional<std::uint64_t> FirstBadByte() const override { return firstBadByte_; }
    void ForgetPlacesBefore(std::uint64_t place) override;
    void PassOverRecordsWithout(std::span<const std::string> needles, CharCode delimiter) override;

private:
    static constexpr unsigned kBlockShift = 8;
    static constexpr std::uint8_t kLongCode = 0xFF;  // in fileBytes_: the bytes are in longCodes_
    struct LongCode {
        std::uint64_t place;  // of the code's last byte
        std::uint64_t fileBytes;
    };

    std::uint64_t MappedFileOffset(std::uint64_t place) const override;
    class Writer;

    // Reads and converts the next bytes of the file onto the text; sets ended_ at its end.
    void DecodeMore();
    template <TextEncoding kEncoding>
    const unsigned char* ConvertRun(Writer& writer, const unsigned char* at, const unsigned char* end);
    const unsigned char* SkimRun(Writer& writer, const unsigned char* begin, const unsigned char* end);

    const FileEncoding file_;
    TextModeReader* reader_ = nullptr;
    std::vector<unsigned char> bytes_;  // the file's bytes read, a character cut off by the last
                                        // read at its front
    std::size_t carried_ = 0;
    std::vector<unsigned char> text_;  // the pieces' text: what was kept, the new, a held CR
    std::size_t textSize_ = 0;
    std::size_t handed_ = 0;  // of text_, handed out in the last piece
    std::vector<std::uint32_t> dropped_;
    std::uint64_t chunkOffset_ = 0, textEnd_ = 0;
    // Of the places from forgotten_ on (a multiple of the block), those before it forgotten.
    std::vector<std::uint8_t> fileBytes_;  // by place: the bytes in the file of the code it ends;
                                           // room after places_
    std::vector<std::uint64_t> blockOffsets_;  // by place >> kBlockShift: the file offset there
    std::vector<LongCode> longCodes_;          // by place, those of fileBytes_ kLongCode
    std::uint64_t forgotten_ = 0;
    std::uint64_t places_ = 0, mappedEnd_ = 0;  // the text converted, and the file offset after it
    std::uint64_t fileAt_ = 0;                  // the file offset of bytes_'s first byte
    std::optional<std::uint64_t> firstBadByte_;
    bool ended_ = false;
    Utf8RecordSkim skim_;
    bool skimming_ = false;
    bool afterLoneByteCode_ = false;  // the last read may have left the codes a byte off
    bool carriedRecord_ = false;      // what was carried begins a record, not a character cut off
};

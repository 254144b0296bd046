#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text_file.h"
#include "search/text_decoder.h"

// A file's whole text as its decoder hands it to the engines (the raw pieces, up to the end
// mark), for reading back by their offsets in the file what a search found there.
class DecodedText {
public:
    // Reads the file at path (CP932) to its end, in the encoding the setting gives it, through
    // Aozora Bunko's notation when aozoraNotation; false when it cannot be opened for reading.
    bool Read(const std::string& path, InputEncoding encoding = InputEncoding::Cp932,
              TextDecoderFactory makeDecoder = MakeTextDecoder, bool aozoraNotation = false);

    std::string_view Text() const { return text_; }
    // The first place of Text() whose file offset is fileOffset or more. An offset past the
    // text's end lies as far past Text().size().
    std::uint64_t PlaceOf(std::uint64_t fileOffset) const;

private:
    TextModeReader reader_;
    std::unique_ptr<TextDecoder> decoder_;
    std::string text_;
};

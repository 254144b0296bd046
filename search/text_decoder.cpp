/*
 * Chooses the decoder for a file by its encoding and, when asked, wraps it in one that reads
 * Aozora Bunko's notation; the wrapper owns the decoder it reads through.
 */
#include "search/text_decoder.h"

#include "search/aozora_decoder.h"
#include "search/converting_decoder.h"
#include "search/cp932_decoder.h"
#include "search/file_encoding.h"

std::unique_ptr<TextDecoder> MakeTextDecoder(const std::string& path, InputEncoding setting) {
    // This setting decides alone, without FileEncodingOf; under another, the file may still turn
    // out to be CP932.
    if (setting == InputEncoding::Cp932) return std::make_unique<Cp932Decoder>();
    const FileEncoding file = FileEncodingOf(path, setting);
    if (file.encoding == TextEncoding::Cp932) return std::make_unique<Cp932Decoder>();
    return std::make_unique<ConvertingDecoder>(file);
}

std::unique_ptr<TextDecoder> MakeReadingDecoder(TextDecoderFactory makeDecoder, const std::string& path,
                                                InputEncoding encoding, bool aozoraNotation) {
    std::unique_ptr<TextDecoder> decoder = makeDecoder(path, encoding);
    if (aozoraNotation) return std::make_unique<AozoraDecoder>(std::move(decoder));
    return decoder;
}

#include "search/text_decoder.h"

#include "search/aozora_decoder.h"
#include "search/cp932_decoder.h"

std::unique_ptr<TextDecoder> MakeTextDecoder(const std::string& /*path*/) {
    return std::make_unique<Cp932Decoder>();
}

std::unique_ptr<TextDecoder> MakeReadingDecoder(TextDecoderFactory makeDecoder, const std::string& path,
                                                bool aozoraNotation) {
    std::unique_ptr<TextDecoder> decoder = makeDecoder(path);
    if (aozoraNotation) return std::make_unique<AozoraDecoder>(std::move(decoder));
    return decoder;
}

#include "search/text_decoder.h"

#include "search/cp932_decoder.h"

std::unique_ptr<TextDecoder> MakeTextDecoder(const std::string& /*path*/) {
    return std::make_unique<Cp932Decoder>();
}

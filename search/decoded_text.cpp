#include "search/decoded_text.h"

bool DecodedText::Read(const std::string& path, InputEncoding encoding, TextDecoderFactory makeDecoder,
                       bool aozoraNotation) {
    text_.clear();
    decoder_ = MakeReadingDecoder(makeDecoder, path, encoding, aozoraNotation);
    if (!decoder_->Open(reader_, path)) return false;
    for (auto chunk = decoder_->NextRawChunk(); !chunk.empty(); chunk = decoder_->NextRawChunk()) {
        text_.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
    }
    reader_.Close();
    return true;
}

// The file offsets of the places grow with them.
std::uint64_t DecodedText::PlaceOf(std::uint64_t fileOffset) const {
    if (decoder_->Linear()) return fileOffset;
    const std::uint64_t textEnd = decoder_->FileOffset(text_.size());
    if (fileOffset >= textEnd) return text_.size() + (fileOffset - textEnd);
    std::uint64_t low = 0, high = text_.size();
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (decoder_->FileOffset(middle) < fileOffset) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

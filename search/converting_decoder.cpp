#include "search/converting_decoder.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/unicode_cp932_table.h"
#include "search/character_steps.h"

namespace {

constexpr unsigned char kCarriageReturn = 0x0D;
constexpr char32_t kEndOfText = 0x1A;
constexpr std::uint16_t kGetaMark = 0x81AC;  // 〓
constexpr std::size_t kLongestCharacter = 4;  // in the file's bytes
constexpr std::size_t kMostTextPerByte = 2;   // a code of two bytes for one byte of the file

}  // namespace

ConvertingDecoder::ConvertingDecoder(FileEncoding file) : TextDecoder(false), file_(file) {}

bool ConvertingDecoder::Open(TextModeReader& reader, const std::string& path) {
    reader_ = &reader;
    carried_ = textSize_ = handed_ = 0;
    dropped_.clear();
    chunkOffset_ = textEnd_ = places_ = 0;
    fileBytes_.clear();
    blockOffsets_.clear();
    firstBadByte_.reset();
    ended_ = false;
    if (!reader.Open(path)) return false;
    bytes_.resize(std::max<std::size_t>(reader.MaxKeep(), 1) + kLongestCharacter);
    std::size_t marked = 0;
    while (marked < file_.byteOrderMark) {
        const std::size_t got = reader.ReadBytes(bytes_.data(), file_.byteOrderMark - marked);
        if (got == 0) break;
        marked += got;
    }
    fileAt_ = mappedEnd_ = marked;
    if (file_.markMissing) {
        firstBadByte_ = 0;
        ended_ = true;
    }
    return true;
}

// A piece ends in a CR only when no LF follows it: a CR that ends the text converted so far is
// held back until the next bytes tell.
std::span<const unsigned char> ConvertingDecoder::NextRawChunk(std::size_t keep) {
    const std::size_t dropped = handed_ - keep;
    std::memmove(text_.data(), text_.data() + dropped, textSize_ - dropped);
    textSize_ -= dropped;
    chunkOffset_ = textEnd_ - keep;
    handed_ = keep;
    while (handed_ == keep && !ended_) {
        DecodeMore();
        handed_ = textSize_;
        if (!ended_ && handed_ > keep && text_[handed_ - 1] == kCarriageReturn) --handed_;
    }
    if (ended_) handed_ = textSize_;
    textEnd_ = chunkOffset_ + handed_;
    return {text_.data(), handed_};
}

std::span<const unsigned char> ConvertingDecoder::NextChunk() {
    const std::span<const unsigned char> raw = NextRawChunk(0);
    dropped_.clear();
    unsigned char* const end = DropCarriageReturnsBeforeLineFeeds(text_.data(), text_.data() + raw.size(), dropped_);
    return {text_.data(), end};
}

void ConvertingDecoder::Put(std::uint16_t code, std::uint8_t fileBytes) {
    const bool twoBytes = code > 0xFF;
    for (int byte = 0; byte < (twoBytes ? 2 : 1); ++byte) {
        if ((places_ & ((1u << kBlockShift) - 1)) == 0) blockOffsets_.push_back(mappedEnd_);
        text_[textSize_++] = static_cast<unsigned char>(twoBytes && byte == 0 ? code >> 8 : code);
        // Counted at the code's last byte, so that a place within the code lies at its start.
        const std::uint8_t taken = byte == (twoBytes ? 1 : 0) ? fileBytes : 0;
        fileBytes_.push_back(taken);
        mappedEnd_ += taken;
        ++places_;
    }
}

void ConvertingDecoder::PutCharacter(char32_t character, std::uint8_t fileBytes) {
    const std::uint16_t code = UnicodeCp932Table::Get().CodeOf(character);
    Put(code == UnicodeCp932Table::kNone ? kGetaMark : code, fileBytes);
}

void ConvertingDecoder::DecodeMore() {
    const std::size_t got = reader_->ReadBytes(bytes_.data() + carried_, bytes_.size() - carried_);
    if (got == 0) {
        if (carried_ > 0) firstBadByte_ = fileAt_;  // a character cut off by the file's end
        ended_ = true;
        return;
    }
    const std::size_t size = carried_ + got;
    if (text_.size() < textSize_ + kMostTextPerByte * size + kLongestCharacter) {
        text_.resize(textSize_ + kMostTextPerByte * size + kLongestCharacter);
    }
    const unsigned char* at = bytes_.data();
    const unsigned char* const end = at + size;
    while (at < end) {
        const CharacterStep step = character_steps::Step(file_.encoding, at, end);
        if (step.length == CharacterStep::kCutOff) break;
        if (step.length < 0) {
            firstBadByte_ = fileAt_ + static_cast<std::uint64_t>(at - bytes_.data());
            ended_ = true;
            return;
        }
        if (step.character == kEndOfText) {
            ended_ = true;
            return;
        }
        PutCharacter(step.character, static_cast<std::uint8_t>(step.length));
        if (step.combining != 0) PutCharacter(step.combining, 0);
        at += step.length;
    }
    const auto taken = static_cast<std::size_t>(at - bytes_.data());
    fileAt_ += taken;
    carried_ = size - taken;
    std::memmove(bytes_.data(), at, carried_);
}

std::uint64_t ConvertingDecoder::MappedFileOffset(std::uint64_t place) const {
    if (place >= places_) return mappedEnd_ + (place - places_);
    const std::uint64_t block = place >> kBlockShift;
    const auto first = fileBytes_.begin() + static_cast<std::ptrdiff_t>(block << kBlockShift);
    return std::accumulate(first, fileBytes_.begin() + static_cast<std::ptrdiff_t>(place), blockOffsets_[block]);
}

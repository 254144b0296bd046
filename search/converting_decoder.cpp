#include "search/converting_decoder.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include "platform/unicode_cp932_table.h"
#include "search/character_steps.h"
#include "search/outside_text_code.h"

namespace {

constexpr unsigned char kCarriageReturn = 0x0D;
constexpr char32_t kEndOfText = 0x1A;
constexpr std::size_t kLongestCharacter = 4;  // in the file's bytes
// The text's bytes for one byte of the file at most: a byte of ASCII in UTF-16 takes one, a code
// of JIS X 0213 of two bytes that brings a combining character four.
constexpr std::size_t kMostTextPerByte = 2;

}  // namespace

ConvertingDecoder::ConvertingDecoder(FileEncoding file) : TextDecoder(false), file_(file) {}

bool ConvertingDecoder::Open(TextModeReader& reader, const std::string& path) {
    reader_ = &reader;
    carried_ = textSize_ = handed_ = 0;
    dropped_.clear();
    chunkOffset_ = textEnd_ = places_ = 0;
    fileBytes_.clear();
    blockOffsets_.clear();
    longCodes_.clear();
    forgotten_ = 0;
    skimming_ = false;
    afterLoneByteCode_ = carriedRecord_ = false;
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
    if (dropped > 0) std::memmove(text_.data(), text_.data() + dropped, textSize_ - dropped);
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
    if (raw.empty()) return raw;
    unsigned char* const end = DropCarriageReturnsBeforeLineFeeds(text_.data(), text_.data() + raw.size(), dropped_);
    return {text_.data(), end};
}

// Writes the codes of a run of the file's bytes onto the text and the map, through pointers
// into room made for them beforehand: a decoder takes every byte of its file through here.
class ConvertingDecoder::Writer {
public:
    explicit Writer(ConvertingDecoder& decoder)
        : decoder_(decoder),
          text_(decoder.text_.data() + decoder.textSize_),
          fileBytes_(decoder.fileBytes_.data() + (decoder.places_ - decoder.forgotten_)),
          places_(decoder.places_),
          mappedEnd_(decoder.mappedEnd_),
          nextBlock_(decoder.blockOffsets_.size() * (std::uint64_t{1} << kBlockShift) + decoder.forgotten_),
          table_(UnicodeCp932Table::Get()) {}
    ~Writer() {
        decoder_.textSize_ = static_cast<std::size_t>(text_ - decoder_.text_.data());
        decoder_.places_ = places_;
        decoder_.mappedEnd_ = mappedEnd_;
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // A code of one byte or two, and the bytes of the file that its character took: counted at
    // the code's last byte, so that a place within the code lies at its start. A block begins
    // at a place with the file offset before it; within a code that is the code's start.
    void PutCode(std::uint16_t code, std::uint8_t fileBytes) {
        const bool twoBytes = code > 0xFF;
        if (places_ + (twoBytes ? 2 : 1) > nextBlock_) {
            decoder_.blockOffsets_.push_back(mappedEnd_);
            nextBlock_ += std::uint64_t{1} << kBlockShift;
        }
        if (twoBytes) {
            *text_++ = static_cast<unsigned char>(code >> 8);
            *fileBytes_++ = 0;
            ++places_;
        }
        *text_++ = static_cast<unsigned char>(code);
        *fileBytes_++ = fileBytes;
        mappedEnd_ += fileBytes;
        ++places_;
    }
    // A code that stands for fileBytes of the file, however many.
    void PutLongCode(std::uint16_t code, std::size_t fileBytes) {
        if (fileBytes < kLongCode) {
            PutCode(code, static_cast<std::uint8_t>(fileBytes));
            return;
        }
        PutCode(code, kLongCode);
        decoder_.longCodes_.push_back({places_ - 1, fileBytes});
        mappedEnd_ += fileBytes - kLongCode;
    }
    void PutCharacter(char32_t character, std::uint8_t fileBytes) {
        std::uint16_t code = table_.CodeOf(character);
        if (code == UnicodeCp932Table::kNone) [[unlikely]] code = OutsideTextCodeOf(character);
        PutCode(code, fileBytes);
    }

private:
    ConvertingDecoder& decoder_;
    unsigned char* text_;
    std::uint8_t* fileBytes_;
    std::uint64_t places_, mappedEnd_;
    std::uint64_t nextBlock_;  // the first place of the block after the last begun
    const UnicodeCp932Table& table_;
};

// Returns where it stopped: at the end, at a character cut off by it, at the text's end mark or
// at a byte that begins no character (which ended_ and firstBadByte_ then tell).
template <TextEncoding kEncoding>
const unsigned char* ConvertingDecoder::ConvertRun(Writer& writer, const unsigned char* at, const unsigned char* end) {
    constexpr bool kWide = kEncoding == TextEncoding::Utf16Le || kEncoding == TextEncoding::Utf16Be;
    while (at < end) {
        // ASCII is ASCII in each encoding of bytes.
        if (!kWide && *at < 0x80) {
            if (*at == kEndOfText) break;
            writer.PutCode(*at++, 1);
            continue;
        }
        // The common case of Japanese in UTF-8 first: three bytes, no surrogate, no overlong form.
        if (kEncoding == TextEncoding::Utf8 && end - at >= 3 && at[0] >= 0xE1 && at[0] <= 0xEF && at[0] != 0xED &&
            (at[1] & 0xC0) == 0x80 && (at[2] & 0xC0) == 0x80) {
            writer.PutCharacter((at[0] & 0x0F) << 12 | (at[1] & 0x3F) << 6 | (at[2] & 0x3F), 3);
            at += 3;
            continue;
        }
        const CharacterStep step = character_steps::Step(kEncoding, at, end);
        if (step.length == CharacterStep::kCutOff) return at;
        if (step.length < 0) {
            firstBadByte_ = fileAt_ + static_cast<std::uint64_t>(at - bytes_.data());
            break;
        }
        if (step.character == kEndOfText) break;
        writer.PutCharacter(step.character, static_cast<std::uint8_t>(step.length));
        if (step.combining != 0) writer.PutCharacter(step.combining, 0);
        at += step.length;
    }
    if (at < end) ended_ = true;
    return at;
}

void ConvertingDecoder::DecodeMore() {
    const std::size_t got = reader_->ReadBytes(bytes_.data() + carried_, bytes_.size() - carried_);
    const bool fileEnded = got == 0;
    if (fileEnded && !carriedRecord_) {
        if (carried_ > 0) firstBadByte_ = fileAt_;  // a character cut off by the file's end
        ended_ = true;
        return;
    }
    const std::size_t size = carried_ + got;
    const std::size_t room = kMostTextPerByte * size;
    if (text_.size() < textSize_ + room) text_.resize(textSize_ + room);
    // Of fileBytes_, those from places_ - forgotten_ on are room, kept from read to read.
    const std::size_t mapped = places_ - forgotten_;
    if (fileBytes_.size() < mapped + room) fileBytes_.resize(mapped + room);
    const unsigned char* const begin = bytes_.data();
    const unsigned char* const end = begin + size;
    const unsigned char* at = begin;
    {
        Writer writer(*this);
        switch (file_.encoding) {
        case TextEncoding::Utf8:
            // The record carried to the file's end is converted as it is.
            at = skimming_ && !fileEnded ? SkimRun(writer, begin, end) : ConvertRun<TextEncoding::Utf8>(writer, begin, end);
            if (fileEnded) carriedRecord_ = false;
            break;
        case TextEncoding::Utf16Le: at = ConvertRun<TextEncoding::Utf16Le>(writer, begin, end); break;
        case TextEncoding::Utf16Be: at = ConvertRun<TextEncoding::Utf16Be>(writer, begin, end); break;
        case TextEncoding::EucJp: at = ConvertRun<TextEncoding::EucJp>(writer, begin, end); break;
        case TextEncoding::ShiftJis2004: at = ConvertRun<TextEncoding::ShiftJis2004>(writer, begin, end); break;
        case TextEncoding::EucJis2004: at = ConvertRun<TextEncoding::EucJis2004>(writer, begin, end); break;
        case TextEncoding::Cp932: break;
        }
    }
    if (ended_) return;
    const auto taken = static_cast<std::size_t>(at - begin);
    fileAt_ += taken;
    carried_ = size - taken;
    std::memmove(bytes_.data(), at, carried_);
}

// The record that the bytes end in is carried to the next read (carriedRecord_), and so begins
// it, when it is short, else converted, and so is the record before the first delimiter of a
// read that began within a record; so is each record that holds a needle's form, and the
// records before it that cannot be passed over. Returns where it stopped, as ConvertRun.
const unsigned char* ConvertingDecoder::SkimRun(Writer& writer, const unsigned char* begin, const unsigned char* end) {
    constexpr TextEncoding kUtf8 = TextEncoding::Utf8;
    const unsigned char* at = begin;
    // Since where the codes may be read a byte off (Utf8RecordSkim::LastLoneByteCode), or nullptr.
    const unsigned char* offSince = afterLoneByteCode_ ? begin : nullptr;
    const bool recordBegins = carriedRecord_;
    carriedRecord_ = false;
    const auto convert = [&](const unsigned char* to) {
        const unsigned char* const from = at;
        at = ConvertRun<kUtf8>(writer, at, to);
        if (const unsigned char* const lone = Utf8RecordSkim::LastLoneByteCode(from, at)) offSince = lone;
    };
    // False when the text ended, or a character cut off by to asked for the rest.
    const auto convertTo = [&](const unsigned char* to) {
        convert(to);
        if (ended_) return false;
        if (at != to) {
            convert(end);
            return false;
        }
        return true;
    };
    std::size_t length = 0;
    // The one before at; at the start of the bytes, where it was.
    const unsigned char* delimiter = recordBegins ? begin : skim_.NextDelimiter(begin, end, length);
    const unsigned char* needle = nullptr;  // the next one from at
    if (delimiter == nullptr) {
        convert(end);
    } else if (recordBegins || convertTo(delimiter + length)) {
        while (at < end) {
            if (needle == nullptr || needle < at) needle = skim_.NextNeedle(at, end);
            // Where the next record to convert begins: the needle's, or the first that is not
            // plain, or the one at at while the codes may be a byte off.
            const unsigned char* stop = at;
            if (offSince == nullptr || Utf8RecordSkim::Realigns(offSince, delimiter)) {
                stop = needle;
                const unsigned char* before = skim_.LastDelimiter(at, needle, length);
                if (before != nullptr) {
                    const unsigned char* const plain = PlainUtf8Prefix(at, before + length);
                    if (plain != before + length) {
                        stop = plain;
                        before = skim_.LastDelimiter(at, plain, length);
                    }
                }
                if (before != nullptr) {
                    const unsigned char* marked = at;
                    skim_.PassOver(at, before + length, [&](CharCode code, const unsigned char* after) {
                        writer.PutLongCode(code, static_cast<std::size_t>(after - marked));
                        marked = after;
                    });
                    at = before + length;
                    delimiter = before;
                    offSince = nullptr;
                }
            }
            if (stop == end) break;
            const unsigned char* const next = skim_.NextDelimiter(stop, end, length);
            if (next == nullptr || !convertTo(next + length)) break;
            delimiter = next;
        }
        if (!ended_ && at < end) {
            if (static_cast<std::size_t>(end - at) <= bytes_.size() / 2) {
                carriedRecord_ = true;
            } else {
                convert(end);
            }
        }
    }
    // A record carried begins after a delimiter that the engines may have taken into a code.
    afterLoneByteCode_ = offSince != nullptr && !Utf8RecordSkim::Realigns(offSince, carriedRecord_ ? delimiter : at);
    return at;
}

void ConvertingDecoder::PassOverRecordsWithout(std::span<const std::string> needles, CharCode delimiter) {
    skimming_ = file_.encoding == TextEncoding::Utf8 && skim_.Prepare(needles, delimiter);
}

std::uint64_t ConvertingDecoder::MappedFileOffset(std::uint64_t place) const {
    if (place >= places_) return mappedEnd_ + (place - places_);
    if (place < forgotten_) throw std::logic_error("ConvertingDecoder: the offset of a forgotten place was asked");
    const std::uint64_t block = (place - forgotten_) >> kBlockShift;
    const std::uint64_t blockStart = forgotten_ + (block << kBlockShift);
    const auto first = fileBytes_.begin() + static_cast<std::ptrdiff_t>(block << kBlockShift);
    std::uint64_t offset = std::accumulate(first, fileBytes_.begin() + static_cast<std::ptrdiff_t>(place - forgotten_),
                                           blockOffsets_[block]);
    const auto byPlace = [](const LongCode& code, std::uint64_t at) { return code.place < at; };
    for (auto code = std::lower_bound(longCodes_.begin(), longCodes_.end(), blockStart, byPlace);
         code != longCodes_.end() && code->place < place; ++code) {
        offset += code->fileBytes - kLongCode;
    }
    return offset;
}

// The places of the piece handed out are never forgotten, and the map moves down only once a
// good part of it may go, so that each place is moved a few times at most.
void ConvertingDecoder::ForgetPlacesBefore(std::uint64_t place) {
    constexpr std::uint64_t kLeastForgotten = 1 << 16;
    const std::uint64_t until = std::min(place, chunkOffset_) & ~((std::uint64_t{1} << kBlockShift) - 1);
    if (until < forgotten_ + kLeastForgotten || until - forgotten_ < (places_ - forgotten_) / 2) return;
    const std::uint64_t dropped = until - forgotten_;
    fileBytes_.erase(fileBytes_.begin(), fileBytes_.begin() + static_cast<std::ptrdiff_t>(dropped));
    blockOffsets_.erase(blockOffsets_.begin(), blockOffsets_.begin() + static_cast<std::ptrdiff_t>(dropped >> kBlockShift));
    const auto byPlace = [](const LongCode& code, std::uint64_t at) { return code.place < at; };
    longCodes_.erase(longCodes_.begin(), std::lower_bound(longCodes_.begin(), longCodes_.end(), until, byPlace));
    forgotten_ = until;
}

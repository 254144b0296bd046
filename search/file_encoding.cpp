#include "search/file_encoding.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/cp932_utf8_table.h"
#include "platform/text_file.h"
#include "search/character_steps.h"
#include "search/utf8_runs.h"

namespace {

constexpr unsigned char kUtf8Mark[] = {0xEF, 0xBB, 0xBF};
constexpr unsigned char kUtf16LeMark[] = {0xFF, 0xFE};
constexpr unsigned char kUtf16BeMark[] = {0xFE, 0xFF};

bool StartsWith(std::span<const unsigned char> bytes, std::span<const unsigned char> mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

// The byte-order mark a file's first bytes begin with, of the encodings the setting allows.
FileEncoding MarkOf(std::span<const unsigned char> head, bool utf8, bool utf16) {
    if (utf8 && StartsWith(head, kUtf8Mark)) return {TextEncoding::Utf8, sizeof kUtf8Mark};
    if (utf16 && StartsWith(head, kUtf16LeMark)) return {TextEncoding::Utf16Le, sizeof kUtf16LeMark};
    if (utf16 && StartsWith(head, kUtf16BeMark)) return {TextEncoding::Utf16Be, sizeof kUtf16BeMark};
    return {};
}

// A CP932 character as the platform's converter takes it, in the manner of the steps of the
// other encodings.
CharacterStep Cp932Step(const unsigned char* at, const unsigned char* end) {
    const bool whole = end - at >= 2;
    const std::size_t taken =
        Cp932Utf8Table::Get().CharacterLength(at[0], whole ? std::optional<unsigned char>(at[1]) : std::nullopt);
    if (taken > 0) return {static_cast<int>(taken)};
    const bool lead = (at[0] >= 0x81 && at[0] <= 0x9F) || (at[0] >= 0xE0 && at[0] <= 0xFC);
    return {lead && !whole ? CharacterStep::kCutOff : CharacterStep::kInvalid};
}

CharacterStep StepOf(TextEncoding encoding, const unsigned char* at, const unsigned char* end) {
    return encoding == TextEncoding::Cp932 ? Cp932Step(at, end) : character_steps::Step(encoding, at, end);
}

}  // namespace

// A character cut off by the previous piece is read again with this piece's first bytes.
void EncodingGuess::Validity::Feed(std::span<const unsigned char> bytes) {
    if (!valid_ || bytes.empty()) return;
    std::size_t at = 0;
    if (carried_ > 0) {
        unsigned char joined[8];
        const std::size_t taken = std::min(bytes.size(), sizeof joined - carried_);
        std::memcpy(joined, carry_, carried_);
        std::memcpy(joined + carried_, bytes.data(), taken);
        const std::size_t size = carried_ + taken;
        std::size_t place = 0;
        while (place < carried_) {
            const CharacterStep step = StepOf(encoding_, joined + place, joined + size);
            if (step.length == CharacterStep::kCutOff && taken == bytes.size()) {
                carried_ = size - place;
                std::memmove(carry_, joined + place, carried_);
                return;
            }
            if (step.length <= 0) {
                valid_ = false;
                return;
            }
            place += static_cast<std::size_t>(step.length);
        }
        at = place - carried_;
        carried_ = 0;
    }
    const unsigned char* const end = bytes.data() + bytes.size();
    while (at < bytes.size()) {
        if (encoding_ == TextEncoding::Utf8) {
            at = static_cast<std::size_t>(ValidUtf8Prefix(bytes.data() + at, end) - bytes.data());
            if (at == bytes.size()) break;
        }
        const CharacterStep step = StepOf(encoding_, bytes.data() + at, end);
        if (step.length == CharacterStep::kCutOff) {
            carried_ = bytes.size() - at;
            std::memcpy(carry_, bytes.data() + at, carried_);
            return;
        }
        if (step.length < 0) {
            valid_ = false;
            return;
        }
        at += static_cast<std::size_t>(step.length);
    }
}

EncodingGuess::EncodingGuess() = default;

void EncodingGuess::Feed(std::span<const unsigned char> bytes) {
    const std::size_t toHead = std::min(bytes.size(), sizeof head_ - headSize_);
    std::memcpy(head_ + headSize_, bytes.data(), toHead);
    headSize_ += toHead;
    if (!highByte_) highByte_ = std::any_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b >= 0x80; });
    utf8_.Feed(bytes);
    eucJp_.Feed(bytes);
    cp932_.Feed(bytes);
}

FileEncoding EncodingGuess::Result() {
    const FileEncoding marked = MarkOf({head_, headSize_}, true, true);
    if (marked.byteOrderMark > 0) return marked;
    if (highByte_ && utf8_.Valid()) return {TextEncoding::Utf8};
    if (eucJp_.Valid() && !cp932_.Valid()) return {TextEncoding::EucJp};
    return {};
}

FileEncoding FileEncodingOf(const std::string& path, InputEncoding setting) {
    TextModeReader reader(0);
    std::vector<unsigned char> buffer(setting == InputEncoding::Auto ? TextModeReader::kDefaultBufferSize : 3);
    if (!reader.Open(path)) return {};
    if (setting == InputEncoding::Auto) {
        EncodingGuess guess;
        while (!guess.Decided()) {
            const std::size_t got = reader.ReadBytes(buffer.data(), buffer.size());
            if (got == 0) break;
            guess.Feed({buffer.data(), got});
        }
        return guess.Result();
    }
    std::size_t head = 0;
    while (head < buffer.size()) {
        const std::size_t got = reader.ReadBytes(buffer.data() + head, buffer.size() - head);
        if (got == 0) break;
        head += got;
    }
    const std::span<const unsigned char> start(buffer.data(), head);
    switch (setting) {
    case InputEncoding::Utf8: {
        const FileEncoding marked = MarkOf(start, true, false);
        return marked.byteOrderMark > 0 ? marked : FileEncoding{TextEncoding::Utf8};
    }
    case InputEncoding::Utf16: {
        const FileEncoding marked = MarkOf(start, false, true);
        return marked.byteOrderMark > 0 ? marked : FileEncoding{TextEncoding::Utf16Le, 0, true};
    }
    case InputEncoding::EucJp: return {TextEncoding::EucJp};
    case InputEncoding::ShiftJis2004: return {TextEncoding::ShiftJis2004};
    case InputEncoding::EucJis2004: return {TextEncoding::EucJis2004};
    case InputEncoding::Auto:
    case InputEncoding::Cp932: break;
    }
    return {};
}

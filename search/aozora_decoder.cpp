#include "search/aozora_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <utility>

#include "search/aozora_gaiji.h"
#include "search/char_code.h"
#include "search/code_start_mask.h"
#include "search/needle_search.h"
#include "search/simd.h"

namespace {

// The notation's codes all begin with 0x81; their second bytes.
constexpr unsigned char kNotationLead = 0x81;
constexpr unsigned char kRubyBase = 0x62;      // ｜
constexpr unsigned char kRubyOpen = 0x73;      // 《
constexpr unsigned char kRubyClose = 0x74;     // 》
constexpr unsigned char kBracketOpen = 0x6D;   // ［
constexpr unsigned char kBracketClose = 0x6E;  // ］
constexpr unsigned char kGaijiMark = 0xA6;     // ※

// Where a notation begins: ｜, 《, ［＃ and ※［＃.
const std::string_view kNotationStarts[] = {"\x81\x62", "\x81\x73", "\x81\x6D\x81\x94", "\x81\xA6\x81\x6D\x81\x94"};
constexpr std::size_t kGaijiOpening = 6;  // ※［＃

// A block of 64 bytes, and the byte after it, read 16 at a time.
constexpr std::size_t kBlock = 64;

// Bit i: byte i of the block is 0x81 and byte i + 1 the second byte of a notation's first code.
// high: bit i, byte i is 0x80 or above.
std::uint64_t NotationCodes(const unsigned char* block, std::uint64_t& high) {
    const simde__m128i lead = simde_mm_set1_epi8(static_cast<char>(kNotationLead));
    std::uint64_t codes = 0;
    high = 0;
    for (std::size_t part = 0; part < kBlock; part += 16) {
        const simde__m128i first = simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(block + part));
        const simde__m128i second = simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(block + part + 1));
        simde__m128i seconds = simde_mm_cmpeq_epi8(second, simde_mm_set1_epi8(static_cast<char>(kRubyBase)));
        for (const unsigned char opening : {kRubyOpen, kBracketOpen, kGaijiMark}) {
            seconds = simde_mm_or_si128(seconds, simde_mm_cmpeq_epi8(second, simde_mm_set1_epi8(static_cast<char>(opening))));
        }
        const simde__m128i found = simde_mm_and_si128(simde_mm_cmpeq_epi8(first, lead), seconds);
        codes |= static_cast<std::uint64_t>(simd::TopBits(found)) << part;
        high |= static_cast<std::uint64_t>(simd::TopBits(first)) << part;
    }
    return codes;
}

bool CouldBeginNotation(const unsigned char* at, std::size_t size) {
    return std::any_of(std::begin(kNotationStarts), std::end(kNotationStarts), [&](std::string_view start) {
        return size < start.size() && std::memcmp(at, start.data(), size) == 0;
    });
}

}  // namespace

AozoraDecoder::AozoraDecoder(std::unique_ptr<TextDecoder> encoding)
    : TextDecoder(false), encoding_(std::move(encoding)) {}

bool AozoraDecoder::Open(TextModeReader& reader, const std::string& path) {
    length_ = 0;
    carried_.clear();
    carriedPlace_ = 0;
    dropped_.clear();
    jumps_.Reset();
    noted_.clear();
    notations_.clear();
    chunkOffset_ = textEnd_ = 0;
    ended_ = false;
    return encoding_->Open(reader, path);
}

// A raw piece ends in a CR only when no LF follows it, and so does this one.
std::span<const unsigned char> AozoraDecoder::NextChunk() {
    const std::span<const unsigned char> raw = NextRawChunk(0);
    dropped_.clear();
    if (raw.empty()) return raw;
    unsigned char* const end = DropCarriageReturnsBeforeLineFeeds(text_.data(), text_.data() + length_, dropped_);
    // The k-th CR left out stood at dropped_[k] + k of the raw piece.
    std::size_t before = 0;
    for (NotedCharacter& noted : noted_) {
        while (before < dropped_.size() && dropped_[before] + before < noted.at) ++before;
        noted.at -= before;
    }
    return {text_.data(), end};
}

std::span<const unsigned char> AozoraDecoder::NextRawChunk(std::size_t keep) {
    if (keep > 0) std::memmove(text_.data(), text_.data() + length_ - keep, keep);
    length_ = keep;
    chunkOffset_ = textEnd_ - keep;
    noted_.clear();
    notations_.clear();
    // Text left out between a CR and an LF puts them side by side: a piece that ends in a CR
    // goes on until it is told what follows.
    while (!ended_ && (length_ == keep || text_[length_ - 1] == '\r')) ReadOn();
    std::size_t begin = 0;
    for (NotedCharacter& noted : noted_) {
        noted.notation = std::string_view(notations_).substr(begin, noted.notation.size());
        begin += noted.notation.size();
    }
    return {text_.data(), length_};
}

void AozoraDecoder::PassOverLinesWithout(std::span<const std::string> needles) {
    passNeedles_.assign(needles.begin(), needles.end());
    if (!passNeedles_.empty()) passNeedles_.emplace_back(kNotationStarts[3].substr(0, 2));  // ※
}

void AozoraDecoder::ForgetPlacesBefore(std::uint64_t place) {
    encoding_->ForgetPlacesBefore(place + jumps_.ShiftAt(place));
    jumps_.ForgetBefore(place);
}

std::uint64_t AozoraDecoder::MappedFileOffset(std::uint64_t place) const {
    return encoding_->FileOffset(place + jumps_.ShiftAt(place));
}

void AozoraDecoder::ReadOn() {
    const std::span<const unsigned char> piece = encoding_->NextRawChunk(0);
    if (piece.empty()) {
        ended_ = true;
        Read(carried_, carriedPlace_, true);
        carriedPlace_ += carried_.size();
        carried_.clear();
        return;
    }
    if (carried_.empty()) {
        const std::uint64_t place = encoding_->ChunkOffset();
        const std::size_t taken = Read(piece, place, false);
        carried_.assign(piece.begin() + static_cast<std::ptrdiff_t>(taken), piece.end());
        carriedPlace_ = place + taken;
        return;
    }
    carried_.insert(carried_.end(), piece.begin(), piece.end());
    const std::size_t taken = Read(carried_, carriedPlace_, false);
    carried_.erase(carried_.begin(), carried_.begin() + static_cast<std::ptrdiff_t>(taken));
    carriedPlace_ += taken;
}

// Text runs are appended whole, from run on up to the next notation. The codes are framed 64
// bytes at a time (CodeStartMask) from a byte known to begin one, and each byte pair that may
// begin a notation and begins a code is looked at.
std::size_t AozoraDecoder::Read(std::span<const unsigned char> input, std::uint64_t encodingPlace, bool ended) {
    const unsigned char* const data = input.data();
    const std::size_t size = input.size();
    Reserve(size);
    std::size_t run = 0;  // the text not appended yet begins here
    std::size_t unpassed = 0;  // up to here the lines are known to hold a needle
    // Reads the notation that may begin at the code at at: where the text goes on after it (at
    // + 2 for a code that begins none), or size + 1 when only what follows the input can tell.
    auto readNotationAt = [&](std::size_t at) -> std::size_t {
        if (!passNeedles_.empty() && at >= unpassed) {
            if (const std::size_t passed = PassedLinesEnd(input, at); passed != 0) {
                Append(data + run, data + passed, encodingPlace + run);
                return run = passed;
            }
            // The rest of its line is read: its notations need not ask again.
            const void* const lineEnd = std::memchr(data + at, '\n', size - at);
            unpassed = lineEnd != nullptr ? static_cast<std::size_t>(static_cast<const unsigned char*>(lineEnd) - data) : size;
        }
        const unsigned char second = data[at + 1];
        if (second == kRubyBase) {
            Append(data + run, data + at, encodingPlace + run);
            return run = at + 2;
        }
        const bool gaiji = second == kGaijiMark;
        const std::string_view opening = gaiji ? kNotationStarts[3] : second == kRubyOpen ? kNotationStarts[1] : kNotationStarts[2];
        const std::size_t compared = std::min(opening.size(), size - at);
        if (std::memcmp(data + at, opening.data(), compared) != 0) return at + 2;
        if (compared < opening.size()) return ended ? at + 2 : size + 1;
        const std::size_t close = CloseOf(input, gaiji ? at + 2 : at, second != kRubyOpen, ended);
        if (close == 0) return at + 2;
        if (close > size) return close;
        Append(data + run, data + at, encodingPlace + run);
        if (!gaiji) return run = close;
        const std::span<const unsigned char> notation(data + at, close - at);
        const std::string_view named(reinterpret_cast<const char*>(data + at + kGaijiOpening),
                                     close - at - kGaijiOpening - 2);
        if (const CharCode code = CodeOfGaijiNotation(named); code != 0) {
            const std::size_t length = code > 0xFF ? 2 : 1;
            NoteCharacter(length, code, notation);
            JumpTo(encodingPlace + at);
            if (length == 2) text_[length_++] = static_cast<unsigned char>(code >> 8);
            text_[length_++] = static_cast<unsigned char>(code & 0xFF);
            textEnd_ += length;
            run = close;
        } else {
            NoteCharacter(notation.size(), 0, notation);
            run = at;
        }
        return close;
    };
    auto holdBack = [&](std::size_t at) {
        Append(data + run, data + at, encodingPlace + run);
        JumpTo(encodingPlace + at);
        return at;
    };
    std::size_t at = 0;  // a code begins here
    while (at + kBlock < size) {
        CodeStartMask starts;
        std::size_t block = at;
        std::size_t next = at;  // where the text goes on
        for (; block + kBlock < size && next < block + kBlock; block += kBlock) {
            std::uint64_t high = 0;
            std::uint64_t found = NotationCodes(data + block, high);
            found &= starts.Next(high);
            if (next > block) found &= ~0ull << (next - block);
            while (found != 0) {
                next = readNotationAt(block + static_cast<std::size_t>(std::countr_zero(found)));
                if (next > size) return holdBack(block + static_cast<std::size_t>(std::countr_zero(found)));
                if (next >= block + kBlock) break;
                found &= ~0ull << (next - block);
            }
        }
        // On from the code after the last notation, or from the block the framing reached.
        at = next > block ? next : block;
        if (next <= block && starts.NextIsSecondByte()) ++at;
    }
    // The last bytes code by code.
    while (at + 1 < size) {
        if (data[at] != kNotationLead) {
            at += StartsTwoByteCode(data[at]) ? 2 : 1;
            continue;
        }
        const std::size_t next = readNotationAt(at);
        if (next > size) return holdBack(at);
        at = next;
    }
    const std::size_t taken = ended ? size : HeldBack(input, std::min(at, size));
    Append(data + run, data + taken, encodingPlace + run);
    JumpTo(encodingPlace + taken);
    return taken;
}

std::size_t AozoraDecoder::CloseOf(std::span<const unsigned char> input, std::size_t at, bool annotation,
                                   bool ended) const {
    const std::size_t size = input.size();
    const std::size_t limit = at + kMaxNotation;
    const std::size_t undecided = ended ? 0 : size + 1;
    int depth = 0;
    while (at < limit) {
        if (at >= size) return undecided;
        const unsigned char first = input[at];
        if (first == '\n' || first == '\r') return 0;
        if (!StartsTwoByteCode(first)) {
            ++at;
            continue;
        }
        if (at + 1 >= size) return undecided;
        if (first == kNotationLead) {
            const unsigned char second = input[at + 1];
            if (annotation && second == kBracketOpen) ++depth;
            if (annotation && second == kBracketClose && --depth == 0) return at + 2;
            if (!annotation && second == kRubyClose) return at + 2;
        }
        at += 2;
    }
    return 0;
}

void AozoraDecoder::Append(const unsigned char* begin, const unsigned char* end, std::uint64_t encodingPlace) {
    if (begin == end) return;
    JumpTo(encodingPlace);
    std::memcpy(text_.data() + length_, begin, static_cast<std::size_t>(end - begin));
    length_ += static_cast<std::size_t>(end - begin);
    textEnd_ += static_cast<std::uint64_t>(end - begin);
}

void AozoraDecoder::JumpTo(std::uint64_t encodingPlace) {
    if (textEnd_ + jumps_.LastShift() != encodingPlace) jumps_.JumpTo(textEnd_, encodingPlace - textEnd_);
}

std::size_t AozoraDecoder::PassedLinesEnd(std::span<const unsigned char> input, std::size_t at) const {
    const unsigned char* const data = input.data();
    const unsigned char* const end = data + input.size();
    // Whether the line feed at feed ends a line both in the text as read and as it stands. A
    // byte 0x0A is the second byte of a code after a first byte (0x80 or above), and a CR
    // before it is left out of the text: the byte before them must be below 0x80, so that it
    // ends a code, and that code must stay in the text, which the last code of a ruby, an
    // annotation or a "｜" does not (the text before it might end in a first byte, or a CR).
    const auto sure = [data](const unsigned char* feed) {
        auto last = static_cast<std::size_t>(feed - data);  // just after the byte before it and its CR
        if (last > 0 && data[last - 1] == '\r') --last;
        if (last < 2 || data[last - 1] >= 0x80 || data[last - 1] == '\r') return false;
        const unsigned char second = data[last - 1];
        return !(data[last - 2] == kNotationLead &&
                 (second == kRubyClose || second == kBracketClose || second == kRubyBase));
    };
    const unsigned char* lineStart = nullptr;
    for (const unsigned char* feed = data + at; feed > data && lineStart == nullptr;) {
        --feed;
        if (*feed == '\n' && sure(feed)) lineStart = feed + 1;
    }
    if (lineStart == nullptr) return 0;
    // Found anywhere, not only where a code starts: the lines passed over hold none. They end
    // before the line of the one found, and before a line feed that is not sure.
    const unsigned char* const found = FindAnyBytes(lineStart, end, passNeedles_);
    const unsigned char* passedEnd = nullptr;
    for (auto feed = static_cast<const unsigned char*>(std::memchr(lineStart, '\n', static_cast<std::size_t>(found - lineStart)));
         feed != nullptr && sure(feed);
         feed = static_cast<const unsigned char*>(std::memchr(feed + 1, '\n', static_cast<std::size_t>(found - feed - 1)))) {
        passedEnd = feed + 1;
    }
    return passedEnd != nullptr && passedEnd > data + at ? static_cast<std::size_t>(passedEnd - data) : 0;
}

// Only the last bytes may begin a notation that goes on after them: the codes are framed from
// a few bytes before the end.
std::size_t AozoraDecoder::HeldBack(std::span<const unsigned char> input, std::size_t from) const {
    const std::size_t size = input.size();
    constexpr std::size_t kLongestStart = kGaijiOpening;
    std::size_t at = from;
    if (size - at > kLongestStart + 2) {
        const std::size_t near = size - kLongestStart;
        std::size_t codeStart = near;
        while (codeStart > at && input[codeStart - 1] >= 0x80) --codeStart;
        at = codeStart + (near - codeStart) / 2 * 2;
    }
    while (at < size) {
        const std::size_t length = StartsTwoByteCode(input[at]) ? 2 : 1;
        if (at + length > size || CouldBeginNotation(input.data() + at, size - at)) return at;
        at += length;
    }
    return size;
}

// Read's text never outgrows its input.
void AozoraDecoder::Reserve(std::size_t input) {
    if (text_.size() < length_ + input) text_.resize(length_ + input);
}

void AozoraDecoder::NoteCharacter(std::size_t length, CharCode code, std::span<const unsigned char> notation) {
    // The notation is read from notations_ once the piece is whole.
    noted_.push_back({length_, length, code, std::string_view(reinterpret_cast<const char*>(notation.data()), notation.size())});
    notations_.append(reinterpret_cast<const char*>(notation.data()), notation.size());
}

#include "search/aozora_decoder.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "search/aozora_gaiji.h"
#include "search/char_code.h"
#include "search/needle_search.h"

namespace {

// The notation's codes all begin with 0x81; their second bytes.
constexpr unsigned char kNotationLead = 0x81;
constexpr unsigned char kRubyBase = 0x62;      // ｜
constexpr unsigned char kRubyOpen = 0x73;      // 《
constexpr unsigned char kRubyClose = 0x74;     // 》
constexpr unsigned char kBracketOpen = 0x6D;   // ［
constexpr unsigned char kBracketClose = 0x6E;  // ］
constexpr unsigned char kGaijiMark = 0xA6;     // ※

// Where a notation begins: ｜, 《, ［＃ and ※［＃. A code's second byte may look like the first of
// these: where one is found, the codes before it tell whether it begins a code.
const std::string kNotationStarts[] = {"\x81\x62", "\x81\x73", "\x81\x6D\x81\x94", "\x81\xA6\x81\x6D\x81\x94"};
constexpr std::size_t kGaijiOpening = 6;  // ※［＃

bool CouldBeginNotation(const unsigned char* at, std::size_t size) {
    return std::any_of(std::begin(kNotationStarts), std::end(kNotationStarts), [&](const std::string& start) {
        return size < start.size() && std::memcmp(at, start.data(), size) == 0;
    });
}

}  // namespace

AozoraDecoder::AozoraDecoder(std::unique_ptr<TextDecoder> encoding)
    : TextDecoder(false), encoding_(std::move(encoding)) {}

bool AozoraDecoder::Open(TextModeReader& reader, const std::string& path) {
    text_.clear();
    carried_.clear();
    carriedPlace_ = 0;
    dropped_.clear();
    jumps_.assign(1, Jump{0, 0});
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
    unsigned char* const end = DropCarriageReturnsBeforeLineFeeds(text_.data(), text_.data() + raw.size(), dropped_);
    // The k-th CR left out stood at dropped_[k] + k of the raw piece.
    std::size_t before = 0;
    for (NotedCharacter& noted : noted_) {
        while (before < dropped_.size() && dropped_[before] + before < noted.at) ++before;
        noted.at -= before;
    }
    return {text_.data(), end};
}

std::span<const unsigned char> AozoraDecoder::NextRawChunk(std::size_t keep) {
    text_.erase(text_.begin(), text_.end() - static_cast<std::ptrdiff_t>(keep));
    chunkOffset_ = textEnd_ - keep;
    noted_.clear();
    notations_.clear();
    // Text left out between a CR and an LF puts them side by side: a piece that ends in a CR
    // goes on until it is told what follows.
    while (!ended_ && (text_.size() == keep || text_.back() == '\r')) ReadOn();
    std::size_t begin = 0;
    for (NotedCharacter& noted : noted_) {
        noted.notation = std::string_view(notations_).substr(begin, noted.notation.size());
        begin += noted.notation.size();
    }
    return {text_.data(), text_.size()};
}

std::uint64_t AozoraDecoder::MappedFileOffset(std::uint64_t place) const {
    const Jump& jump = *(std::upper_bound(jumps_.begin(), jumps_.end(), place,
                                          [](std::uint64_t at, const Jump& next) { return at < next.place; }) -
                         1);
    return encoding_->FileOffset(jump.encodingPlace + (place - jump.place));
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

// Text runs are appended whole, from run on up to the next notation.
std::size_t AozoraDecoder::Read(std::span<const unsigned char> input, std::uint64_t encodingPlace, bool ended) {
    const unsigned char* const data = input.data();
    const std::size_t size = input.size();
    std::size_t at = 0;   // a code begins here
    std::size_t run = 0;  // the text not appended yet begins here
    for (;;) {
        const std::size_t found = static_cast<std::size_t>(FindAnyBytes(data + at, data + size, kNotationStarts) - data);
        if (found >= size) break;
        // Bytes of 0x80 and above pair off from the last byte below 0x80, which ends a code.
        std::size_t codeStart = found;
        while (codeStart > at && data[codeStart - 1] >= 0x80) --codeStart;
        if ((found - codeStart) % 2 != 0) {
            at = found + 1;  // a second byte: the code after it begins there
            continue;
        }
        at = found;
        const unsigned char second = data[at + 1];
        if (second == kRubyBase) {
            Append(data + run, data + at, encodingPlace + run);
            run = at += 2;
            continue;
        }
        const bool gaiji = second == kGaijiMark;
        const std::size_t close = CloseOf(input, gaiji ? at + 2 : at, second != kRubyOpen, ended);
        if (close > size) {
            // Told only by what follows: read again with it.
            Append(data + run, data + at, encodingPlace + run);
            JumpTo(encodingPlace + at);
            return at;
        }
        if (close == 0) {
            at += 2;
            continue;
        }
        if (!gaiji) {
            Append(data + run, data + at, encodingPlace + run);
            run = at = close;
            continue;
        }
        const std::span<const unsigned char> notation(data + at, close - at);
        const std::string_view named(reinterpret_cast<const char*>(data + at + kGaijiOpening),
                                     close - at - kGaijiOpening - 2);
        Append(data + run, data + at, encodingPlace + run);
        if (const std::optional<std::string> code = Cp932OfGaijiNotation(named)) {
            const auto first = static_cast<unsigned char>((*code)[0]);
            NoteCharacter(code->size(),
                          code->size() == 2 ? static_cast<CharCode>(first << 8 | static_cast<unsigned char>((*code)[1]))
                                            : first,
                          notation);
            JumpTo(encodingPlace + at);
            text_.insert(text_.end(), code->begin(), code->end());
            textEnd_ += code->size();
            run = close;
        } else {
            NoteCharacter(notation.size(), 0, notation);
            run = at;
        }
        at = close;
    }
    const std::size_t taken = ended ? size : HeldBack(input, at);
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
    text_.insert(text_.end(), begin, end);
    textEnd_ += static_cast<std::uint64_t>(end - begin);
}

void AozoraDecoder::JumpTo(std::uint64_t encodingPlace) {
    Jump& last = jumps_.back();
    if (last.encodingPlace + (textEnd_ - last.place) == encodingPlace) return;
    if (last.place == textEnd_) {
        last.encodingPlace = encodingPlace;
    } else {
        jumps_.push_back({textEnd_, encodingPlace});
    }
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

void AozoraDecoder::NoteCharacter(std::size_t length, CharCode code, std::span<const unsigned char> notation) {
    // The notation is read from notations_ once the piece is whole.
    noted_.push_back({text_.size(), length, code, std::string_view(reinterpret_cast<const char*>(notation.data()), notation.size())});
    notations_.append(reinterpret_cast<const char*>(notation.data()), notation.size());
}

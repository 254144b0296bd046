#include "search/regex_matcher.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "search/code_search.h"
#include "search/mbcs.h"
#include "search/regex_pattern.h"
#include "search/search_key.h"
#include "texts/cp932_texts.h"

namespace {

// A run's forms hold at most this many variant spellings; characters after the run's first
// ones that would double them again are left to the regular expression.
constexpr std::size_t kMaxRunForms = 16;

// The spellings of a run of characters with their variants, as the literal key spells them.
std::vector<std::string> RunSpellings(std::string_view run, const VariantTable& table) {
    std::vector<std::string> spellings(1);
    std::vector<std::string_view> variants;
    for (std::size_t at = 0; at < run.size(); at += CharLength(run, at)) {
        const std::string_view character = run.substr(at, CharLength(run, at));
        LiteralVariants(character, table, variants);
        if (spellings.size() * (1 + variants.size()) > kMaxRunForms) break;
        const std::size_t count = spellings.size();
        for (const std::string_view variant : variants) {
            for (std::size_t k = 0; k < count; ++k) spellings.push_back(spellings[k] + std::string(variant));
        }
        for (std::size_t k = 0; k < count; ++k) spellings[k].append(character);
    }
    return spellings;
}

}  // namespace

void RegexMatcher::PrepareMatcher(const SearchKey& key) {
    fault_.clear();
    const std::string_view typed = key.KeyForms().empty() ? std::string_view() : std::string_view(key.KeyForms()[0]);
    const std::string expanded = ExpandRegexVariants(typed, key.Variants());
    if (compiled_ && expanded == pattern_) return;
    const int code = regex_.Compile(expanded);
    compiled_ = code == 0;
    pattern_ = expanded;
    needlesChosen_ = false;
    if (!compiled_) {
        fault_ = RegexPatternFault(typed).value_or(regex_.ErrorText(code));
        return;
    }
    PrepareRuns(key);
}

void RegexMatcher::PrepareRuns(const SearchKey& key) {
    runForms_.clear();
    leadingCodes_.clear();
    const std::string_view typed = key.KeyForms()[0];
    const std::string leading = LeadingLiteralCharacter(typed);
    if (!leading.empty()) {
        leadingCodes_.push_back(*FirstCharCode(leading));
        std::vector<std::string_view> variants;
        LiteralVariants(leading, key.Variants(), variants);
        for (const std::string_view variant : variants) {
            const CharCode code = *FirstCharCode(variant);
            if (std::find(leadingCodes_.begin(), leadingCodes_.end(), code) == leadingCodes_.end()) leadingCodes_.push_back(code);
        }
        // More than are looked for at once: every place is tried.
        if (leadingCodes_.size() > kMaxLeadingCodes) leadingCodes_.clear();
    }
    for (const std::string& run : RequiredLiteralRuns(typed)) {
        std::vector<KeyPattern> forms;
        for (const std::string& spelling : RunSpellings(run, key.Variants())) {
            CompileKeyPattern(spelling, forms.emplace_back());
        }
        runForms_.push_back(std::move(forms));
    }
}

bool RegexMatcher::FindHits(std::span<const CharCode> codes, HitSink& sink) {
    batch_.Start(sink);
    if (!compiled_) return batch_.Flush();
    firstCode_ = std::min(leadSlots_, codes.size());
    text_ = codes.subspan(firstCode_);
    // A record where no match can begin is not written out.
    if (!leadingCodes_.empty() && std::none_of(leadingCodes_.begin(), leadingCodes_.end(), [&](CharCode code) {
            return FindCode(text_.data(), text_.data() + text_.size(), code) != text_.data() + text_.size();
        })) {
        return batch_.Flush();
    }
    WriteOutRecord();
    const bool go = leadingCodes_.empty() ? SearchEverywhere() : TryAtLeadingCodes();
    return go && batch_.Flush();
}

// Written by hand, not through a converter: the codes are CP932 bytes already, two-byte codes
// with their first byte high, and a record is written out for every search of it (runs of
// two-byte codes a block at a time, in a loop the compiler makes vector instructions of).
void RegexMatcher::WriteOutRecord() {
    if (bytes_.size() < text_.size() * 2) bytes_.resize(text_.size() * 2);
    unsigned char* const out = bytes_.data();
    const CharCode* const codes = text_.data();
    const std::size_t count = text_.size();
    std::size_t at = 0;
    constexpr std::size_t kBlock = 16;
    std::size_t k = 0;
    while (k < count) {
        if (k + kBlock <= count) {
            bool twoByteCodes = true;
            for (std::size_t i = 0; i < kBlock; ++i) twoByteCodes &= codes[k + i] >= 0x80;
            if (twoByteCodes) {
                for (std::size_t i = 0; i < kBlock; ++i) {
                    out[at + 2 * i] = static_cast<unsigned char>(codes[k + i] >> 8);
                    out[at + 2 * i + 1] = static_cast<unsigned char>(codes[k + i] & 0xFF);
                }
                at += 2 * kBlock;
                k += kBlock;
                continue;
            }
        }
        for (const std::size_t blockEnd = std::min(k + kBlock, count); k < blockEnd; ++k) {
            const CharCode code = codes[k];
            const bool twoBytes = code >= 0x80;
            out[at] = static_cast<unsigned char>(twoBytes ? code >> 8 : code);
            out[at + twoBytes] = static_cast<unsigned char>(code & 0xFF);
            at += 1 + twoBytes;
        }
    }
    byteCount_ = at;
}

void RegexMatcher::Place::MoveToCode(std::span<const CharCode> codes, std::size_t to) {
    for (; code < to; ++code) byte += codes[code] >= 0x80 ? 2 : 1;
}

bool RegexMatcher::Place::MoveToByte(std::span<const CharCode> codes, std::size_t to) {
    while (byte < to) byte += codes[code++] >= 0x80 ? 2 : 1;
    return byte == to;
}

bool RegexMatcher::TakeMatch(Place& place, std::size_t at, std::size_t matchEnd, bool& taken) {
    // Oniguruma takes a half-width katakana byte for a character of its own, where the
    // engines' code holds it with the byte after it: a match that cuts such a code is none.
    taken = place.MoveToByte(text_, at);
    if (!taken) return true;
    Place end = place;
    taken = end.MoveToByte(text_, matchEnd);
    if (!taken) return true;
    Hit hit;
    hit.position = firstCode_ + place.code;
    hit.headLength = end.code - place.code;
    place = end;
    return batch_.Add(0, hit);
}

bool RegexMatcher::SearchEverywhere() {
    const unsigned char* const begin = bytes_.data();
    const unsigned char* const end = begin + byteCount_;
    Place place;  // where the next search starts, at a code
    while (place.byte < byteCount_) {
        std::size_t matchEnd = 0;
        const int at = regex_.Search(begin, end, begin + place.byte, matchEnd);
        if (at == CompiledRegex::kNoMatch) return true;
        if (at < 0) return Failed(at);
        bool taken = false;
        if (!TakeMatch(place, static_cast<std::size_t>(at), matchEnd, taken)) return false;
        // Else on from the next code after the match's start
        if (!taken) place.MoveToByte(text_, static_cast<std::size_t>(at) + 1);
    }
    return true;
}

bool RegexMatcher::TryAtLeadingCodes() {
    const unsigned char* const begin = bytes_.data();
    const unsigned char* const end = begin + byteCount_;
    const CharCode* const codes = text_.data();
    // The next place of each leading code, found once the places tried have passed it
    constexpr std::size_t kUnsought = static_cast<std::size_t>(-1);
    std::array<std::size_t, kMaxLeadingCodes> nextOf;
    nextOf.fill(kUnsought);
    Place place;  // the code tried next
    while (place.code < text_.size()) {
        std::size_t next = text_.size();
        for (std::size_t lead = 0; lead < leadingCodes_.size(); ++lead) {
            if (nextOf[lead] == kUnsought || nextOf[lead] < place.code) {
                nextOf[lead] = static_cast<std::size_t>(
                    FindCode(codes + place.code, codes + text_.size(), leadingCodes_[lead]) - codes);
            }
            next = std::min(next, nextOf[lead]);
        }
        if (next == text_.size()) return true;
        place.MoveToCode(text_, next);
        std::size_t matchEnd = 0;
        const int length = regex_.MatchAt(begin, end, begin + place.byte, matchEnd);
        if (length < 0 && length != CompiledRegex::kNoMatch) return Failed(length);
        bool taken = false;
        if (length >= 0 && !TakeMatch(place, place.byte, matchEnd, taken)) return false;
        if (!taken) place.MoveToCode(text_, next + 1);
    }
    return true;
}
bool RegexMatcher::Failed(int code) {
    fault_ = CompiledRegex::OverRetryLimit(code) ? std::string(texts::kMsgRegexRunaway) : regex_.ErrorText(code);
    return false;
}

std::span<const std::string> RegexMatcher::PrefilterNeedles(const NeedleRules& rules) {
    if (needlesChosen_ && rules == needleRules_) return needles_;
    needles_.clear();
    double cheapest = 0;
    for (const std::vector<KeyPattern>& forms : runForms_) {
        std::vector<std::string> needles = ChooseFormNeedles(forms, rules);
        if (needles.empty()) continue;
        const double cost = std::accumulate(needles.begin(), needles.end(), 0.0,
                                            [&](double sum, const std::string& needle) { return sum + rules.cost(needle); });
        if (needles_.empty() || cost < cheapest) {
            needles_ = std::move(needles);
            cheapest = cost;
        }
    }
    needleRules_ = rules;
    needlesChosen_ = true;
    return needles_;
}

std::unique_ptr<Matcher> RegexMatcher::MakeAnother() const { return std::make_unique<RegexMatcher>(leadSlots_); }

#include "search/regex_matcher.h"

#include <algorithm>
#include <numeric>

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
    for (std::size_t at = 0; at < run.size(); at += CharLength(run, at)) {
        const std::string_view character = run.substr(at, CharLength(run, at));
        const auto variant = table.LookupVariant(character);
        const bool doubles = variant && !variant->empty() && *variant != character;
        if (doubles && spellings.size() * 2 > kMaxRunForms) break;
        const std::size_t count = spellings.size();
        for (std::size_t k = 0; k < count; ++k) {
            if (doubles) spellings.push_back(spellings[k] + std::string(*variant));
            spellings[k].append(character);
        }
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
    const std::string_view typed = key.KeyForms()[0];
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
    bytes_.clear();
    codeOfByte_.clear();
    for (std::size_t k = std::min(leadSlots_, codes.size()); k < codes.size(); ++k) {
        const CharCode code = codes[k];
        codeOfByte_.push_back(static_cast<std::uint32_t>(k));
        if (code >= 0x80) {
            bytes_.push_back(static_cast<unsigned char>(code >> 8));
            codeOfByte_.push_back(kInsideCode);
        }
        bytes_.push_back(static_cast<unsigned char>(code & 0xFF));
    }
    codeOfByte_.push_back(static_cast<std::uint32_t>(codes.size()));

    const unsigned char* const begin = bytes_.data();
    const unsigned char* const end = begin + bytes_.size();
    std::size_t start = 0;
    while (start < bytes_.size()) {
        std::size_t matchEnd = 0;
        const int at = regex_.Search(begin, end, begin + start, matchEnd);
        if (at == CompiledRegex::kNoMatch) break;
        if (at < 0) {
            fault_ = CompiledRegex::OverRetryLimit(at) ? std::string(texts::kMsgRegexRunaway) : regex_.ErrorText(at);
            return false;
        }
        const auto matchStart = static_cast<std::size_t>(at);
        // Oniguruma takes a half-width katakana byte for a character of its own, where the
        // engines' code holds it with the byte after it: a match that cuts such a code is none.
        if (codeOfByte_[matchStart] != kInsideCode && codeOfByte_[matchEnd] != kInsideCode) {
            Hit hit;
            hit.position = codeOfByte_[matchStart];
            hit.headLength = codeOfByte_[matchEnd] - codeOfByte_[matchStart];
            if (!batch_.Add(0, hit)) return false;
            start = matchEnd;
        } else {
            start = matchStart + 1;
            while (codeOfByte_[start] == kInsideCode) ++start;
        }
    }
    return batch_.Flush();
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

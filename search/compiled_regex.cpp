/*
 * Wraps Oniguruma so that a pattern is compiled once and then run on many records. The constructor
 * makes the region and the retry limits that searches share, Compile puts a regex in place, and
 * Search and MatchAt run it, so one Compile must have succeeded before either. Both write the same
 * region, so an object serves one thread at a time. RegexPatternFault finds where a bad pattern
 * breaks by compiling longer and longer prefixes of it.
 */
#include "search/compiled_regex.h"

#include <oniguruma.h>

#include "search/mbcs.h"
#include "texts/cp932_texts.h"

namespace {

OnigEncoding kEncoding = ONIG_ENCODING_SJIS;

// Oniguruma's tables are made once, before any thread compiles a pattern.
void InitializeOniguruma() {
    // A local static is set up once even when several threads arrive together; the others wait
    // until it is done.
    static const bool initialized = [] {
        OnigEncoding encodings[] = {kEncoding};
        onig_initialize(encodings, 1);
        return true;
    }();
    (void)initialized;
}

// An error of a pattern that ends too soon: a longer pattern may have none.
bool EndsTooSoon(int code) {
    switch (code) {
    case ONIGERR_END_PATTERN_AT_LEFT_BRACE:
    case ONIGERR_END_PATTERN_AT_LEFT_BRACKET:
    case ONIGERR_PREMATURE_END_OF_CHAR_CLASS:
    case ONIGERR_END_PATTERN_AT_ESCAPE:
    case ONIGERR_END_PATTERN_AT_META:
    case ONIGERR_END_PATTERN_AT_CONTROL:
    case ONIGERR_END_PATTERN_WITH_UNMATCHED_PARENTHESIS:
    case ONIGERR_END_PATTERN_IN_GROUP:
    case ONIGERR_TOO_SHORT_MULTI_BYTE_STRING:
    case ONIGERR_INVALID_GROUP_NAME:
    case ONIGERR_EMPTY_GROUP_NAME:
    // A name or group may be defined further on, so a reference to it is no final error yet.
    case ONIGERR_UNDEFINED_NAME_REFERENCE:
    case ONIGERR_UNDEFINED_GROUP_REFERENCE:
    case ONIGERR_INVALID_BACKREF:
    case ONIGERR_EMPTY_CHAR_CLASS:
        return true;
    default:
        return false;
    }
}

}  // namespace

CompiledRegex::CompiledRegex() {
    InitializeOniguruma();
    region_ = onig_region_new();
    param_ = onig_new_match_param();
    onig_initialize_match_param(param_);
    onig_set_retry_limit_in_match_of_match_param(param_, kRetryLimitInMatch);
    onig_set_retry_limit_in_search_of_match_param(param_, kRetryLimitInSearch);
}

CompiledRegex::~CompiledRegex() {
    if (regex_ != nullptr) onig_free(regex_);
    // The 1 frees the region itself along with its arrays.
    onig_region_free(region_, 1);
    onig_free_match_param(param_);
}

int CompiledRegex::Compile(std::string_view pattern) {
    const auto* begin = reinterpret_cast<const OnigUChar*>(pattern.data());
    OnigRegex compiled = nullptr;
    OnigErrorInfo info{};
    const int code = onig_new(&compiled, begin, begin + pattern.size(), ONIG_OPTION_FIND_NOT_EMPTY, kEncoding,
                              ONIG_SYNTAX_RUBY, &info);
    if (code != ONIG_NORMAL) {
        // Copied, since par points into memory this object does not own, and ErrorText may be
        // called later.
        errorDetail_ = info.par != nullptr ? std::string(reinterpret_cast<const char*>(info.par),
                                                         static_cast<std::size_t>(info.par_end - info.par))
                                           : std::string();
        return code;
    }
    // The old regex goes only now that the new one has compiled, so a failed Compile leaves it
    // usable.
    if (regex_ != nullptr) onig_free(regex_);
    regex_ = compiled;
    return 0;
}

int CompiledRegex::Search(const unsigned char* begin, const unsigned char* end, const unsigned char* start,
                          std::size_t& matchEnd) {
    // The text is given from begin, not start, so that lookbehind and anchors see what stands
    // before start.
    const int at = onig_search_with_param(regex_, begin, end, start, end, region_, ONIG_OPTION_NONE, param_);
    if (at >= 0) matchEnd = static_cast<std::size_t>(region_->end[0]);
    return at;
}

int CompiledRegex::MatchAt(const unsigned char* begin, const unsigned char* end, const unsigned char* at,
                           std::size_t& matchEnd) {
    const int length = onig_match_with_param(regex_, begin, end, at, region_, ONIG_OPTION_NONE, param_);
    // The region counts from begin: a match of 3 bytes at offset 4 returns 3 and sets matchEnd to
    // 7.
    if (length >= 0) matchEnd = static_cast<std::size_t>(region_->end[0]);
    return length;
}

bool CompiledRegex::OverRetryLimit(int code) {
    return code == ONIGERR_RETRY_LIMIT_IN_MATCH_OVER || code == ONIGERR_RETRY_LIMIT_IN_SEARCH_OVER;
}

std::string CompiledRegex::ErrorText(int code) const {
    OnigUChar text[ONIG_MAX_ERROR_MESSAGE_LEN];
    OnigErrorInfo info{};
    info.enc = kEncoding;
    const auto* detail = reinterpret_cast<const OnigUChar*>(errorDetail_.data());
    info.par = const_cast<OnigUChar*>(detail);
    info.par_end = const_cast<OnigUChar*>(detail + errorDetail_.size());
    const int length = onig_error_code_to_str(text, code, &info);
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length > 0 ? length : 0));
}

std::optional<std::string> RegexPatternFault(std::string_view pattern) {
    CompiledRegex regex;
    const int code = regex.Compile(pattern);
    if (code == 0) return std::nullopt;
    std::size_t characters = 0;
    int fault = code;
    // Steps by whole characters, so no prefix ends inside a two-byte one. For "a)b", "a" compiles
    // and "a)" fails for good, giving character 2; for "(a" each prefix only ends too soon, so the
    // whole pattern's code stays and the count is 2.
    for (std::size_t at = 0; at < pattern.size(); at += CharLength(pattern, at)) {
        ++characters;
        const int prefixCode = regex.Compile(pattern.substr(0, at + CharLength(pattern, at)));
        if (prefixCode != 0 && !EndsTooSoon(prefixCode)) {
            fault = prefixCode;
            break;
        }
    }
    std::string message(texts::kMsgRegexFaultBefore);
    message += std::to_string(characters);
    message += texts::kMsgRegexFaultAfter;
    // The last prefix compiled is the one that gave fault, so the stored detail belongs to it.
    message += regex.ErrorText(fault);
    return message;
}

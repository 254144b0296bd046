/*
 * Cuts a regular expression into tokens and uses where they lie to add variants to its literal
 * characters or to pull out the ones every match needs. PatternLexer walks the pattern once; its
 * tokens stand end to end in pattern order and hold offsets, not text, so they are read against
 * the same pattern. ExpandRegexVariants, LeadingLiteralCharacter and RequiredLiteralRuns each lex
 * for themselves and act on the Literal tokens. A character that expansion has put in a bracket or
 * group no longer counts as leading or as part of a run, so those two find more in a pattern not
 * yet expanded.
 */
#include "search/regex_pattern.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "search/char_code.h"
#include "search/mbcs.h"

namespace {

// One piece of a pattern as its syntax reads it.
struct PatternToken {
    // Only Literal tokens take variants or enter a run; Other is whatever passes through
    // untouched, such as escapes, anchors, brackets and group signs.
    enum class Kind { Literal, Quantifier, Alternation, Other };
    Kind kind = Kind::Other;
    std::size_t offset = 0;
    std::size_t length = 0;
    bool inBracket = false;
    bool rangeEnd = false;     // an end of a range in a bracket
    std::size_t depth = 0;     // groups around it
    bool allowsNone = false;   // a quantifier that allows no repetition ("*", "?", "{0,")
    bool repeats = false;      // a quantifier that allows more than one ("+", "*", "{2}")
};

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsHexDigit(char c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Reads a pattern into tokens. Characters after a backslash belong to its escape; group names,
// comments, options and POSIX brackets are one token each.
class PatternLexer {
public:
    explicit PatternLexer(std::string_view pattern) : p_(pattern) {}

    // Empties the lexer as it returns, so a lexer gives its tokens once.
    std::vector<PatternToken> Tokens() {
        while (at_ < p_.size()) {
            if (bracketDepth_ > 0) {
                ReadInBracket();
            } else {
                ReadOutside();
            }
        }
        return std::move(tokens_);
    }

private:
    // Past the end this reads as a zero byte, so looking ahead in a pattern that is cut short
    // needs no bounds check.
    char At(std::size_t offset) const { return offset < p_.size() ? p_[offset] : '\0'; }

    // Stamps the token with the current depths and then moves at_, which nothing else does.
    // Callers change a depth before or after this call to decide on which side of a group or
    // bracket the sign counts.
    void Add(PatternToken::Kind kind, std::size_t length) {
        PatternToken token;
        token.kind = kind;
        token.offset = at_;
        token.length = length;
        token.inBracket = bracketDepth_ > 0;
        token.depth = groupDepth_;
        tokens_.push_back(token);
        at_ += length;
    }

    // The length up to and with the first close after from, or to the end.
    std::size_t UpTo(std::size_t from, char close) const {
        // Steps by whole characters, because the second byte of a CP932 character can equal an
        // ASCII sign such as "}". The length returned counts from at_, not from where the search
        // began.
        std::size_t end = from;
        while (end < p_.size() && p_[end] != close) end += CharLength(p_, end);
        return (end < p_.size() ? end + 1 : end) - at_;
    }

    std::size_t EscapeLength() const {
        const std::size_t next = at_ + 1;
        if (next >= p_.size()) return 1;
        const char c = p_[next];
        std::size_t end = next + CharLength(p_, next);
        auto takeWhile = [&](auto accepts, std::size_t most) {
            for (std::size_t n = 0; n < most && end < p_.size() && accepts(p_[end]); ++n) ++end;
        };
        if ((c == 'x' || c == 'o' || c == 'p' || c == 'P' || c == 'u') && At(end) == '{') return UpTo(end, '}');
        if ((c == 'k' || c == 'g') && (At(end) == '<' || At(end) == '\'')) return UpTo(end + 1, At(end) == '<' ? '>' : '\'');
        if (c == 'x') takeWhile(IsHexDigit, 2);
        if (c == 'u') takeWhile(IsHexDigit, 4);
        if (IsAsciiDigit(c)) takeWhile(IsAsciiDigit, 3);
        if (c == 'c') end += end < p_.size() ? CharLength(p_, end) : 0;
        if ((c == 'C' || c == 'M') && At(end) == '-') end += 1 + (end + 1 < p_.size() ? CharLength(p_, end + 1) : 0);
        return end - at_;
    }

    void ReadOutside() {
        const char c = p_[at_];
        switch (c) {
        case '\\':
            Add(PatternToken::Kind::Other, EscapeLength());
            return;
        case '[':
            OpenBracket();
            return;
        case '(':
            ReadGroupStart();
            return;
        case ')':
            // An unmatched ")" leaves the depth at 0, where the unsigned count would wrap round.
            // Lowering it before Add gives ")" the same depth as its "(".
            if (groupDepth_ > 0) --groupDepth_;
            Add(PatternToken::Kind::Other, 1);
            return;
        case '|':
            Add(PatternToken::Kind::Alternation, 1);
            return;
        case '*':
        case '+':
        case '?':
            // "*" sets both flags, "+" only repeats, "?" only allowsNone.
            ReadQuantifier(1, c != '+', c != '?');
            return;
        case '{':
            if (IntervalLength()) return;
            Add(PatternToken::Kind::Literal, 1);
            return;
        case '.':
        case '^':
        case '$':
            Add(PatternToken::Kind::Other, 1);
            return;
        default:
            Add(PatternToken::Kind::Literal, CharLength(p_, at_));
        }
    }

    // A quantifier, with the "?" or "+" after it that makes it lazy or possessive.
    void ReadQuantifier(std::size_t length, bool allowsNone, bool repeats) {
        if (At(at_ + length) == '?' || At(at_ + length) == '+') ++length;
        Add(PatternToken::Kind::Quantifier, length);
        tokens_.back().allowsNone = allowsNone;
        tokens_.back().repeats = repeats;
    }

    // "{n}", "{n,}", "{,m}", "{n,m}" are read as a quantifier (and true returned); another
    // "{" is a literal.
    bool IntervalLength() {
        // Nothing is consumed until the closing "}" is seen, so on false at_ still stands at the
        // "{".
        std::size_t end = at_ + 1;
        const std::size_t minStart = end;
        while (IsAsciiDigit(At(end))) ++end;
        const std::string_view min = p_.substr(minStart, end - minStart);
        bool comma = false;
        std::string_view max;
        if (At(end) == ',') {
            comma = true;
            const std::size_t maxStart = ++end;
            while (IsAsciiDigit(At(end))) ++end;
            max = p_.substr(maxStart, end - maxStart);
        }
        if (At(end) != '}' || (min.empty() && max.empty())) return false;
        // "{0,1}" allows none and does not repeat; "{2,}" repeats, as an empty max sets no upper
        // bound; "{,3}" allows none, as a missing min counts as zero.
        const bool allowsNone = min.empty() || min.find_first_not_of('0') == std::string_view::npos;
        const bool repeats = comma ? max != "1" && max != "0" : !(min == "1" || min == "0");
        ReadQuantifier(end + 1 - at_, allowsNone, repeats);
        return true;
    }

    void ReadGroupStart() {
        if (At(at_ + 1) != '?') {
            Add(PatternToken::Kind::Other, 1);
            ++groupDepth_;
            return;
        }
        const char kind = At(at_ + 2);
        // The comment's ")" is taken with it; read on its own it would lower the depth of a group
        // that was never opened.
        if (kind == '#') {
            Add(PatternToken::Kind::Other, UpTo(at_ + 3, ')'));
            return;
        }
        // "(?<=" and "(?<!" are lookbehinds, not names, and go on to the code below. A name is
        // taken whole so that its letters do not become literals.
        if ((kind == '<' && At(at_ + 3) != '=' && At(at_ + 3) != '!') || kind == '\'') {
            Add(PatternToken::Kind::Other, UpTo(at_ + 3, kind == '<' ? '>' : '\''));
            ++groupDepth_;
            return;
        }
        // Options, lookaround and atomic groups: ASCII up to ":" or ")" or the group's text.
        std::size_t end = at_ + 2;
        while (end < p_.size() && (IsAsciiLetter(p_[end]) || p_[end] == '-')) ++end;
        if (At(end) == ')') {  // options for the rest of the group: no group of its own
            Add(PatternToken::Kind::Other, end + 1 - at_);
            return;
        }
        if (At(end) == ':' || At(end) == '=' || At(end) == '!' || At(end) == '>' || At(end) == '~') ++end;
        else if (At(end) == '<' && (At(end + 1) == '=' || At(end + 1) == '!')) end += 2;
        // "(?i-m:" is a token of 6 bytes and "(?<=" one of 4; the text after it is read as usual,
        // one group deeper.
        Add(PatternToken::Kind::Other, end - at_);
        ++groupDepth_;
    }

    void OpenBracket() {
        bracketStart_ = at_;
        ++bracketDepth_;
        // "[^" is one token, so that the "^" is not taken for a member of the class.
        Add(PatternToken::Kind::Other, At(at_ + 1) == '^' ? 2 : 1);
    }

    void ReadInBracket() {
        const char c = p_[at_];
        // A "]" standing first is a literal, in "[]a]" as in "[^]a]", and so is a "-" standing
        // first.
        const bool first = at_ == bracketStart_ + 1 || (at_ == bracketStart_ + 2 && p_[bracketStart_ + 1] == '^');
        if (c == '\\') {
            Add(PatternToken::Kind::Other, EscapeLength());
        } else if (c == '[' && At(at_ + 1) == ':') {
            Add(PatternToken::Kind::Other, UpTo(at_ + 2, ']'));
        } else if (c == '[') {
            OpenBracket();
        } else if (c == ']' && !first) {
            --bracketDepth_;
            Add(PatternToken::Kind::Other, 1);
        } else if (c == '&' && At(at_ + 1) == '&') {
            Add(PatternToken::Kind::Other, 2);
        } else if (c == '-' && !first && At(at_ + 1) != ']') {
            // In "[一-十]" the 一 is already a token when the "-" is met, so it is marked afterwards,
            // while 十 is read here at once. An escape or a nested bracket after the "-" is left to
            // the next turn of the loop.
            if (!tokens_.empty() && tokens_.back().kind == PatternToken::Kind::Literal) tokens_.back().rangeEnd = true;
            Add(PatternToken::Kind::Other, 1);
            if (at_ < p_.size() && p_[at_] != '\\' && p_[at_] != '[') {
                Add(PatternToken::Kind::Literal, CharLength(p_, at_));
                tokens_.back().rangeEnd = true;
            }
        } else {
            Add(PatternToken::Kind::Literal, CharLength(p_, at_));
        }
    }

    std::string_view p_;
    std::size_t at_ = 0;
    std::size_t bracketDepth_ = 0;
    std::size_t bracketStart_ = 0;  // of the innermost bracket
    std::size_t groupDepth_ = 0;
    std::vector<PatternToken> tokens_;
};

bool IsWholeCharacter(std::string_view text) {
    return !text.empty() && CharLength(text, 0) == text.size();
}

// A variant's text as a literal of the pattern: a sign that means something there is escaped.
std::string AsLiteral(std::string_view text, bool inBracket) {
    // Beside other members of a class, a bare "-" could form a range and a bare "&" an "&&";
    // outside a bracket neither needs escaping.
    const std::string_view signs = inBracket ? "\\[]^-&" : "\\[](){}.*+?^$|";
    std::string literal;
    // Only the first byte of each character is compared: ソ is 83 5C in CP932, and its second byte
    // must not be escaped as a backslash.
    for (std::size_t at = 0; at < text.size(); at += CharLength(text, at)) {
        if (signs.find(text[at]) != std::string_view::npos) literal += '\\';
        literal += text.substr(at, CharLength(text, at));
    }
    return literal;
}

}  // namespace

void LiteralVariants(std::string_view character, const VariantTable& table, std::vector<std::string_view>& variants) {
    table.LookupVariants(character, variants);
    // An empty variant would let the character match nothing at all, and the character itself
    // would only stand there twice.
    std::erase_if(variants, [&](std::string_view variant) { return variant.empty() || variant == character; });
}

std::string ExpandRegexVariants(std::string_view pattern, const VariantTable& table) {
    std::string expanded;
    // The end of the pattern text already written out. In "a国b", 国 lies at 1: "a" is copied,
    // "[国國]" follows, copied becomes 3, and the tail "b" is added after the loop.
    std::size_t copied = 0;
    std::vector<std::string_view> variants;
    for (const PatternToken& token : PatternLexer(pattern).Tokens()) {
        // Variants put beside a range's end would change which characters the range covers.
        if (token.kind != PatternToken::Kind::Literal || token.rangeEnd) continue;
        const std::string_view character = pattern.substr(token.offset, token.length);
        LiteralVariants(character, table, variants);
        // A class matches one character, so a longer variant would fall apart into separate
        // members.
        if (token.inBracket) std::erase_if(variants, [](std::string_view variant) { return !IsWholeCharacter(variant); });
        if (variants.empty()) continue;
        const bool oneCharacterEach = std::all_of(variants.begin(), variants.end(), IsWholeCharacter);
        expanded.append(pattern.substr(copied, token.offset - copied));
        if (token.inBracket) {
            expanded.append(character);
            for (const std::string_view variant : variants) expanded.append(AsLiteral(variant, true));
        } else if (oneCharacterEach) {
            // The brackets keep the character and its variants one unit, so a quantifier that
            // follows applies to them all.
            expanded.append("[").append(AsLiteral(character, true));
            for (const std::string_view variant : variants) expanded.append(AsLiteral(variant, true));
            expanded.append("]");
        } else {
            // The group does not capture, so the pattern's own groups keep their numbers for back
            // references.
            expanded.append("(?:").append(AsLiteral(character, false));
            for (const std::string_view variant : variants) expanded.append("|").append(AsLiteral(variant, false));
            expanded.append(")");
        }
        copied = token.offset + token.length;
    }
    expanded.append(pattern.substr(copied));
    return expanded;
}

namespace {

// Whether a token is a two-byte literal character outside every group and bracket.
bool IsRunCharacter(const PatternToken& token, std::string_view pattern) {
    const std::string_view character = pattern.substr(token.offset, token.length);
    // Text inside a group may be optional, negated by a lookaround or one of several alternatives,
    // so only depth 0 is sure to be matched.
    return token.kind == PatternToken::Kind::Literal && !token.inBracket && token.depth == 0 && token.length == 2 &&
           IsWholeCharacter(character);
}

bool HasTopLevelAlternative(const std::vector<PatternToken>& tokens) {
    // In "思|国" neither character is required. A "|" inside a group does not matter here, since the
    // text outside the group is still needed.
    return std::any_of(tokens.begin(), tokens.end(), [](const PatternToken& token) {
        return token.kind == PatternToken::Kind::Alternation && token.depth == 0;
    });
}

}  // namespace

std::string LeadingLiteralCharacter(std::string_view pattern) {
    const std::vector<PatternToken> tokens = PatternLexer(pattern).Tokens();
    if (tokens.empty() || !IsRunCharacter(tokens[0], pattern) || HasTopLevelAlternative(tokens)) return {};
    // "思?い" can begin with い, so it has no leading character; "思+い" keeps 思, as at least one must
    // stand there.
    if (tokens.size() > 1 && tokens[1].kind == PatternToken::Kind::Quantifier && tokens[1].allowsNone) return {};
    // "\K" starts the match anew where it stands.
    const bool keeps = std::any_of(tokens.begin(), tokens.end(), [&](const PatternToken& token) {
        // Whole tokens are compared, so an escaped backslash followed by the letter K is not
        // mistaken for it. One inside a group counts too.
        return pattern.substr(token.offset, token.length) == "\\K";
    });
    return keeps ? std::string() : std::string(pattern.substr(0, tokens[0].length));
}

// "東京+都" gives "東京" and "都"; "東京?都" gives "東" and "都".
std::vector<std::string> RequiredLiteralRuns(std::string_view pattern) {
    const std::vector<PatternToken> tokens = PatternLexer(pattern).Tokens();
    if (HasTopLevelAlternative(tokens)) return {};
    std::vector<std::string> runs;
    std::string run;
    auto endRun = [&] {
        // Several breaks in a row add no empty runs, and clear leaves the moved-from string ready
        // for the next one.
        if (!run.empty()) runs.push_back(std::move(run));
        run.clear();
    };
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const PatternToken& token = tokens[k];
        const std::string_view character = pattern.substr(token.offset, token.length);
        // Whatever else stands between two characters may match text of its own, so they need not
        // be neighbours in the record and the run ends.
        if (!IsRunCharacter(token, pattern) || FirstCharCode(character) == kGapMarkCode) {
            endRun();
            continue;
        }
        const PatternToken* next = k + 1 < tokens.size() ? &tokens[k + 1] : nullptr;
        const bool quantified = next != nullptr && next->kind == PatternToken::Kind::Quantifier;
        if (quantified && next->allowsNone) {
            endRun();
            continue;
        }
        run.append(character);
        // A repeated character joins the run once, since one always follows what stands before it;
        // what comes after it starts a new run.
        if (quantified && next->repeats) endRun();
    }
    // A run that reaches the end of the pattern has no later token to close it.
    endRun();
    return runs;
}

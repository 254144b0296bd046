#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "search/compiled_regex.h"
#include "search/key_pattern.h"
#include "search/matcher.h"

// The key as a regular expression (Oniguruma's Ruby syntax) on the record's codes, written
// out as their CP932 bytes: a hit is a match that starts and ends where codes start and is not
// empty, its codes the match. Each literal character of the pattern also matches its variant
// (regex_pattern.h). The literal runs every match holds, with their variants, are the needles a
// prefilter looks for; a pattern whose every match begins with one literal character is tried
// only where that character or its variant stands.
class RegexMatcher final : public Matcher {
public:
    // The first leadSlots codes of every record are not its text (the KWIC search's lead slots).
    explicit RegexMatcher(std::size_t leadSlots = 0) : leadSlots_(leadSlots) {}

    void PrepareMatcher(const SearchKey& key) override;
    bool FindHits(std::span<const CharCode> codes, HitSink& sink) override;
    std::span<const std::string> PrefilterNeedles(const NeedleRules& rules) override;
    std::unique_ptr<Matcher> MakeAnother() const override;
    std::string_view Fault() const override { return fault_; }

private:
    // A place in the record's text: a code and the byte it begins at in the bytes written out.
    struct Place {
        std::size_t code = 0;
        std::size_t byte = 0;
        void MoveToCode(std::span<const CharCode> codes, std::size_t to);
        // False when no code begins at byte to; the place is then the first code after it.
        bool MoveToByte(std::span<const CharCode> codes, std::size_t to);
    };

    void PrepareRuns(const SearchKey& key);
    void WriteOutRecord();
    // A match found from place, in bytes [at, matchEnd): its hit, and place moved to its end,
    // when it neither begins nor ends inside a code (taken). False when the sink stopped the
    // matcher.
    bool TakeMatch(Place& place, std::size_t at, std::size_t matchEnd, bool& taken);
    bool SearchEverywhere();
    bool TryAtLeadingCodes();
    // Keeps the fault of a failed match; false.
    bool Failed(int code);

    // A leading character and its variants
    static constexpr std::size_t kMaxLeadingCodes = 4;

    const std::size_t leadSlots_;
    std::string pattern_;          // as expanded by the variants, compiled into regex_
    bool compiled_ = false;
    CompiledRegex regex_;
    std::string fault_;
    // The required literal runs, each as its forms with the variants
    std::vector<std::vector<KeyPattern>> runForms_;
    // The codes every match begins with, the leading character's and its variant's; none
    // when the pattern has no leading character
    std::vector<CharCode> leadingCodes_;
    // The record being searched: its text after the lead slots, and its bytes written out
    std::size_t firstCode_ = 0;
    std::span<const CharCode> text_;
    std::vector<unsigned char> bytes_;
    std::size_t byteCount_ = 0;
    HitBatch batch_;
    // The last choice of needles and the rules it was made by
    bool needlesChosen_ = false;
    NeedleRules needleRules_;
    std::vector<std::string> needles_;
};

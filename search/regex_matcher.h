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
// prefilter looks for.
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
    // Of the bytes written out for a record, those that begin no code.
    static constexpr std::uint32_t kInsideCode = static_cast<std::uint32_t>(-1);

    void PrepareRuns(const SearchKey& key);

    const std::size_t leadSlots_;
    std::string pattern_;          // as expanded by the variants, compiled into regex_
    bool compiled_ = false;
    CompiledRegex regex_;
    std::string fault_;
    // The required literal runs, each as its forms with the variants
    std::vector<std::vector<KeyPattern>> runForms_;
    // Working storage of a record: its bytes, and the code each byte begins
    std::vector<unsigned char> bytes_;
    std::vector<std::uint32_t> codeOfByte_;
    HitBatch batch_;
    // The last choice of needles and the rules it was made by
    bool needlesChosen_ = false;
    NeedleRules needleRules_;
    std::vector<std::string> needles_;
};

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct re_pattern_buffer;
struct re_registers;
struct OnigMatchParamStruct;

// A pattern compiled by Oniguruma for CP932 text: its Shift_JIS encoding, whose byte tables
// take CP932's layout (lead bytes 0x81-0x9F and 0xE0-0xFC, the NEC and IBM rows and the
// user-defined 0xF040-0xF9FC among them; trail bytes 0x40-0x7E and 0x80-0xFC), in its Ruby
// syntax; an empty match is never found. A match that would take more than its retry limits
// ends with an error instead.
class CompiledRegex {
public:
    static constexpr int kNoMatch = -1;  // Oniguruma's ONIG_MISMATCH
    // Backtracking steps of one match attempt, and of one search of a record.
    static constexpr unsigned long kRetryLimitInMatch = 10'000'000;
    static constexpr unsigned long kRetryLimitInSearch = 100'000'000;

    CompiledRegex();
    ~CompiledRegex();
    CompiledRegex(const CompiledRegex&) = delete;
    CompiledRegex& operator=(const CompiledRegex&) = delete;

    // 0, or Oniguruma's error code (the pattern before stays compiled, unless there was none).
    int Compile(std::string_view pattern);

    // The first match in [begin, end) that starts at or after start: its offset from begin, its
    // end's offset in matchEnd; kNoMatch, or another negative code when the search failed.
    int Search(const unsigned char* begin, const unsigned char* end, const unsigned char* start,
               std::size_t& matchEnd);

    // The match that begins at at: its length in bytes, its end's offset from begin in
    // matchEnd; kNoMatch, or another negative code when the match failed.
    int MatchAt(const unsigned char* begin, const unsigned char* end, const unsigned char* at, std::size_t& matchEnd);

    // Whether a Search or MatchAt failed by passing a retry limit.
    static bool OverRetryLimit(int code);

    // Oniguruma's text of an error code of the last Compile or Search (ASCII).
    std::string ErrorText(int code) const;

private:
    re_pattern_buffer* regex_ = nullptr;
    re_registers* region_ = nullptr;
    OnigMatchParamStruct* param_ = nullptr;
    std::string errorDetail_;  // the part of the pattern an error names
};

// Whether the pattern compiles: none when it does, else the message of its fault, in CP932, with
// the place of the fault as the count of its character (the first character whose addition to
// the pattern before it leaves an error that no text after it could mend).
std::optional<std::string> RegexPatternFault(std::string_view pattern);

/*
 * Formats the hit line of a record into line_, which WriteGrepHit then sends to the sink as often
 * as needed, so SetRecord must run before a record's first write.
 */
#include "search/grep_layout.h"

#include <charconv>

#include "search/texts.h"

GrepLayout::GrepLayout(ResultSink& sink) : sink_(sink) { line_.reserve(kMaxLineBytes + 2); }

void GrepLayout::AppendLineNumber(std::uint64_t number) {
    constexpr std::size_t kMinDigits = 6;
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const auto count = static_cast<std::size_t>(end - digits);
    // Pads but never cuts: 42 gives 000042, while 1234567 keeps its seven digits.
    if (count < kMinDigits) line_.append(kMinDigits - count, '0');
    line_.append(digits, count);
}

void GrepLayout::SetRecord(const CharCode* codes, std::size_t length, std::uint64_t firstLine,
                           std::uint64_t lastLine) {
    line_.assign(texts::kGrepLineOpen);
    AppendLineNumber(firstLine);
    line_.push_back('-');
    AppendLineNumber(lastLine);
    line_.append(texts::kGrepLineClose);
    // The cut counts bytes and may leave the first byte of a character alone at the end.
    for (std::size_t slot = 0; slot < length && line_.size() < kMaxLineBytes; ++slot) {
        AppendCodeText(line_, codes[slot]);
    }
    // A two-byte code added at 1,022 bytes makes 1,024, so one byte goes.
    if (line_.size() > kMaxLineBytes) line_.resize(kMaxLineBytes);
}

/*
 * Searches raw UTF-8 bytes for needles and record delimiters given in CP932. Prepare turns both
 * into UTF-8 forms and must have returned true before the searches are used; they only read what
 * it stored. A line feed delimiter has no forms and takes a faster path of its own. The two static
 * methods need no preparation: they tell where CP932 codes may be read out of step and where they
 * fall in again.
 */
#include "search/utf8_record_skim.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "search/needle_search.h"
#include "search/simd.h"
#include "search/utf8_forms.h"

namespace {

constexpr CharCode kCarriageReturnCode = 0x0D;
constexpr CharCode kEndOfTextCode = 0x1A;

bool HoldsLineEnd(const std::string& needle) {
    return needle.find_first_of("\r\n") != std::string::npos;
}

// Looked for 16 bytes at a time from the end.
const unsigned char* LastLineFeed(const unsigned char* from, const unsigned char* to) {
    const unsigned char* p = to;
    for (; p - from >= 16; p -= 16) {
        const std::uint32_t lineFeeds =
            simd::TopBits(simde_mm_cmpeq_epi8(simde_mm_loadu_si128(p - 16), simde_mm_set1_epi8('\n')));
        // Bit i stands for byte p - 16 + i, so the highest set bit is the last line feed. For
        // 0x0408, with bits 3 and 10 set, 31 - 21 gives 10.
        if (lineFeeds != 0) return p - 16 + (31 - std::countl_zero(lineFeeds));
    }
    // Fewer than 16 bytes are left, and loading 16 would read before from.
    while (p > from) {
        if (*--p == '\n') return p;
    }
    return nullptr;
}

}  // namespace

bool Utf8RecordSkim::Prepare(std::span<const std::string> needles, CharCode delimiter) {
    needles_.clear();
    delimiters_.clear();
    delimiter_ = delimiter;
    if (delimiter == kCarriageReturnCode || delimiter == kEndOfTextCode || (delimiter >= 0x80 && delimiter <= 0xFF)) {
        return false;
    }
    for (const std::string& needle : needles) {
        if (HoldsLineEnd(needle)) return false;
        const std::optional<std::vector<std::string>> forms = Utf8FormsOf(needle, kMaxVectorNeedles);
        // The limit holds for the forms of all needles together, because NextNeedle looks for them
        // in one search.
        if (!forms || needles_.size() + forms->size() > kMaxVectorNeedles) return false;
        needles_.insert(needles_.end(), forms->begin(), forms->end());
    }
    if (delimiter != kLineFeedCode) {
        std::string code;
        // The high byte goes first, as Utf8FormsOf reads it: 0x8140 becomes the bytes 81 40.
        if (delimiter > 0xFF) code += static_cast<char>(delimiter >> 8);
        code += static_cast<char>(delimiter & 0xFF);
        const std::optional<std::vector<std::string>> forms = Utf8FormsOf(code, kMaxVectorNeedles);
        // With no form the delimiter could never be found, so this is refused as well.
        if (!forms || forms->empty()) return false;
        delimiters_ = *forms;
    }
    return true;
}

const unsigned char* Utf8RecordSkim::NextNeedle(const unsigned char* from, const unsigned char* end) const {
    // Without a form no needle can stand anywhere, so the whole range is free of them.
    return needles_.empty() ? end : FindAnyBytes(from, end, needles_);
}

const unsigned char* Utf8RecordSkim::NextLineFeed(const unsigned char* from, const unsigned char* end) const {
    const void* const found = std::memchr(from, '\n', static_cast<std::size_t>(end - from));
    return found != nullptr ? static_cast<const unsigned char*>(found) : end;
}

const unsigned char* Utf8RecordSkim::NextDelimiter(const unsigned char* from, const unsigned char* end,
                                                   std::size_t& length) const {
    if (delimiter_ == kLineFeedCode) {
        const unsigned char* const found = NextLineFeed(from, end);
        length = 1;
        // NextLineFeed tells a miss by end, this method by nullptr; length counts only when a
        // place is returned.
        return found < end ? found : nullptr;
    }
    const unsigned char* const found = FindAnyBytes(from, end, delimiters_);
    if (found == end) return nullptr;
    // The search gives only the place, so the forms are compared again to learn the length; the
    // size test keeps memcmp within end.
    for (const std::string& form : delimiters_) {
        if (static_cast<std::size_t>(end - found) >= form.size() && std::memcmp(found, form.data(), form.size()) == 0) {
            length = form.size();
            break;
        }
    }
    return found;
}

// Looked for backwards: the needle it is asked before is most often in the record right after it.
const unsigned char* Utf8RecordSkim::LastDelimiter(const unsigned char* from, const unsigned char* to,
                                                   std::size_t& length) const {
    if (delimiter_ == kLineFeedCode) {
        length = 1;
        return LastLineFeed(from, to);
    }
    // Here p is where a delimiter would end, so one that ends exactly at to is found and one that
    // runs past it is not.
    for (const unsigned char* p = to; p > from; --p) {
        for (const std::string& form : delimiters_) {
            if (static_cast<std::size_t>(p - from) >= form.size() &&
                std::memcmp(p - form.size(), form.data(), form.size()) == 0) {
                length = form.size();
                return p - form.size();
            }
        }
    }
    return nullptr;
}

// A half-width katakana is three bytes of UTF-8: EF BD A1-BF or EF BE 80-9F.
const unsigned char* Utf8RecordSkim::LastLoneByteCode(const unsigned char* from, const unsigned char* to) {
    const unsigned char* last = nullptr;
    for (const unsigned char* p = from; to - p >= 3;) {
        // The last two bytes are left out of the search so that p[1] and p[2] can always be read.
        const void* const lead = std::memchr(p, 0xEF, static_cast<std::size_t>(to - p - 2));
        if (lead == nullptr) break;
        p = static_cast<const unsigned char*>(lead);
        // EF BD B1 (U+FF71) counts and EF BD 9E (U+FF5E) does not. The second test needs no lower
        // bound, as a continuation byte of valid UTF-8 is at least 0x80.
        if ((p[1] == 0xBD && p[2] >= 0xA1) || (p[1] == 0xBE && p[2] <= 0x9F)) last = p + 3;
        ++p;
    }
    return last;
}

bool Utf8RecordSkim::Realigns(const unsigned char* from, const unsigned char* to) {
    for (const unsigned char* p = from; p < to; ++p) {
        // Every byte of a longer UTF-8 character is 0x80 or more, so only a whole ASCII character
        // passes; an empty range gives false.
        if (*p < 0x80 && *p != '\r') return true;
    }
    return false;
}

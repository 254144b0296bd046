#include "results/natural_order.h"

#include <cstdint>
#include <limits>

#include "search/char_code.h"

namespace {

// The key's pieces: a number's, then another code's, so that a number comes first; the end of
// the key lies below both, so that a text comes before the texts it begins.
constexpr char kEndMark = '\x00';
constexpr char kNumberMark = '\x01';
constexpr char kCodeMark = '\x02';

// What a code is among the numbers' characters.
struct NumeralValue {
    enum Kind { None, Digit, Multiplier } kind = None;
    std::uint32_t value = 0;  // the digit, or 10, 100, 1000
};

NumeralValue ValueOf(CharCode code) {
    if (code >= '0' && code <= '9') return {NumeralValue::Digit, code - 0x30u};
    if (code >= 0x824F && code <= 0x8258) return {NumeralValue::Digit, code - 0x824Fu};  // ０…９
    switch (code) {
        case 0x815A: return {NumeralValue::Digit, 0};  // 〇
        case 0x88EA: return {NumeralValue::Digit, 1};  // 一
        case 0x93F1: return {NumeralValue::Digit, 2};  // 二
        case 0x8E4F: return {NumeralValue::Digit, 3};  // 三
        case 0x8E6C: return {NumeralValue::Digit, 4};  // 四
        case 0x8CDC: return {NumeralValue::Digit, 5};  // 五
        case 0x985A: return {NumeralValue::Digit, 6};  // 六
        case 0x8EB5: return {NumeralValue::Digit, 7};  // 七
        case 0x94AA: return {NumeralValue::Digit, 8};  // 八
        case 0x8BE3: return {NumeralValue::Digit, 9};  // 九
        case 0x8F5C: return {NumeralValue::Multiplier, 10};    // 十
        case 0x9553: return {NumeralValue::Multiplier, 100};   // 百
        case 0x90E7: return {NumeralValue::Multiplier, 1000};  // 千
        default: return {};
    }
}

CharCode CodeAt(std::string_view text, std::size_t at, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    return static_cast<CharCode>(length == 2 ? byte(at) * 256 + byte(at + 1) : byte(at));
}

// The decimal digits of a number's value, without leading zeros ("0" for zero). Digits alone
// are read place by place, however many; with 十, 百 or 千 the value is summed (a value past
// the largest number stays there: no location counts that far).
std::string DecimalDigits(std::string_view text, std::size_t begin, std::size_t end) {
    std::string digits;
    bool multiplied = false;
    for (std::size_t at = begin; at < end; at += CodeLength(text, at)) {
        multiplied = multiplied || ValueOf(CodeAt(text, at, CodeLength(text, at))).kind == NumeralValue::Multiplier;
    }
    if (!multiplied) {
        for (std::size_t at = begin; at < end; at += CodeLength(text, at)) {
            const std::uint32_t digit = ValueOf(CodeAt(text, at, CodeLength(text, at))).value;
            if (digits.empty() && digit == 0) continue;
            digits.push_back(static_cast<char>('0' + digit));
        }
        return digits.empty() ? "0" : digits;
    }
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max() / 10'000;
    std::uint64_t total = 0;
    std::uint64_t pending = 0;  // the digits since the last multiplier
    bool pendingDigits = false;
    for (std::size_t at = begin; at < end; at += CodeLength(text, at)) {
        const NumeralValue numeral = ValueOf(CodeAt(text, at, CodeLength(text, at)));
        if (numeral.kind == NumeralValue::Digit) {
            pending = std::min(kLargest, pending * 10 + numeral.value);
            pendingDigits = true;
        } else {
            total = std::min(kLargest, total + (pendingDigits ? pending : 1) * numeral.value);
            pending = 0;
            pendingDigits = false;
        }
    }
    return std::to_string(std::min(kLargest, total + pending));
}

void AppendNumber(std::string& key, const std::string& digits) {
    key.push_back(kNumberMark);
    // The number of digits first, so that a longer number is the larger.
    const std::size_t count = digits.size();
    for (int shift = 24; shift >= 0; shift -= 8) key.push_back(static_cast<char>((count >> shift) & 0xFF));
    key += digits;
}

}  // namespace

std::string NaturalOrderKey(std::string_view text) {
    std::string key;
    key.reserve(text.size() * 2 + 1);
    AppendNaturalOrderKey(key, text);
    return key;
}

void AppendNaturalOrderKey(std::string& key, std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = CodeLength(text, at);
        if (ValueOf(CodeAt(text, at, length)).kind == NumeralValue::None) {
            // A code's first byte tells its length, so the codes compare as their bytes do.
            key.push_back(kCodeMark);
            key.append(text.substr(at, length));
            at += length;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && ValueOf(CodeAt(text, end, CodeLength(text, end))).kind != NumeralValue::None) {
            end += CodeLength(text, end);
        }
        AppendNumber(key, DecimalDigits(text, at, end));
        at = end;
    }
    // Texts equal so far are ordered by their codes.
    key.push_back(kEndMark);
    key.append(text);
}

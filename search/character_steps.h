#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/jis_tables.h"
#include "search/text_encoding.h"

// How the characters of a file in one of the encodings that are not CP932 begin: each step reads
// the character at the start of [at, end) and says how many bytes it took. Written by hand, as
// the tables are read, for speed: a decoder takes every byte of its file through one of them.
struct CharacterStep {
    static constexpr int kInvalid = -1;  // no character of the encoding begins here
    static constexpr int kCutOff = 0;    // a character may begin here that the bytes cut off

    int length = kInvalid;
    char32_t character = 0;
    char16_t combining = 0;  // a second character that the code brings (JIS X 0213), or 0
};

namespace character_steps {

inline constexpr char32_t kHalfWidthKatakana = 0xFF61;  // of the byte 0xA1

inline CharacterStep FromEntry(std::uint32_t entry, int length) {
    if (entry == 0) return {};
    return {length, entry & jis_tables::kCodePointBits, jis_tables::kCombining[entry >> jis_tables::kCombiningShift]};
}

// Strict UTF-8: no overlong form, no surrogate, nothing past U+10FFFF (the second byte's range
// rules them out, as Unicode's table of well-formed sequences has it).
inline CharacterStep Utf8(const unsigned char* at, const unsigned char* end) {
    const unsigned char lead = at[0];
    if (lead < 0x80) return {1, lead};
    int length;
    char32_t character;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, character = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, character = lead & 0x07;
    } else {
        return {};
    }
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (int next = 1; next < length; ++next) {
        if (at + next == end) return {CharacterStep::kCutOff};
        const unsigned char byte = at[next];
        if (next == 1 ? (byte < low || byte > high) : (byte & 0xC0) != 0x80) return {};
        character = character << 6 | (byte & 0x3F);
    }
    return {length, character};
}

template <bool kBigEndian>
inline CharacterStep Utf16(const unsigned char* at, const unsigned char* end) {
    auto unit = [](const unsigned char* p) -> char32_t { return kBigEndian ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]); };
    if (end - at < 2) return {CharacterStep::kCutOff};
    const char32_t first = unit(at);
    if (first < 0xD800 || first >= 0xE000) return {2, first};
    if (first >= 0xDC00) return {};
    if (end - at < 4) return {CharacterStep::kCutOff};
    const char32_t second = unit(at + 2);
    if (second < 0xDC00 || second >= 0xE000) return {};
    return {4, 0x10000 + ((first - 0xD800) << 10 | (second - 0xDC00))};
}

// EUC-JP and EUC-JIS-2004: ASCII, 0x8E and half-width katakana, two bytes of 0xA1 to 0xFE of
// the first plane, 0x8F and two more of the second.
inline CharacterStep Euc(const std::uint32_t* table, const unsigned char* at, const unsigned char* end) {
    const unsigned char lead = at[0];
    if (lead < 0x80) return {1, lead};
    auto inRow = [](unsigned char byte) { return byte >= 0xA1 && byte != 0xFF; };
    if (lead == 0x8E) {
        if (end - at < 2) return {CharacterStep::kCutOff};
        if (at[1] < 0xA1 || at[1] > 0xDF) return {};
        return {2, kHalfWidthKatakana + (at[1] - 0xA1)};
    }
    int plane = 0;
    if (lead == 0x8F) {
        plane = 1;
    } else if (!inRow(lead)) {
        return {};
    }
    const int length = 2 + plane;
    for (int next = 1; next < length; ++next) {
        if (at + next == end) return {CharacterStep::kCutOff};
        if (!inRow(at[next])) return {};
    }
    const int cell = plane * jis_tables::kCells + (at[plane] - 0xA1) * 94 + (at[plane + 1] - 0xA1);
    return FromEntry(table[cell], length);
}

inline CharacterStep ShiftJis2004(const unsigned char* at, const unsigned char* end) {
    const unsigned char lead = at[0];
    if (lead < 0x80) return {1, lead};
    if (lead >= 0xA1 && lead <= 0xDF) return {1, kHalfWidthKatakana + (lead - 0xA1)};
    int row;
    if (lead >= 0x81 && lead <= 0x9F) {
        row = lead - 0x81;
    } else if (lead >= 0xE0 && lead <= 0xFC) {
        row = lead - 0xE0 + 31;
    } else {
        return {};
    }
    if (end - at < 2) return {CharacterStep::kCutOff};
    const unsigned char trail = at[1];
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return {};
    return FromEntry(jis_tables::kShiftJis2004[row * 188 + trail - 0x40 - (trail > 0x7F ? 1 : 0)], 2);
}

// The step of an encoding that is not CP932.
inline CharacterStep Step(TextEncoding encoding, const unsigned char* at, const unsigned char* end) {
    switch (encoding) {
    case TextEncoding::Utf8: return Utf8(at, end);
    case TextEncoding::Utf16Le: return Utf16<false>(at, end);
    case TextEncoding::Utf16Be: return Utf16<true>(at, end);
    case TextEncoding::EucJp: return Euc(jis_tables::kEucJp, at, end);
    case TextEncoding::EucJis2004: return Euc(jis_tables::kEucJis2004, at, end);
    case TextEncoding::ShiftJis2004: return ShiftJis2004(at, end);
    case TextEncoding::Cp932: break;
    }
    return {};
}

}  // namespace character_steps

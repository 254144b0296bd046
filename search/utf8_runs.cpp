#include "search/utf8_runs.h"

#include <cstdint>

#include "search/character_steps.h"
#include "search/simd.h"

namespace {

constexpr char32_t kEndOfText = 0x1A;
constexpr char32_t kFirstHalfWidthKatakana = 0xFF61, kLastHalfWidthKatakana = 0xFF9F;

inline simde__m128i Bytes(unsigned char byte) { return simde_mm_set1_epi8(static_cast<char>(byte)); }
inline simde__m128i AtLeast(simde__m128i x, unsigned char least) {
    return simde_mm_cmpeq_epi8(simde_mm_max_epu8(x, Bytes(least)), x);
}
inline simde__m128i AtMost(simde__m128i x, unsigned char most) {
    return simde_mm_cmpeq_epi8(simde_mm_min_epu8(x, Bytes(most)), x);
}
inline simde__m128i Is(simde__m128i x, unsigned char byte) { return simde_mm_cmpeq_epi8(x, Bytes(byte)); }

// The 16 bytes at, and the bytes one, two and three places before each.
struct Window {
    simde__m128i at, back1, back2, back3;
};

// The faults of a window that each byte of UTF-8 can have: a continuation byte where none is
// due or none where one is; with kPlain also U+001A.
template <bool kPlain>
inline simde__m128i CommonFaults(const Window& w) {
    // 0x80 to 0xBF are the signed bytes below -64.
    const simde__m128i continuation = simde_mm_cmplt_epi8(w.at, simde_mm_set1_epi8(-64));
    const simde__m128i due = simde_mm_or_si128(
        simde_mm_or_si128(simde_mm_subs_epu8(w.back1, Bytes(0xBF)), simde_mm_subs_epu8(w.back2, Bytes(0xDF))),
        simde_mm_subs_epu8(w.back3, Bytes(0xEF)));
    const simde__m128i faults = simde_mm_cmpeq_epi8(continuation, simde_mm_cmpeq_epi8(due, simde_mm_setzero_si128()));
    if constexpr (kPlain) return simde_mm_or_si128(faults, Is(w.at, static_cast<unsigned char>(kEndOfText)));
    return faults;
}

// The bytes from which the rarer faults begin: C0 and C1 (no character), E0, ED and above (whose
// second bytes have ranges of their own, or none, and EF that begins the half-width katakana).
inline simde__m128i RareBytes(simde__m128i at) {
    return simde_mm_or_si128(AtLeast(at, 0xED),
                             simde_mm_or_si128(Is(at, 0xE0), Is(simde_mm_and_si128(at, Bytes(0xFE)), 0xC0)));
}

// The faults of the rarer bytes: a byte that no character has (C0, C1, F5 and above), the second
// byte out of its lead's range (overlong forms, surrogates, past U+10FFFF); with kPlain also the
// half-width katakana (EF BD A1-BF, EF BE 80-9F).
template <bool kPlain>
inline simde__m128i RareFaults(const Window& w) {
    simde__m128i faults = AtLeast(w.at, 0xF5);
    faults = simde_mm_or_si128(faults, Is(simde_mm_and_si128(w.at, Bytes(0xFE)), 0xC0));
    faults = simde_mm_or_si128(faults, simde_mm_and_si128(Is(w.back1, 0xE0), AtMost(w.at, 0x9F)));
    faults = simde_mm_or_si128(faults, simde_mm_and_si128(Is(w.back1, 0xED), AtLeast(w.at, 0xA0)));
    faults = simde_mm_or_si128(faults, simde_mm_and_si128(Is(w.back1, 0xF0), AtMost(w.at, 0x8F)));
    faults = simde_mm_or_si128(faults, simde_mm_and_si128(Is(w.back1, 0xF4), AtLeast(w.at, 0x90)));
    if constexpr (kPlain) {
        const simde__m128i afterEf = Is(w.back2, 0xEF);
        faults = simde_mm_or_si128(
            faults, simde_mm_and_si128(afterEf, simde_mm_and_si128(Is(w.back1, 0xBD), AtLeast(w.at, 0xA1))));
        faults = simde_mm_or_si128(
            faults, simde_mm_and_si128(afterEf, simde_mm_and_si128(Is(w.back1, 0xBE), AtMost(w.at, 0x9F))));
    }
    return faults;
}

// The start of the character that the 16 bytes at p may end: the bytes before p are checked but
// for the continuations due in the bytes from p on.
const unsigned char* CharacterStartBefore(const unsigned char* begin, const unsigned char* p) {
    for (int back = 1; back <= 3 && p - back >= begin; ++back) {
        const unsigned char byte = p[-back];
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back) return p - back;
        if (length > 1) break;
    }
    return p;
}

template <bool kPlain>
const unsigned char* CheckedPrefix(const unsigned char* begin, const unsigned char* end) {
    const unsigned char* p = begin;
    if (end - p < 16) return p;
    // The bytes before begin are none: the first window's are shifted in, the others' read.
    Window w;
    w.at = simde_mm_loadu_si128(p);
    w.back1 = simde_mm_slli_si128(w.at, 1);
    w.back2 = simde_mm_slli_si128(w.at, 2);
    w.back3 = simde_mm_slli_si128(w.at, 3);
    bool rareBefore = false;  // in the last two bytes before the window
    for (;;) {
        simde__m128i faults = CommonFaults<kPlain>(w);
        const std::uint32_t rare = simd::TopBits(RareBytes(w.at));
        if (rare != 0 || rareBefore) faults = simde_mm_or_si128(faults, RareFaults<kPlain>(w));
        if (simd::TopBits(faults) != 0) break;
        rareBefore = (rare & 0xC000) != 0;
        p += 16;
        if (end - p < 16) break;
        w = {simde_mm_loadu_si128(p), simde_mm_loadu_si128(p - 1), simde_mm_loadu_si128(p - 2),
             simde_mm_loadu_si128(p - 3)};
    }
    return CharacterStartBefore(begin, p);
}

}  // namespace

const unsigned char* ValidUtf8Prefix(const unsigned char* begin, const unsigned char* end) {
    return CheckedPrefix<false>(begin, end);
}

const unsigned char* PlainUtf8Prefix(const unsigned char* begin, const unsigned char* end) {
    const unsigned char* p = begin;
    while (p < end) {
        p = CheckedPrefix<true>(p, end);
        if (p == end) break;
        const CharacterStep step = character_steps::Utf8(p, end);
        if (step.length <= 0 || step.character == kEndOfText ||
            (step.character >= kFirstHalfWidthKatakana && step.character <= kLastHalfWidthKatakana)) {
            break;
        }
        p += step.length;
    }
    return p;
}

/*
 * Turns 64 bytes of text into 64-bit masks, one bit per byte. The constructor copies the bytes,
 * into four SSE2 vectors or a plain array, and Equal and High read only that copy. Both builds
 * give the same masks.
 */
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// 64 bytes of raw text, loaded once and compared as a whole: bit i of each answer is about
// byte i.
class ByteBlock {
public:
    static constexpr int kSize = 64;

    // All 64 bytes from at must be readable, so a shorter rest of a text cannot be loaded
    // directly; at needs no alignment.
    explicit ByteBlock(const unsigned char* at) {
#if defined(__SSE2__)
        for (int part = 0; part < 4; ++part) parts_[part] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * part));
#else
        std::memcpy(bytes_, at, kSize);
#endif
    }

    // Bytes equal to byte.
    std::uint64_t Equal(unsigned char byte) const {
#if defined(__SSE2__)
        const __m128i wanted = _mm_set1_epi8(static_cast<char>(byte));
        std::uint64_t bits = 0;
        for (int part = 0; part < 4; ++part) {
            // Each part yields 16 bits, moved to its place: a match in byte 3 of part 2 sets bit
            // 35.
            bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(parts_[part], wanted))))
                    << (16 * part);
        }
        return bits;
#else
        std::uint64_t bits = 0;
        for (int i = 0; i < kSize; ++i) bits |= static_cast<std::uint64_t>(bytes_[i] == byte) << i;
        return bits;
#endif
    }

    // Bytes of 0x80 or above.
    std::uint64_t High() const {
#if defined(__SSE2__)
        std::uint64_t bits = 0;
        for (int part = 0; part < 4; ++part) {
            // The mask takes each byte's top bit, which is set exactly from 0x80 up, so no
            // comparison is needed.
            bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(parts_[part]))) << (16 * part);
        }
        return bits;
#else
        std::uint64_t bits = 0;
        for (int i = 0; i < kSize; ++i) bits |= static_cast<std::uint64_t>(bytes_[i] >= 0x80) << i;
        return bits;
#endif
    }

private:
#if defined(__SSE2__)
    __m128i parts_[4];
#else
    unsigned char bytes_[kSize];
#endif
};

#pragma once

#include <cstdint>

#include "search/simd.h"

// 64 bytes of raw text, loaded once and compared as a whole: bit i of each answer is about
// byte i.
class ByteBlock {
public:
    static constexpr int kSize = 64;

    // A byte as blocks are compared with it, made once for them all.
    class Byte {
    public:
        explicit Byte(unsigned char byte) : copies_(simde_mm_set1_epi8(static_cast<char>(byte))) {}

    private:
        friend class ByteBlock;
        simde__m128i copies_;
    };

    explicit ByteBlock(const unsigned char* at) {
        for (int part = 0; part < 4; ++part) parts_[part] = simde_mm_loadu_si128(at + 16 * part);
    }

    // Bytes equal to byte.
    std::uint64_t Equal(const Byte& byte) const {
        std::uint64_t bits = 0;
        for (int part = 0; part < 4; ++part) {
            bits |= static_cast<std::uint64_t>(simd::TopBits(simde_mm_cmpeq_epi8(parts_[part], byte.copies_))) << (16 * part);
        }
        return bits;
    }

    // Bytes of 0x80 or above.
    std::uint64_t High() const {
        std::uint64_t bits = 0;
        for (int part = 0; part < 4; ++part) bits |= static_cast<std::uint64_t>(simd::TopBits(parts_[part])) << (16 * part);
        return bits;
    }

private:
    simde__m128i parts_[4];
};

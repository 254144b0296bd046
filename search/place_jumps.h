#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Where the places of a decoder's text stand in the text it reads: from each jump's place on,
// place p stands at p + the jump's shift, until the next jump. Jumps come in the order of their
// places, and a shift never shrinks (text is left out, or a code stands for more text), so
// each is kept in 8 bytes, as its distances from the one before, with the whole of every 32nd
// for finding the way: a text of Aozora Bunko's has a jump every few dozen bytes.
class PlaceJumps {
public:
    PlaceJumps() { Reset(); }

    // No jumps: every place stands at itself.
    void Reset();
    // From place on (no place before the last jump's), p stands at p + shift.
    void JumpTo(std::uint64_t place, std::uint64_t shift);
    std::uint64_t ShiftAt(std::uint64_t place) const;
    std::uint64_t LastShift() const { return lastShift_; }

private:
    static constexpr std::size_t kStepsPerAnchor = 32;
    struct Step {
        std::uint32_t places, shift;  // past the jump before
    };
    struct Anchor {
        std::uint64_t place, shift;  // of the jump at steps_[kStepsPerAnchor * its index]
    };

    std::vector<Step> steps_;
    std::vector<Anchor> anchors_;
    std::uint64_t lastPlace_ = 0;
    std::uint64_t lastShift_ = 0;
    mutable std::size_t lastAnchor_ = 0;  // where ShiftAt found the place last asked for
};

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
    // The shift of place, which is no place before the last ForgetBefore's.
    std::uint64_t ShiftAt(std::uint64_t place) const;
    // No place before place will be asked for any more: the jumps before it may go. They go
    // once they are many and at least as many as those after them, so that each is moved at
    // most once or twice, and what is kept is the jumps of the text read since.
    void ForgetBefore(std::uint64_t place);
    std::uint64_t LastShift() const { return lastShift_; }

private:
    static constexpr std::size_t kStepsPerAnchor = 32;
    static constexpr std::size_t kLeastAnchorsForgotten = 1024;
    struct Step {
        std::uint32_t places, shift;  // past the jump before
    };
    struct Anchor {
        std::uint64_t place, shift;  // of the jump at steps_[kStepsPerAnchor * its index]
    };

    std::vector<Anchor>::const_iterator AnchorOf(std::uint64_t place) const;

    std::vector<Step> steps_;
    std::vector<Anchor> anchors_;  // anchors_[i] is of steps_[kStepsPerAnchor * i]
    std::uint64_t lastPlace_ = 0;
    std::uint64_t lastShift_ = 0;
    mutable std::size_t lastAnchor_ = 0;  // where ShiftAt found the place last asked for
};

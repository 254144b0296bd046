/*
 * Stores a shift that grows with place as 32-bit differences between jumps, with the full totals
 * in an anchor every kStepsPerAnchor steps. A lookup finds its anchor by binary search, unless the
 * last one still fits, and adds up the steps after it. Reset comes before all else, and neither
 * place nor shift may decrease from one jump to the next, as the differences are unsigned.
 */
#include "search/place_jumps.h"

#include <algorithm>
#include <limits>

void PlaceJumps::Reset() {
    // A zero step stands for anchor 0, so that step i * kStepsPerAnchor belongs to anchor i.
    steps_.assign(1, Step{0, 0});
    anchors_.assign(1, Anchor{0, 0});
    lastPlace_ = lastShift_ = 0;
    lastAnchor_ = 0;
}

void PlaceJumps::JumpTo(std::uint64_t place, std::uint64_t shift) {
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint32_t>::max();
    // Distances too long for a step go in steps of their own.
    while (place - lastPlace_ > kMost) JumpTo(lastPlace_ + kMost, lastShift_);
    if (shift - lastShift_ > kMost) JumpTo(place, lastShift_ + kMost);
    // The anchor's totals already include the step pushed next.
    if (steps_.size() % kStepsPerAnchor == 0) anchors_.push_back({place, shift});
    steps_.push_back({static_cast<std::uint32_t>(place - lastPlace_), static_cast<std::uint32_t>(shift - lastShift_)});
    lastPlace_ = place;
    lastShift_ = shift;
}

std::vector<PlaceJumps::Anchor>::const_iterator PlaceJumps::AnchorOf(std::uint64_t place) const {
    const auto after = std::upper_bound(anchors_.begin(), anchors_.end(), place,
                                        [](std::uint64_t at, const Anchor& next) { return at < next.place; });
    // A place before the first anchor gets the first.
    return after == anchors_.begin() ? after : after - 1;
}

void PlaceJumps::ForgetBefore(std::uint64_t place) {
    const auto forgotten = static_cast<std::size_t>(AnchorOf(place) - anchors_.begin());
    // Erasing moves all that stays, so it waits until at least half the anchors can go.
    if (forgotten < kLeastAnchorsForgotten || forgotten * 2 < anchors_.size()) return;
    // The anchor's own step goes first: ShiftAt starts from the anchor and reads the steps after it.
    anchors_.erase(anchors_.begin(), anchors_.begin() + static_cast<std::ptrdiff_t>(forgotten));
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(forgotten * kStepsPerAnchor));
    lastAnchor_ = 0;
}

std::uint64_t PlaceJumps::ShiftAt(std::uint64_t place) const {
    // The places asked for come mostly in order, near the one before.
    auto anchor = anchors_.begin() + static_cast<std::ptrdiff_t>(lastAnchor_);
    const bool near = anchor->place <= place && (anchor + 1 == anchors_.end() || place < (anchor + 1)->place);
    if (!near) {
        anchor = AnchorOf(place);
        lastAnchor_ = static_cast<std::size_t>(anchor - anchors_.begin());
    }
    std::uint64_t at = anchor->place, shift = anchor->shift;
    const std::size_t first = static_cast<std::size_t>(anchor - anchors_.begin()) * kStepsPerAnchor;
    const std::size_t end = std::min(first + kStepsPerAnchor, steps_.size());
    // After jumps to (10, 2) and (25, 5), place 20 takes one step and gets 2; place 25 gets 5.
    for (std::size_t step = first + 1; step < end && at + steps_[step].places <= place; ++step) {
        at += steps_[step].places;
        shift += steps_[step].shift;
    }
    return shift;
}

#pragma once

#include <cstddef>
#include <string>

#include "search/search_events.h"

// The record slots a hit's texts are cut from, as a kept hit and an exported row show them:
// the left context [from, matchFrom), the match [matchFrom, matchTo), the right context
// [matchTo, to).
struct HitContextSlots {
    std::size_t from = 0;
    std::size_t matchFrom = 0;
    std::size_t matchTo = 0;
    std::size_t to = 0;
};

// The context of a hit is up to kHitContext codes on either side of the match, within its
// record, whatever the record's length: for KWIC what its line shows (the lead "　" before a
// record's start are no text and are not kept; a match in them, of a form that begins with
// "　", keeps them as matched), for GREP as many codes of its line. The match of a paired hit
// runs from the first code of its head to the last of its tail.
inline constexpr std::size_t kHitContext = 12;
HitContextSlots ContextSlotsOf(const SearchHit& hit);

// The text of a hit's match [matchFrom, matchTo), as a kept hit stores it, in place of text.
void AssignMatchedText(std::string& text, const SearchHit& hit);

#pragma once

#include <cstddef>

#include "results/result_kind.h"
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

// The context of a KWIC hit is what its line shows of the record: up to kKwicContext codes on
// either side of the match (the lead "　" before a record's start are no text and are not
// kept; a match in them, of a form that begins with "　", keeps them as matched). The context of
// a GREP hit is its whole record. The match of a paired hit runs from the first code of its head
// to the last of its tail.
inline constexpr std::size_t kKwicContext = 12;
HitContextSlots ContextSlotsOf(const SearchHit& hit, ResultKind kind);

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/hit_export.h"
#include "results/result_hits.h"

// The orders a KWIC result can be put in. Texts compare by their CP932 codes (which keeps kana
// in their syllabary order), the location information in its natural order (numbers by their
// value, results/natural_order.h); hits that compare equal keep their order in the file.
enum class HitOrder : std::uint8_t {
    File,      // as the search found them
    Right,     // by the matched codes and the right context after them
    Left,      // by the left context, read from the match backwards
    Location,  // by the location information
};

// The order a command line names: "right", "left", "location".
std::optional<HitOrder> HitOrderNamed(std::string_view name);

// Appends what a hit with those fields is sorted by, compared byte by byte (a code's first byte
// is its high byte, so the bytes compare as the codes do): the matched codes and the right
// context; the left context's characters from its end; the location.
void AppendSortKey(std::string& key, const HitRowFields& fields, HitOrder order);

// The indices of hits.Hits() in the order asked for.
std::vector<std::size_t> SortedHitIndices(const ResultHits& hits, HitOrder order);

// Puts the hits of a KWIC result in order and gives back its text with their lines in that
// order: the lines before the first hit (the key header) stay on top, any after the last hit's
// stay at the end.
std::string SortResult(ResultHits& hits, std::string_view text, HitOrder order);

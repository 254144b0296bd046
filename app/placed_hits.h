#pragma once

#include <vector>

#include "app/hit_highlighter.h"
#include "results/result_hits.h"

// Where the view marks the hits of a regular-expression result, from the hits themselves: each
// KWIC hit in its line, each GREP hit in every line of its record, in the order of their lines.
// A GREP hit past what its line can show is left out.
std::vector<HitHighlighter::PlacedHit> PlacedHitsOf(const ResultHits& hits);

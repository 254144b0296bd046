#pragma once

#include <string>

#include "results/result_hits.h"

// What the status bar says after a KWIC or GREP search (CP932): the number of hits, and for
// GREP the files that hold hits and the files searched.
std::string HitCountsText(const ResultHits& hits);

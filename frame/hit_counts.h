#pragma once

#include <string>

#include "results/result_hits.h"

// What the status bar says after a KWIC or GREP search (CP932): the number of hits, and for
// GREP the files that hold hits and the files searched.
std::string HitCountsText(const ResultHits& hits);

// What the status bar says after a gaiji scan that listed codes of the file (CP932); a scan
// that went through the whole file and found none says so.
std::string GaijiCountText(std::size_t codes, bool stopped);

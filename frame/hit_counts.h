#pragma once

#include <string>

#include "frame/search_progress.h"
#include "results/result_hits.h"

// What the status bar says after a KWIC or GREP search (CP932): the number of hits, and for
// GREP the files that hold hits and the files searched.
std::string HitCountsText(const ResultHits& hits);

// What the status bar says after a gaiji scan that listed codes of the file (CP932); a scan
// that went through the whole file and found none says so.
std::string GaijiCountText(std::size_t codes, bool stopped);

// Said beside the counts when the result buffer filled (CP932): how far the search had read,
// the bytes of a KWIC search's file or the files of a GREP, and that the command line keeps no
// such bound.
std::string ResultFullNote(const SearchProgress::State& reached);

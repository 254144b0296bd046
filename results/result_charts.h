#pragma once

#include <string>
#include <string_view>

#include "results/dispersion_plot.h"
#include "results/hit_tables.h"
#include "results/result_hits.h"
#include "search/search_settings.h"

// The hit tables and the dispersion plot of a result, as the window shows them and the command
// line writes them. Both follow the hits in the order the search reported them, so a result
// sorted since gives the same tables and plot.

// A path's last part, after its last separator: a band's name.
std::string FileNameOf(std::string_view path);

// The location end mark of the settings: the first character of KwicPosEnd (empty for none).
std::string LocationEndMark(const SearchSettings& settings);

// The location marks are cut at the location end mark of the settings. The forms of a result of
// a regular-expression key (ResultHits::RegularExpression) are the texts its hits matched, here
// and in the plot. The tables of a KWIC of many files (its result names each file) count by file
// too.
HitTables TabulateResult(const ResultHits& hits, const SearchSettings& settings);

// A band for every file searched that holds a hit, and for the one file of a KWIC search
// also without one; each stroke names its hit by its place among the hits as reported.
DispersionPlot PlotResult(const ResultHits& hits);

#pragma once

#include <string>

#include "results/dispersion_plot.h"

// The plot as an SVG picture for a paper: UTF-8, its texts in the Japanese faces of the
// system that shows it. Each part is marked for a reader of the file: a group "legend" with
// an entry per form, and per file a group "band" (data-file, data-hits) holding its name, its
// frame, a line "hit" (data-form) per stroke and its count.
std::string DispersionSvg(const DispersionPlot& plot);

#pragma once

#include <string>

#include "results/dispersion_plot.h"

// The plot as an SVG picture for a paper: UTF-8, its texts in the Japanese faces of the
// system that shows it. Each part is marked for a reader of the file: a group "legend" with
// an entry per form, and per file a group "band" (data-file, data-hits) holding its name, its
// frame, a line "hit" (data-form) per form and pixel column that has hits, with their number
// (data-hits) when more than one, and its count.
std::string DispersionSvg(const DispersionPlot& plot);

// The layout the picture has.
DispersionLayout DispersionSvgLayout(const DispersionPlot& plot);

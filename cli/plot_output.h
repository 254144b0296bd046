#pragma once

#include <optional>
#include <string>

#include "results/plot_tally.h"

// Writes the dispersion plot as SVG to its file (native path), as --plot asks; the reason when
// it could not be made or written.
std::optional<std::string> WritePlotFile(const std::string& path, PlotTally& tally);

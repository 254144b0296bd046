#pragma once

#include <optional>
#include <string>

#include "cli/cli_options.h"
#include "results/result_hits.h"

// What --plot asks of a KWIC or GREP search once it has ended: the dispersion plot to its
// file. The reason, when it could not be written.
std::optional<std::string> WriteChartOutputs(const CliOptions& options, const ResultHits& hits);

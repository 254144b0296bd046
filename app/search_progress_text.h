#pragma once

#include <string>

#include "frame/search_progress.h"

// The message pane's text while a search runs, UTF-8: how far it has come (bytes of the file
// with a percentage, or files of the GREP) and how to stop it, e.g.
// "検索中 1,234,567/2,469,134バイト (50%)  Escで中止".
std::string SearchProgressText(const SearchProgress::State& state);

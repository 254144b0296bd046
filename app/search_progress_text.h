#pragma once

#include <string>

#include "frame/search_progress.h"

// The message pane's text while a search runs, UTF-8: how far it has come (the files of a
// GREP, the bytes of the file with a percentage) and how to stop it, e.g.
// "検索中 3/120ファイル 1,234,567/2,469,134バイト (50%)  Escで中止".
std::string SearchProgressText(const SearchProgress::State& state);

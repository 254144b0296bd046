#pragma once

#include "platform/message_reporter.h"
#include "search/kwic_search.h"
#include "search/parallel_grep.h"
#include "search/search_settings.h"

// The KWIC search of every file that the file field names as the GREP command finds them
// (ListFieldFiles: the first name as a pattern, in the search directory), file by file in byte
// order of the names, as one search (KwicSearch::SearchKwicFiles). False, and no search, when
// the field names no file: the caller reports "検索ファイルの誤り".
// With more than one worker the files are searched at once (KwicSearch::SearchKwicFiles).
bool RunKwicFilesCommand(const SearchSettings& settings, KwicSearch& search, MessageReporter& messages,
                         std::size_t workers = GrepWorkerCount());

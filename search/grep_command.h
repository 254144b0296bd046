#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_reporter.h"
#include "search/grep_search.h"
#include "search/parallel_grep.h"
#include "search/search_settings.h"

enum class GrepCommandOutcome {
    Searched,    // every matching file was searched (there may have been none)
    NoFileName,  // the file field names no file: the caller reports "検索ファイルの誤り"
    Stopped,     // the events' consumer ended the search before the last file
};

// Where the GREP command looks for its files: the search directory joined with the directory
// part of the file field's first name, and the rest of that name, a pattern of names.
struct GrepFileLocation {
    std::string directory;  // ends in a separator, or is empty
    std::string namePattern;
};

// Nothing when the file field names no file.
std::optional<GrepFileLocation> LocateGrepFiles(const SearchSettings& settings);

// The files the file field names, as the GREP command finds them: every regular file that is
// not hidden, of the located directory, whose name matches the pattern, in byte order of the
// names. A name with no CP932 form is reported (to messages) and left out. Nothing when the
// field names no file.
struct FieldFiles {
    std::string directory;  // ends in a separator, or is empty
    std::vector<std::string> names;
};
std::optional<FieldFiles> ListFieldFiles(const SearchSettings& settings, MessageReporter& messages);

// The GREP command once the search bar has been read into settings (SearchString, FilePattern,
// SearchPath): starts the search (a printer empties the result), takes the first name of the
// file field as a pattern and searches every matching file of the search directory, in byte
// order of the names, as one search. With more than one worker the files are searched at once
// (parallel_grep.h), each with a matcher of search's kind, and events and messages come as from
// search alone, on the calling thread.
GrepCommandOutcome RunGrepCommand(const SearchSettings& settings, GrepSearch& search,
                                  MessageReporter& messages, std::size_t workers = GrepWorkerCount());

/*
 * Lists the files first, then passes them on as one search. A pattern that matches nothing still
 * starts the search, with no names.
 */
#include "search/kwic_files_command.h"

#include "search/grep_command.h"

bool RunKwicFilesCommand(const SearchSettings& settings, KwicSearch& search, MessageReporter& messages,
                         std::size_t workers) {
    const std::optional<FieldFiles> files = ListFieldFiles(settings, messages);
    if (!files) return false;
    search.SearchKwicFiles(settings, files->directory, files->names, workers);
    return true;
}

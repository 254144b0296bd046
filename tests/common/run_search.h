#pragma once

#include "platform/message_reporter.h"
#include "results/result_kind.h"
#include "search/grep_command.h"
#include "search/kwic_search.h"
#include "search/regex_matcher.h"
#include "search/search_settings.h"

// The search of a result's kind as the window runs it, reported to events: KWIC of the file
// settings.FilePattern names, or the GREP command of settings; the key a regular expression when
// regex.
inline void RunSearch(ResultKind kind, const SearchSettings& settings, SearchEvents& events, MessageReporter& messages,
                      bool regex = false) {
    if (kind == ResultKind::Kwic) {
        KwicSearch search(events, messages);
        RegexMatcher matcher(KwicSearch::kLeadSlots);
        if (regex) search.UseMatcher(matcher);
        search.SearchKwicFile(settings, settings.FilePattern);
    } else {
        GrepSearch search(events, messages);
        RegexMatcher matcher;
        if (regex) search.UseMatcher(matcher);
        RunGrepCommand(settings, search, messages);
    }
}

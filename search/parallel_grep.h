#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "platform/message_reporter.h"
#include "search/matcher.h"
#include "search/search_events.h"
#include "search/search_settings.h"

// How many files the GREP command searches at once: one for each core the process may use.
std::size_t GrepWorkerCount();

// Searches the files directory + names[i], each as GrepSearch::GrepFile searches it, with up to
// `workers` threads that each have an engine of their own, and hands the events and messages of
// one file after the other on, on the calling thread, exactly as one search of the files one
// after the other would report them: so neither events nor messages need a lock. A worker runs
// ahead of the file being handed on by a bounded amount of output only. Each engine finds the
// hits with a matcher of its own, of the kind of matcher (matcher.MakeAnother()).
class ParallelGrep {
public:
    ParallelGrep(const SearchSettings& settings, const std::string& directory, std::span<const std::string> names,
                 std::size_t workers, const Matcher& matcher);
    // Calls the search off, whatever ended it, and waits for the workers.
    ~ParallelGrep();
    ParallelGrep(const ParallelGrep&) = delete;
    ParallelGrep& operator=(const ParallelGrep&) = delete;

    // What GrepFile reports of names[file] and how it answers: the files are handed on in order,
    // each once, as long as the answer is Go. An error that ended a worker's search of the file
    // is thrown here, in its place.
    Flow HandOn(std::size_t file, SearchEvents& events, MessageReporter& messages);

    class Pool;

private:
    std::unique_ptr<Pool> pool_;
};

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/message_reporter.h"
#include "search/matcher.h"
#include "search/search_events.h"
#include "search/search_settings.h"

// How many files the GREP command searches at once: one for each core the process may use.
std::size_t GrepWorkerCount();

// A worker's engine, made on its thread the first time it takes a file: it searches one file
// after another, reporting to the worker's recorder. Flow::Stop: the engine itself stopped the
// search there (as GREP's does on a key its matcher cannot search).
class FileSearcher {
public:
    virtual ~FileSearcher() = default;
    virtual Flow SearchFile(const std::string& path) = 0;
};
// Makes a worker's engine, given the recorder as events and messages and the worker's matcher.
using FileSearcherMaker = std::function<std::unique_ptr<FileSearcher>(SearchEvents&, MessageReporter&, Matcher&)>;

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
    // The same with the engines that makeSearcher makes (the KWIC search of many files).
    ParallelGrep(FileSearcherMaker makeSearcher, const std::string& directory, std::span<const std::string> names,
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

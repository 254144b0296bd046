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
// How many workers search one file in pieces (the KWIC search): one for each core the process
// may use; under a limit of the address space one alone, the calling thread, as the room left
// is the outputs' (their budgets of memory are shares of the limit) and another thread would
// take its stack and a memory arena of its own.
std::size_t OneFileWorkerCount();

// A worker's engine, made on its thread the first time it takes a part of the search (a file,
// or a piece of one): it searches one part after another, reporting to the worker's recorder.
// Flow::Stop: the engine itself stopped the search there (as GREP's does on a key its matcher
// cannot search).
class PartSearcher {
public:
    virtual ~PartSearcher() = default;
    virtual Flow SearchPart(std::size_t part) = 0;
};
// Makes a worker's engine, given the recorder as events and messages and the worker's matcher.
using PartSearcherMaker = std::function<std::unique_ptr<PartSearcher>(SearchEvents&, MessageReporter&, Matcher&)>;

// The engine of a search of files, which searches a file by its path.
class FileSearcher {
public:
    virtual ~FileSearcher() = default;
    virtual Flow SearchFile(const std::string& path) = 0;
};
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
    // How a worker hands its output on: in tapes of about tapeBytes, running ahead of the part
    // being handed on by aheadBytes of output at most (one tape more may be in the making, and
    // one hit's record may pass any bound).
    struct Handing {
        std::size_t tapeBytes = 0;
        std::size_t aheadBytes = 0;
    };
    // The parts 0 to parts - 1 of a search, each as makeSearcher's engines search it, handed on
    // in their order (the KWIC search of one file in pieces).
    ParallelGrep(PartSearcherMaker makeSearcher, std::size_t parts, std::size_t workers, const Matcher& matcher,
                 Handing handing);
    // Calls the search off, whatever ended it, and waits for the workers.
    ~ParallelGrep();
    ParallelGrep(const ParallelGrep&) = delete;
    ParallelGrep& operator=(const ParallelGrep&) = delete;

    // What GrepFile reports of names[part] (or the engine of the part) and how it answers:
    // the parts are handed on in order, each once, as long as the answer is Go. What an engine
    // leaves for the caller beside its events is the caller's once its part has been handed on
    // with the answer Go. An error that ended a worker's search of the part is thrown here, in
    // its place.
    Flow HandOn(std::size_t part, SearchEvents& events, MessageReporter& messages);

    class Pool;

private:
    std::unique_ptr<Pool> pool_;
};

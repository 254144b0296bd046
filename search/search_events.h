#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "search/char_code.h"
#include "search/find_hits.h"
#include "search/text_encoding.h"

// How a search goes on after a step: the answer of whoever takes its events, and of the
// engine's own steps.
enum class Flow : std::uint8_t {
    Go,    // on with the search
    Stop,  // the search ends here as if its input ended; the ends of its file and of the
           // search are still reported
    Fail,  // the event could not be taken: the search ends at once and reports nothing more
};

// What a search's progress counts.
enum class ProgressUnit : std::uint8_t { FileBytes, Files };

// One hit as an engine reports it. The spans point into the engine's working storage and are
// valid during the call only.
struct SearchHit {
    std::size_t form = 0;               // the key form that matched
    Hit where;                          // the matched slots of record
    std::span<const CharCode> record;   // the record's codes, slot 0 first
    std::size_t textStart = 0;          // the record's own text begins here; the KWIC search
                                        // keeps lead slots of "　" before it
    std::span<const CharCode> location; // the codes of the record's location marks (KWIC)
    std::uint64_t firstLine = 0;        // the lines the record spans (GREP); 0 where a search
    std::uint64_t lastLine = 0;         // counts no lines
    bool firstInRecord = false;         // no hit of this record, of any form, came before
    // Byte offsets in the file as it is on disk (a CR the reading drops still counts): the
    // record's own text is [recordBegin, recordEnd), the matched codes [hitBegin, hitEnd).
    std::uint64_t recordBegin = 0;
    std::uint64_t recordEnd = 0;
    std::uint64_t hitBegin = 0;
    std::uint64_t hitEnd = 0;
};

// What the engines report while they search, in this order: the search starts; for each
// file, the key forms it is searched with (the GREP search prepares its key anew for every
// file; the gaiji scan has none), then, once the file is open, the file starts, its hits or
// gaiji codes follow, and the file ends; the search ends. A file that cannot be opened has its
// key and no more. After an answer Fail nothing more is reported; after Stop only the ends of
// the file and the search. An engine that stops on its own (a record too long) reports those
// ends too. Printers and other consumers override what they need; the rest goes on.
class SearchEvents {
public:
    virtual ~SearchEvents() = default;
    virtual void OnSearchStart() {}
    virtual Flow OnKey(std::span<const std::string> /*forms*/) { return Flow::Go; }
    // encoding: the one the file is read in.
    virtual Flow OnFileStart(std::string_view /*path*/, TextEncoding /*encoding*/) { return Flow::Go; }
    virtual Flow OnHit(const SearchHit&) { return Flow::Go; }
    // A two-byte code that is not a standard character, at its first appearance in the file.
    virtual Flow OnGaijiCode(CharCode) { return Flow::Go; }
    // A gaiji notation of the text (Aozora Bunko's), at its first appearance in the file: the
    // code of the character it names, 0 when the text has none, and the notation as written.
    virtual Flow OnGaijiNotation(CharCode /*code*/, std::string_view /*notation*/) { return Flow::Go; }
    // How far the search has come, for a window that shows it: done of total bytes of the file
    // (every engine, at every read) or of total files (the GREP command, before each file).
    // Answered Stop, the search ends there.
    virtual Flow OnProgress(ProgressUnit /*unit*/, std::uint64_t /*done*/, std::uint64_t /*total*/) {
        return Flow::Go;
    }
    // Just before the file ends: how many of its bytes the search read (up to its end mark,
    // or to where the search stopped).
    virtual void OnFileRead(std::uint64_t /*bytes*/) {}
    virtual Flow OnFileEnd() { return Flow::Go; }
    virtual void OnSearchEnd() {}
};

// The end of a file whose steps ended with flow, reported unless it was Fail; the answer that
// holds from then on.
inline Flow ReportFileEnd(SearchEvents& events, Flow flow) {
    if (flow == Flow::Fail) return flow;
    const Flow end = events.OnFileEnd();
    return end == Flow::Go ? flow : end;
}

// The same, with the bytes of the file read first (OnFileRead).
inline Flow ReportFileEnd(SearchEvents& events, Flow flow, std::uint64_t bytesRead) {
    if (flow != Flow::Fail) events.OnFileRead(bytesRead);
    return ReportFileEnd(events, flow);
}

// The end of a search whose steps ended with flow, reported unless it was Fail.
inline void ReportSearchEnd(SearchEvents& events, Flow flow) {
    if (flow != Flow::Fail) events.OnSearchEnd();
}

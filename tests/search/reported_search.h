/*
 * Runs one of three searches over a file and keeps what it reports as plain values that a test can
 * compare. Search hands a Reported to the chosen engine as its consumer of events, each event is
 * appended to the list of its kind, and the shown messages are copied in after the engine has
 * returned. Hits are stored with their own copies of the codes, so a report can be kept after the
 * search is gone. InFileOf then moves the file offsets of one report to those of the same text
 * stored in another form.
 */
#pragma once

// What a search reports, all of it, for the tests that compare a search with the same search
// of another text (the decoder seam's, the notation's).
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "search/gaiji_scan.h"
#include "search/grep_search.h"
#include "search/kwic_search.h"
#include "test_support.h"

struct ReportedHit {
    std::size_t form, textStart;
    std::size_t position, headLength, tailPosition, tailLength;
    std::vector<CharCode> record, location;
    std::uint64_t firstLine, lastLine, recordBegin, recordEnd, hitBegin, hitEnd;
    // Compares every field, the codes of record and location included.
    bool operator==(const ReportedHit&) const = default;
};

inline void PrintTo(const ReportedHit& hit, std::ostream* out) {
    *out << "{form " << hit.form << " at " << hit.position << "+" << hit.headLength << ", tail " << hit.tailPosition
         << "+" << hit.tailLength << ", " << hit.record.size() << " codes, lines " << hit.firstLine << "-"
         << hit.lastLine << ", record [" << hit.recordBegin << ", " << hit.recordEnd << "), hit [" << hit.hitBegin
         << ", " << hit.hitEnd << ")}";
}

// What a search reports, all of it.
class Reported final : public SearchEvents {
public:
    Flow OnHit(const SearchHit& hit) override {
        const Hit& at = hit.where;
        // Copies the codes out of the hit's views, so that a stored hit does not hang on the
        // engine's buffer.
        hits.push_back({hit.form, hit.textStart, at.position, at.headLength, at.tailPosition, at.tailLength,
                        {hit.record.begin(), hit.record.end()}, {hit.location.begin(), hit.location.end()},
                        hit.firstLine, hit.lastLine, hit.recordBegin, hit.recordEnd, hit.hitBegin, hit.hitEnd});
        return Flow::Go;
    }
    Flow OnGaijiCode(CharCode code) override {
        gaiji.push_back(code);
        return Flow::Go;
    }
    Flow OnGaijiNotation(CharCode code, std::string_view notation) override {
        notations.push_back({code, std::string(notation)});
        return Flow::Go;
    }
    // One entry for each call, not a sum.
    void OnFileRead(std::uint64_t bytes) override { read.push_back(bytes); }

    // The same report of the file in another form, whose offsets are these, by the offsets of
    // this one (each place p of the text searched at file offset offsets[p]).
    Reported InFileOf(const std::vector<std::uint64_t>& offsets) const {
        // Works on a copy. Line numbers, places inside the record and the codes stay as they are,
        // since only file offsets differ between the two forms.
        Reported doubled = *this;
        for (ReportedHit& hit : doubled.hits) {
            // With offsets {0, 2, 4, 6} a hit [1, 3) becomes [2, 6). An end may lie just past the
            // last place, so the list needs an entry for it too; at() throws on an offset beyond
            // the list.
            for (std::uint64_t* offset : {&hit.recordBegin, &hit.recordEnd, &hit.hitBegin, &hit.hitEnd}) {
                *offset = offsets.at(*offset);
            }
        }
        for (std::uint64_t& bytes : doubled.read) bytes = offsets.at(bytes);
        return doubled;
    }

    std::vector<ReportedHit> hits;
    std::vector<CharCode> gaiji;
    std::vector<std::pair<CharCode, std::string>> notations;
    std::vector<std::uint64_t> read;
    std::vector<ShownMessage> messages;
};

enum class Engine { Kwic, Grep, Gaiji };

// bufferSize reaches the KWIC and GREP engines only; the gaiji scan is called without it.
inline Reported Search(Engine engine, const SearchSettings& settings, const std::string& path, std::size_t bufferSize,
                TextDecoderFactory makeDecoder) {
    Reported reported;
    RecordedMessages messages;
    switch (engine) {
    case Engine::Kwic:
        KwicSearch(reported, messages, bufferSize, makeDecoder).SearchKwicFile(settings, path);
        break;
    case Engine::Grep:
        GrepSearch(reported, messages, bufferSize, makeDecoder).GrepFile(settings, path);
        break;
    case Engine::Gaiji:
        ScanGaijiFile(path, reported, InputEncodingOrCp932(settings.InputEncoding), makeDecoder,
                      settings.AozoraNotation != 0);
        break;
    }
    // Stays empty for the gaiji scan, which is not given the recorder.
    reported.messages = messages.shown;
    return reported;
}

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_reporter.h"
#include "platform/text_file.h"
#include "search/char_code.h"
#include "search/grep_candidates.h"
#include "search/grep_layout.h"
#include "search/result_sink.h"
#include "search/search_key.h"
#include "search/search_settings.h"

// The GREP search of one file: every record (a line, or the text up to the GREP delimiter)
// that holds a key form is written whole with its first and last line numbers, once for
// every hit. All working storage is made with the object and reused by every file.
class GrepSearch {
public:
    static constexpr std::size_t kReadBufferSize = 1 << 20;
    // A record may hold this many codes; one more ends the search of its file with a message.
    static constexpr std::size_t kMaxRecordCodes = 1 << 24;

    // readBufferSize: how much of a file is read at a time (a test makes it small).
    GrepSearch(ResultSink& sink, MessageReporter& messages, std::size_t readBufferSize = kReadBufferSize);

    // False when the sink took no more lines: the caller stops.
    bool GrepFile(const SearchSettings& settings, const std::string& path);

    ResultSink& Sink() { return sink_; }

private:
    // Stop: the sink takes no more lines. RecordFull: a record passed its bound.
    enum class Step : std::uint8_t { Go, Stop, RecordFull };

    void SetRecordRule(const SearchSettings& settings);
    Step ReadText();
    Step PassOverRecords(const unsigned char* from, const unsigned char* end);
    // Reads [from, end) code by code. With untilRecordEnd it returns once a record has ended,
    // from then pointing behind the delimiter; otherwise from reaches end.
    Step ReadCodes(const unsigned char*& from, const unsigned char* end, bool untilRecordEnd);
    Step ReadLine(const unsigned char* begin, const unsigned char* lineFeed);
    void MakeRecordRoom(std::size_t slots);
    Step EndRecord();
    Step MatchGrepRecord(std::size_t form);

    ResultSink& sink_;
    MessageReporter& messages_;
    SearchKey key_;
    GrepLayout layout_;
    GrepCandidates candidates_;
    TextModeReader reader_;
    std::vector<CharCode> record_;  // grows when a record or a chunk outgrows it

    // The record rule of the file being read
    CharCode delimiter_ = kLineFeedCode;
    bool ignoreBlanks_ = false;
    bool passOver_ = false;  // records without a candidate place are not read code by code

    // Reading state
    std::size_t length_ = 0;
    std::uint64_t line_ = 1;
    std::uint64_t firstLine_ = 1;
    bool recordStart_ = true;
    std::optional<unsigned char> pendingFirstByte_;
    bool recordHasHit_ = false;  // the line of the current record has been made
};

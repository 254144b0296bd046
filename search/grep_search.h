#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_reporter.h"
#include "platform/text_file.h"
#include "search/char_code.h"
#include "search/chunk_places.h"
#include "search/code_places.h"
#include "search/file_offset_hits.h"
#include "search/grep_candidates.h"
#include "search/literal_matcher.h"
#include "search/search_events.h"
#include "search/search_key.h"
#include "search/search_settings.h"
#include "search/text_decoder.h"

// The GREP search of one file: every hit in a record (a line, or the text up to the GREP
// delimiter) is reported with the whole record and its first and last line numbers. All
// working storage is made with the object and reused by every file.
class GrepSearch {
public:
    static constexpr std::size_t kReadBufferSize = 1 << 16;
    // A record may hold this many codes; one more ends the search of its file with a message.
    static constexpr std::size_t kMaxRecordCodes = 1 << 24;

    // readBufferSize: how much of a file is read at a time (a test makes it small).
    // makeDecoder: the decoder of each file.
    GrepSearch(SearchEvents& events, MessageReporter& messages, std::size_t readBufferSize = kReadBufferSize,
               TextDecoderFactory makeDecoder = MakeTextDecoder);

    // Prepares the key, reports it and searches the file: Go when the next file may follow (a
    // file that cannot be opened is reported and passed over).
    Flow GrepFile(const SearchSettings& settings, const std::string& path);

    SearchEvents& Events() { return events_; }

    // The key's hits are found, and the needles of the lines passed over chosen, by matcher
    // (which outlives the engine's searches) instead of the engine's own LiteralMatcher.
    void UseMatcher(Matcher& matcher) { handedMatcher_ = &matcher; }
    // Back to the engine's own LiteralMatcher.
    void UseOwnMatcher() { handedMatcher_ = nullptr; }
    Matcher& KeyMatcher() { return handedMatcher_ != nullptr ? *handedMatcher_ : literalMatcher_; }

private:
    void SetRecordRule(const SearchSettings& settings);
    Flow ReadText();
    Flow PassOverRecords(const unsigned char* from, const unsigned char* end);
    // Reads [from, end) code by code. With untilRecordEnd it returns once a record has ended,
    // from then pointing behind the delimiter; otherwise from reaches end.
    Flow ReadCodes(const unsigned char*& from, const unsigned char* end, bool untilRecordEnd);
    Flow ReadLine(const unsigned char* begin, const unsigned char* lineFeed);
    void MakeRecordRoom(std::size_t slots);
    // recordEnd: the place where the record's bytes end.
    Flow EndRecord(std::uint64_t recordEnd);

    SearchEvents& events_;
    MessageReporter& messages_;
    SearchKey key_;
    LiteralMatcher literalMatcher_;
    Matcher* handedMatcher_ = nullptr;
    GrepCandidates candidates_;
    TextModeReader reader_;
    const TextDecoderFactory makeDecoder_;
    std::unique_ptr<TextDecoder> decoder_;  // of the file being read
    FileOffsetHits fileOffsetHits_;
    SearchEvents* hitEvents_ = nullptr;  // where the hits in the decoder's text go
    std::vector<CharCode> record_;  // grows when a record or a chunk outgrows it
    std::vector<CodePlace> places_; // of the record's codes, as long as record_
    ChunkPlaces chunkPlaces_;       // of the chunk being read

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
    CodePlace pendingPlace_ = 0;  // of the pending first byte
    std::uint64_t recordBegin_ = 0;
    bool recordFull_ = false;  // a record passed its bound: the file's reading stopped there
};

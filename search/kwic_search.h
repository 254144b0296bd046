#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/message_reporter.h"
#include "platform/text_file.h"
#include "search/code_places.h"
#include "search/record_buffer.h"
#include "search/search_events.h"
#include "search/search_key.h"
#include "search/search_settings.h"

// The KWIC search of one file: the file is cut into records at the delimiter, the location
// information is moved out of each record, excluded text and blanks are left out, and at every
// record end each key form's hits are reported. All working storage is made once, with the
// object, and reused by every search.
class KwicSearch {
public:
    // Slots before the record text, filled with "　" so that a hit at a record's start has
    // ideographic spaces as its left context.
    static constexpr std::size_t kLeadSlots = 20;
    // A record may reach this length (lead slots included); one code more fills the buffer.
    static constexpr std::size_t kMaxRecordLength = 19'000;
    // The location information of a record may hold as many codes as its text; one code more
    // fills it, as a location start never closed would.
    static constexpr std::size_t kMaxLocationCodes = kMaxRecordLength - kLeadSlots;

    // readBufferSize: how much of the file is read at a time (a test makes it small).
    KwicSearch(SearchEvents& events, MessageReporter& messages,
               std::size_t readBufferSize = TextModeReader::kDefaultBufferSize);

    void SearchKwicFile(const SearchSettings& settings, const std::string& path);

private:
    enum class ReaderState : std::uint8_t { Normal, Excluded, InLocation };

    void SetMarkers(const SearchSettings& settings);
    Flow SearchFile(const std::string& path);
    Flow ReadText();
    Flow TakeCode(CharCode code, CodePlace place);
    Flow EndRecord(CharCode delimiter, CodePlace place, bool storable);
    Flow AppendLocationCode(CharCode code);
    Flow ReportHits(std::uint64_t recordEnd);

    SearchEvents& events_;
    MessageReporter& messages_;
    SearchKey key_;
    TextModeReader reader_;
    std::unique_ptr<RecordBuffer> record_;
    std::unique_ptr<std::array<CodePlace, RecordBuffer::kSlots>> places_;  // of the record's codes
    std::uint64_t recordBegin_ = 0;  // where the record's bytes begin in the file
    LocationInfo location_;
    // For every code, which markers it is and whether it is a blank (bits below).
    std::unique_ptr<std::array<std::uint8_t, 0x10000>> codeFlags_;
    std::optional<CharCode> delimiter_, locationStart_, locationEnd_;
    ReaderState state_ = ReaderState::Normal;
    ReaderState remembered_ = ReaderState::Normal;
};

#pragma once

#include <string>

#include "search/record_buffer.h"
#include "search/result_sink.h"
#include "search/search_key.h"

// Writes the KWIC lines of one key form's hits in a record: the location field, 12 codes of
// context, the hit in "［" "］" and the rest of a 13-code window from the hit; a paired hit
// gets a second line for its tail.
class KwicLayout {
public:
    static constexpr std::size_t kLocationWidth = 13;
    static constexpr std::size_t kLeftContext = 12;
    static constexpr std::size_t kWindow = 13;

    explicit KwicLayout(ResultSink& sink);

    // False when the sink took no more lines.
    bool WriteKwicHits(const KeyPattern& pattern, const RecordBuffer& record,
                       const LocationInfo& location);

private:
    // The code text of slots [from, to); slots before slot 0 show as "　".
    void AppendSlots(const RecordBuffer& record, std::ptrdiff_t from, std::ptrdiff_t to);

    ResultSink& sink_;
    std::string line_;
};

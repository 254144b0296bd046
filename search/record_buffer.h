#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "search/char_code.h"

// The codes of the record being searched; slot length holds a code 0 once the record ends.
struct RecordBuffer {
    static constexpr std::size_t kSlots = 20'000;
    std::array<CharCode, kSlots> codes{};
    std::size_t length = 0;
};

// The location information of the current KWIC record: the codes of its location marks,
// their brackets included, one after the other.
using LocationInfo = std::vector<CharCode>;

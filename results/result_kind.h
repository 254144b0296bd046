#pragma once

#include <cstdint>

// Which printer writes the result beside the hits, so that each hit knows its lines.
enum class ResultKind : std::uint8_t {
    Kwic,  // the key header, then each hit's line (and its tail line)
    Grep,  // for every file the key header and its "[File# ...]" line, then each hit's line
           // (twice for a paired hit)
};

#pragma once

#include <cstdint>

// The code a text gets for a character that CP932 lacks: its code of OutsideCodes
// (platform/outside_codes.h), given now when it has none, or "〓" (0x81AC) once they are all
// given. Out of line: the decoders' loops meet it seldom.
[[gnu::noinline]] std::uint16_t OutsideTextCodeOf(char32_t character);

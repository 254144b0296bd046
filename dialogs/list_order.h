#pragma once

#include <string>
#include <string_view>
#include <vector>

// How the program's sorted lists order and match their CP932 entries: byte order, with the
// half-width Latin letters compared regardless of case. The second byte of a two-byte
// character is never taken for a letter.

// -1, 0 or 1 as a stands before, with or after b.
int CompareIgnoringCase(std::string_view a, std::string_view b);

// True when text begins with the whole characters of prefix, letters regardless of case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

// Sorts entries the way a sorted list shows them; equal entries keep their order.
void SortLikeList(std::vector<std::string>& entries);

#pragma once

#include <cstddef>
#include <string_view>

// Finds the first occurrence of needle in [begin, end), byte for byte; end when there is
// none. An empty needle is found at begin.
const unsigned char* FindBytes(const unsigned char* begin, const unsigned char* end, std::string_view needle);

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The two conversions each platform makes with its own converter (platform/<os>/); the rest of
// platform/encoding.h is built on them alike on every platform (platform/encoding.cpp).

// Converts the longest start of cp932 that is whole valid CP932 characters, appending the
// UTF-8 to utf8, and returns how many bytes that took: cp932.size() for a valid text, else the
// offset of the first byte that begins no valid character (or begins one cut off by the end).
std::size_t ConvertValidCp932Start(std::string_view cp932, std::string& utf8);

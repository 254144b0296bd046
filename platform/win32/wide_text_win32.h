#pragma once

#include <string>
#include <string_view>

#include <windows.h>

// The native paths and texts of the program are UTF-8; Windows takes and gives UTF-16.

// A sequence that is no UTF-8 becomes U+FFFD, which names no file the program was given.
std::wstring WideOf(std::string_view utf8);
std::string Utf8Of(std::wstring_view wide);

// The system's words for an error code (FormatMessage, in English where the system has it), in
// CP932, without the closing period and line end.
std::string SystemErrorText(DWORD error);

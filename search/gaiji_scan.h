#pragma once

#include <string>
#include <string_view>

#include "search/search_events.h"
#include "search/text_decoder.h"

// Reports every distinct two-byte character of a file that is not a standard CP932 character,
// at its first appearance (OnGaijiCode). False when the file cannot be opened: the search then
// starts and ends with no file. encoding: the setting of the file's encoding; makeDecoder: the
// file's decoder. The codes of a file not valid in its encoding are those before its first bad
// byte. aozoraNotation: the text is read through Aozora Bunko's notation, and each distinct
// gaiji notation is reported at its first appearance (OnGaijiNotation), with the character it
// names, in the place of its codes.
bool ScanGaijiFile(const std::string& path, SearchEvents& events, InputEncoding encoding = InputEncoding::Cp932,
                   TextDecoderFactory makeDecoder = MakeTextDecoder, bool aozoraNotation = false);

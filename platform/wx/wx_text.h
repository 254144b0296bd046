#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <wx/string.h>

// CP932 engine text and UTF-8 program texts at the toolkit's boundary.

// Never fails: an invalid byte shows as "〓" and the rest of the text as usual.
wxString Cp932ToWx(std::string_view cp932);
// Empty when the text holds a character that CP932 cannot write.
std::optional<std::string> WxToCp932(const wxString& text);
// As WxToCp932, but a character that CP932 lacks takes its code of OutsideCodes
// (Utf8ToCp932GivingOutsideCodes).
std::optional<std::string> WxToCp932GivingOutsideCodes(const wxString& text);
// For the program's own UTF-8 texts (res/).
wxString Utf8ToWx(std::string_view utf8);
// For text the user typed: a character that CP932 cannot write becomes "〓".
std::string WxToCp932WithGeta(const wxString& text);

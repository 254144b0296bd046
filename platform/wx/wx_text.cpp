/*
 * Carries text between wxString and CP932 bytes by way of UTF-8, leaving the fate of characters
 * that CP932 lacks to the encoding functions.
 */
#include "platform/wx/wx_text.h"

#include "platform/encoding.h"

namespace {

std::string Utf8Of(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // Passing the length keeps a NUL inside the text from cutting it short.
    return std::string(utf8.data(), utf8.length());
}

}  // namespace

wxString Cp932ToWx(std::string_view cp932) { return Utf8ToWx(Cp932ToUtf8(cp932)); }

std::optional<std::string> WxToCp932(const wxString& text) { return Utf8ToCp932(Utf8Of(text)); }

std::optional<std::string> WxToCp932GivingOutsideCodes(const wxString& text) {
    return Utf8ToCp932GivingOutsideCodes(Utf8Of(text));
}

wxString Utf8ToWx(std::string_view utf8) { return wxString::FromUTF8(utf8.data(), utf8.size()); }

std::string WxToCp932WithGeta(const wxString& text) { return Utf8ToCp932WithGeta(Utf8Of(text)); }

#include "platform/wx/wx_text.h"

#include "platform/encoding.h"

#include <utility>

wxString Cp932ToWx(std::string_view cp932) { return Utf8ToWx(Cp932ToUtf8(cp932)); }

std::optional<std::string> WxToCp932(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return Utf8ToCp932(std::string_view(utf8.data(), utf8.length()));
}

wxString Utf8ToWx(std::string_view utf8) { return wxString::FromUTF8(utf8.data(), utf8.size()); }

std::string WxToCp932WithGeta(const wxString& text) {
    if (auto whole = WxToCp932(text)) return *std::move(whole);
    std::string out;
    for (const wxUniChar character : text) {
        const auto one = WxToCp932(wxString(character));
        out += one ? *one : std::string("\x81\xac");  // 〓
    }
    return out;
}

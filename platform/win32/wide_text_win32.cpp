/*
 * Converts between UTF-8 and UTF-16 in two calls, one to measure and one to fill, and words system
 * errors through the same conversion.
 */
#include "wide_text_win32.h"

#include "platform/encoding.h"

std::wstring WideOf(std::string_view utf8) {
    // The system call treats a length of 0 as an error, so empty text is answered here.
    if (utf8.empty()) return {};
    // The length is passed explicitly: no closing null is counted, and a null inside the text is
    // kept.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

std::string Utf8Of(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                             nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr,
                          nullptr);
    return utf8;
}

std::string SystemErrorText(DWORD error) {
    // No insert arguments are given, so a "%1" in a message must be left as it stands.
    constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    wchar_t text[512];
    DWORD length = ::FormatMessageW(kFlags, nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), text,
                                    static_cast<DWORD>(std::size(text)), nullptr);
    // Without an English text, language 0 lets the system choose one it has.
    if (length == 0) length = ::FormatMessageW(kFlags, nullptr, error, 0, text, static_cast<DWORD>(std::size(text)), nullptr);
    if (length == 0) return "error " + std::to_string(error);
    std::wstring_view words(text, length);
    // U+3002 is the Japanese full stop; "Access is denied.\r\n" becomes "Access is denied".
    while (!words.empty() && (words.back() == L'\r' || words.back() == L'\n' || words.back() == L' ' ||
                              words.back() == L'.' || words.back() == L'\x3002')) {
        words.remove_suffix(1);
    }
    return Utf8ToCp932WithGeta(Utf8Of(words));
}

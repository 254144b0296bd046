/*
 * Converts a path to UTF-16 and, when it is long, makes it absolute and puts the long-form prefix
 * in front. Where GetFullPathNameW fails, the converted path is returned without a prefix.
 */
#include "system_path_win32.h"

#include <windows.h>

#include "wide_text_win32.h"

namespace {

constexpr std::size_t kShortPathLimit = MAX_PATH - 12;
constexpr std::wstring_view kLongForm = L"\\\\?\\";
constexpr std::wstring_view kLongShareForm = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDeviceForm = L"\\\\.\\";
constexpr std::wstring_view kShareStart = L"\\\\";

}  // namespace

std::wstring SystemPathOf(std::string_view utf8Path) {
    std::wstring wide = WideOf(utf8Path);
    if (wide.size() < kShortPathLimit || wide.starts_with(kLongForm) || wide.starts_with(kDeviceForm)) return wide;
    const DWORD needed = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return wide;
    // The needed size counts the closing zero, the length returned next does not.
    std::wstring full(needed, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) return wide;
    full.resize(length);
    // "\\server\share\a" becomes "\\?\UNC\server\share\a", its own two leading backslashes
    // dropped.
    if (full.starts_with(kShareStart)) return std::wstring(kLongShareForm) + full.substr(kShareStart.size());
    return std::wstring(kLongForm) + full;
}

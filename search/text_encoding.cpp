/*
 * Ties the two encoding enums to each other and to their names. One table serves both
 * InputEncodingName and ParseInputEncoding, so a name written by the first is read back by the
 * second. SettingOf leads from the encoding of a file to the setting that reads it. Nothing here
 * keeps state.
 */
#include "search/text_encoding.h"

#include <algorithm>
#include <cctype>

namespace {

struct Names {
    InputEncoding setting;
    std::string_view name;
};

// A setting with no row here gets an empty name and cannot be parsed. The names are literals, so
// the views handed out stay valid.
constexpr Names kSettingNames[] = {
    {InputEncoding::Auto, "auto"},           {InputEncoding::Cp932, "cp932"},
    {InputEncoding::Utf8, "utf-8"},          {InputEncoding::Utf16, "utf-16"},
    {InputEncoding::EucJp, "euc-jp"},        {InputEncoding::ShiftJis2004, "shift_jis-2004"},
    {InputEncoding::EucJis2004, "euc-jis-2004"},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // With both ends given, std::equal is false for texts of different lengths: "utf" does not
    // match "utf-8".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values, which a signed char of 0x80 or more would
        // give.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string_view InputEncodingName(InputEncoding encoding) {
    for (const auto& [setting, name] : kSettingNames) {
        if (setting == encoding) return name;
    }
    return {};
}

// Blanks are not trimmed, so " utf-8" gives none, as does empty text.
std::optional<InputEncoding> ParseInputEncoding(std::string_view name) {
    for (const auto& [setting, known] : kSettingNames) {
        if (SameIgnoringCase(name, known)) return setting;
    }
    return std::nullopt;
}

InputEncoding InputEncodingOrCp932(std::string_view name) {
    return ParseInputEncoding(name).value_or(InputEncoding::Cp932);
}

InputEncoding SettingOf(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Cp932: return InputEncoding::Cp932;
    case TextEncoding::Utf8: return InputEncoding::Utf8;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: return InputEncoding::Utf16;
    case TextEncoding::EucJp: return InputEncoding::EucJp;
    case TextEncoding::ShiftJis2004: return InputEncoding::ShiftJis2004;
    case TextEncoding::EucJis2004: return InputEncoding::EucJis2004;
    }
    // Reached only by a value that is no enumerator.
    return InputEncoding::Cp932;
}

std::string_view TextEncodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Cp932: return "CP932";
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf16Le: return "UTF-16LE";
    case TextEncoding::Utf16Be: return "UTF-16BE";
    case TextEncoding::EucJp: return "EUC-JP";
    case TextEncoding::ShiftJis2004: return "Shift_JIS-2004";
    case TextEncoding::EucJis2004: return "EUC-JIS-2004";
    }
    return {};
}

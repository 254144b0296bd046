#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The encodings a file is read in. CP932 is every file's unless the setting says otherwise.
enum class TextEncoding : std::uint8_t { Cp932, Utf8, Utf16Le, Utf16Be, EucJp, ShiftJis2004, EucJis2004 };

// The setting of the encoding of the files searched: one encoding for every file, or each
// file's own as it looks (Auto: a byte-order mark, else strict validity; see FileEncodingOf).
// UTF-16 is told LE or BE by its byte-order mark, which it must have.
enum class InputEncoding : std::uint8_t { Auto, Cp932, Utf8, Utf16, EucJp, ShiftJis2004, EucJis2004 };

// In the order the search environment dialog lists them.
inline constexpr InputEncoding kInputEncodings[] = {
    InputEncoding::Cp932, InputEncoding::Auto, InputEncoding::Utf8, InputEncoding::Utf16,
    InputEncoding::EucJp, InputEncoding::ShiftJis2004, InputEncoding::EucJis2004,
};

// The setting's name in the profile and on the command line: "auto", "cp932", "utf-8",
// "utf-16", "euc-jp", "shift_jis-2004", "euc-jis-2004".
std::string_view InputEncodingName(InputEncoding encoding);
// The setting a name gives, in any case; none for a name of no setting.
std::optional<InputEncoding> ParseInputEncoding(std::string_view name);
// The setting of a profile's or the dialog's text: CP932 for one that names none.
InputEncoding InputEncodingOrCp932(std::string_view name);

// The setting that reads a file in encoding again (UTF-16 of either order is told by its mark).
InputEncoding SettingOf(TextEncoding encoding);

// The encoding's name as results and messages show it: "CP932", "UTF-8", "UTF-16LE",
// "UTF-16BE", "EUC-JP", "Shift_JIS-2004", "EUC-JIS-2004".
std::string_view TextEncodingName(TextEncoding encoding);

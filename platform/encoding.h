#pragma once

#include <optional>
#include <string>
#include <string_view>

// CP932 (Shift-JIS as Windows writes it) to UTF-8 and back, for file names, arguments and
// output. All engine text stays CP932; these run only where text leaves or enters the engines.

// Never fails: a byte sequence that is not valid CP932 comes out as U+3013 GETA MARK, one
// mark per invalid byte, and the text after it is converted as usual.
std::string Cp932ToUtf8(std::string_view cp932);
// The same, appended to utf8.
void AppendCp932AsUtf8(std::string_view cp932, std::string& utf8);

// Empty when the text is not valid UTF-8 or holds a character that CP932 cannot encode:
// a caller must never go on with a silently changed text.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// Characters that CP932 lacks (𠮷, ㋿, an emoji, a combining mark) may be read from files of
// other encodings: each is then given a code of its own (platform/outside_codes.h), which every
// conversion to UTF-8 here turns back into the character.

// As Utf8ToCp932, but a character that CP932 lacks becomes its code of OutsideCodes, given now
// when it has none: for a key searched in files of other encodings. Empty when the text is not
// valid UTF-8 or the codes have all been given.
std::optional<std::string> Utf8ToCp932GivingOutsideCodes(std::string_view utf8);

// As Utf8ToCp932, but a character that CP932 lacks and that has been given a code is written as
// its escape "〓[U+20BB7]" (the geta mark, then its Unicode value in upper-case hex, at least four
// digits, in brackets): for a text that leaves the program in CP932. Empty as Utf8ToCp932 for any
// other character that does not convert.
std::optional<std::string> Utf8ToCp932EscapingOutside(std::string_view utf8);

// Appends the UTF-8 of a character of Unicode (not a surrogate).
void AppendUtf8(char32_t character, std::string& utf8);

// Appends "U+" and the character's value in upper-case hex, at least four digits: "U+20BB7".
void AppendUnicodeValue(char32_t character, std::string& text);

// Appends a CP932 text, each code of a character that CP932 lacks written as its escape (above)
// and every other byte as it is: CP932 output of a result.
void AppendCp932EscapingOutside(std::string_view cp932, std::string& out);

// The CP932 form of a name: empty unless the name converts and comes back the same, so that
// the system is given this name for the CP932 text and no other. ("〜", U+301C, converts to
// the code that comes back as "～", U+FF5E: another file.)
std::optional<std::string> Utf8NameToCp932(std::string_view utf8);

// Never fails: every character that CP932 cannot encode, and every byte that starts no UTF-8
// character, becomes "〓" (0x81 0xAC); the rest converts as Utf8ToCp932 does. For texts that
// must still be shown or worked with; a file name takes the escapes below, as "〓" may well be
// part of another file's name.
std::string Utf8ToCp932WithGeta(std::string_view utf8);

// For naming a text in a message when it does not convert: each byte that cannot be taken
// appears as an escape "\xFF" (upper-case hex), everything else as it is.

// A UTF-8 name in CP932, each character with no CP932 form of its own (as Utf8NameToCp932
// sees it) or byte that is no UTF-8 given as the escapes of its bytes.
std::string Utf8ToCp932WithEscapes(std::string_view utf8);

// A CP932 text in UTF-8 for a file that must keep every code: a user-defined code (first byte
// 0xF0 to 0xF9), which has no Unicode character of its own, and each byte that begins no valid
// CP932 character are given as the escapes of their bytes ("\xF0\x40"), and a backslash of the
// text is doubled ("\\"), so that no escape can be misread; the rest converts as Cp932ToUtf8 does.
std::string Cp932ToUtf8WithEscapes(std::string_view cp932);
// The same, appended to utf8.
void AppendCp932AsUtf8WithEscapes(std::string_view cp932, std::string& utf8);

// A CP932 text with each byte that begins no valid CP932 character given as its escape.
std::string EscapeInvalidCp932(std::string_view cp932);

// True when every byte of the text belongs to a valid CP932 character.
bool IsValidCp932(std::string_view cp932);

// True when the user's locale writes its text in CP932 (a Shift-JIS locale); the arguments and
// the output of the command line then stay CP932.
bool LocaleSpeaksCp932();

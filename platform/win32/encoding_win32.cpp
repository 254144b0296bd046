#include "platform/encoding.h"

#include <windows.h>

#include <utility>

#include "platform/cp932_bytes.h"
#include "platform/encoding_conversion.h"

namespace {

constexpr UINT kCp932 = 932;

// The bytes of the character at offset as its lead and trail bytes frame it, 0 where they frame
// none. Windows would also take 0x80, 0xA0 and 0xFD to 0xFF as characters of their own (of the
// private use area); this program, as on every platform, takes them for bytes that begin none.
std::size_t FramedLength(std::string_view cp932, std::size_t offset) {
    const auto byte = static_cast<unsigned char>(cp932[offset]);
    if (byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF)) return 1;
    if (!IsCp932LeadByte(byte) || offset + 1 >= cp932.size()) return 0;
    return IsCp932TrailByte(static_cast<unsigned char>(cp932[offset + 1])) ? 2 : 0;
}

// Appends the UTF-8 of a text of framed characters; false, with nothing appended, when the
// code page has no character for one of them.
bool AppendConverted(std::string_view cp932, std::string& utf8) {
    if (cp932.empty()) return true;
    wchar_t buffer[2048];
    const int size = static_cast<int>(cp932.size());
    const int length = ::MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, cp932.data(), size, nullptr, 0);
    if (length <= 0) return false;
    std::wstring heap;
    wchar_t* wide = buffer;
    if (length > static_cast<int>(std::size(buffer))) {
        heap.resize(static_cast<std::size_t>(length));
        wide = heap.data();
    }
    ::MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, cp932.data(), size, wide, length);
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    const std::size_t at = utf8.size();
    utf8.resize(at + static_cast<std::size_t>(bytes));
    ::WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data() + at, bytes, nullptr, nullptr);
    return true;
}

// Characters that CP932 writes with the code of a look-alike (as the iconv of the POSIX build
// has it, the JIS forms), each with the character of that code in Windows' table.
constexpr std::pair<wchar_t, wchar_t> kSameCode[] = {
    {L'\u00A5', L'\\'},      // yen sign: 0x5C
    {L'\u203E', L'~'},        // overline: 0x7E
    {L'\u301C', L'\uFF5E'},   // wave dash: 0x8160
    {L'\u2014', L'\u2015'},   // em dash: 0x815C
    {L'\u2016', L'\u2225'},   // double vertical line: 0x8161
    {L'\u2212', L'\uFF0D'},   // minus sign: 0x817C
};

}  // namespace

// The code page refuses a text with a character it does not have as a whole and does not say
// where: the run of framed characters is converted at once, and only when that fails again
// character by character, to find the first one it has no character for.
std::size_t ConvertValidCp932Start(std::string_view cp932, std::string& utf8) {
    std::size_t framed = 0;
    while (framed < cp932.size()) {
        const std::size_t length = FramedLength(cp932, framed);
        if (length == 0) break;
        framed += length;
    }
    if (AppendConverted(cp932.substr(0, framed), utf8)) return framed;
    std::size_t taken = 0;
    while (taken < framed) {
        const std::size_t length = FramedLength(cp932, taken);
        if (!AppendConverted(cp932.substr(taken, length), utf8)) break;
        taken += length;
    }
    return taken;
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
    if (utf8.empty()) return std::string();
    const int size = static_cast<int>(utf8.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    for (wchar_t& character : wide) {
        for (const auto& [lookAlike, coded] : kSameCode) {
            if (character == lookAlike) character = coded;
        }
    }
    // No nearest look-alike for a character the code page lacks: that is a failure.
    BOOL defaulted = FALSE;
    const int bytes = ::WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr, 0, nullptr,
                                            &defaulted);
    if (bytes <= 0 || defaulted) return std::nullopt;
    std::string cp932(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), length, cp932.data(), bytes, nullptr, nullptr);
    // The private-use characters that Windows writes as 0x80, 0xA0 or 0xFD to 0xFF have no
    // CP932 form in this program.
    if (!IsValidCp932(cp932)) return std::nullopt;
    return cp932;
}

// The console's code page when the program writes to one, else the system's ANSI code page.
bool LocaleSpeaksCp932() {
    const UINT console = ::GetConsoleOutputCP();
    return (console != 0 ? console : ::GetACP()) == kCp932;
}

/*
 * Builds the argument list from the process's UTF-16 command line; the argc and argv handed in are
 * ignored. Each argument comes back in CP932 or UTF-8, as the caller asks. Standard output and
 * error can be set to binary, so that the C library does not turn a line feed into CR LF.
 */
#include "platform/program_arguments.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "wide_text_win32.h"

#include <shellapi.h>  // after windows.h, which it needs

namespace {

std::string InCp932(std::wstring_view wide) {
    std::string cp932;
    for (const wchar_t character : wide) {
        char bytes[4];
        BOOL defaulted = FALSE;
        const int length = ::WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &character, 1, bytes, sizeof bytes,
                                                 nullptr, &defaulted);
        // A character CP932 lacks becomes the single byte 0x80, so the rest of the argument
        // survives.
        if (length <= 0 || defaulted) {
            cp932 += '\x80';
        } else {
            cp932.append(bytes, static_cast<std::size_t>(length));
        }
    }
    return cp932;
}

}  // namespace

// The narrow argv would be in the ANSI code page, with every other character lost.
std::vector<std::string> ProgramArguments(int, char**, bool cp932) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Starts at 1 to leave out the program's name; a failed split gives null and so an empty list.
    for (int i = 1; wide != nullptr && i < count; ++i) {
        arguments.push_back(cp932 ? InCp932(wide[i]) : Utf8Of(wide[i]));
    }
    ::LocalFree(wide);
    return arguments;
}

void WriteStandardStreamsAsBytes() {
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

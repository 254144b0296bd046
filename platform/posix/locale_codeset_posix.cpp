#include <langinfo.h>

#include <clocale>
#include <string>

#include "platform/encoding.h"

bool LocaleSpeaksCp932() {
    std::setlocale(LC_CTYPE, "");
    // Anything but a Shift-JIS locale is taken for UTF-8, the usual case.
    const std::string codeset = nl_langinfo(CODESET);
    return codeset.find("932") != std::string::npos || codeset.find("SJIS") != std::string::npos ||
           codeset.find("SHIFT_JIS") != std::string::npos;
}

#include "platform/home_directory.h"

#include <cstdlib>

#include "wide_text_win32.h"

// The user's own folder, %USERPROFILE%.
std::string HomeDirectory() {
    const wchar_t* profile = ::_wgetenv(L"USERPROFILE");
    return profile ? Utf8Of(profile) : std::string();
}

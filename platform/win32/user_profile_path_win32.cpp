#include "platform/user_profile_path.h"

#include <cstdlib>

#include "platform/native_path.h"
#include "wide_text_win32.h"

namespace {

std::string Environment(const wchar_t* name) {
    const wchar_t* value = ::_wgetenv(name);
    return value ? Utf8Of(value) : std::string();
}

}  // namespace

// %ZANOD_PROFILE% when set, else zanod.ini in a folder of its own in the user's roaming
// application data, %APPDATA%\zanod\zanod.ini.
std::string UserProfilePath() {
    const std::string profile = Environment(L"ZANOD_PROFILE");
    if (!profile.empty()) return profile;
    return JoinNativePath(JoinNativePath(Environment(L"APPDATA"), "zanod"), "zanod.ini");
}

#include "platform/user_profile_path.h"

#include <cstdlib>

#include "platform/home_directory.h"
#include "platform/native_path.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string UserProfilePath() {
    const std::string profile = Environment("ZANOD_PROFILE");
    if (!profile.empty()) return profile;
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG base directory rules say.
    const std::string configHome = Environment("XDG_CONFIG_HOME");
    if (configHome.starts_with('/')) return JoinNativePath(configHome, "zanod.ini");
    return JoinNativePath(JoinNativePath(HomeDirectory(), ".config"), "zanod.ini");
}

/*
 * Chooses where the profile lies: the path in ZANOD_PROFILE as it stands, else zanod.ini under
 * XDG_CONFIG_HOME, else under .config in the home directory.
 */
#include <cstdlib>

#include "frame/home_directory.h"
#include "frame/profile.h"

namespace {

// An unset variable gives the same empty text as an empty one, so both fall through to the next
// choice.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string JoinName(const std::string& directory, const std::string& name) {
    // An empty directory leaves the name relative instead of putting it under the root.
    if (directory.empty()) return name;
    if (directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

}  // namespace

std::string UserProfilePath() {
    const std::string profile = Environment("ZANOD_PROFILE");
    if (!profile.empty()) return profile;
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG base directory rules say.
    const std::string configHome = Environment("XDG_CONFIG_HOME");
    if (configHome.starts_with('/')) return JoinName(configHome, "zanod.ini");
    return JoinName(JoinName(HomeDirectory(), ".config"), "zanod.ini");
}

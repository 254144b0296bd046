#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

#include "frame/profile.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string JoinName(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    if (directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

// $HOME, or the home folder of the account when HOME is not set.
std::string HomeDirectory() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir) {
        home = result->pw_dir;
    }
    return home;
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

/*
 * Finds the home folder from the environment first, then from the account database.
 */
#include "platform/home_directory.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir) {
        // pw_dir points into buffer, so the text is copied into the returned string before buffer
        // is freed.
        return result->pw_dir;
    }
    return "";
}

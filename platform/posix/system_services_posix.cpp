#include "platform/system_services.h"

#include <unistd.h>

#include "platform/encoding.h"
#include "platform/home_directory.h"

// The program's file as the system links it: /proc/self/exe.
std::optional<std::string> SystemProgramLocation::ExecutablePath() const {
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) return std::nullopt;
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return Utf8ToCp932(path);
        }
        path.resize(path.size() * 2);  // it may have been cut: try a larger buffer
    }
}

std::vector<SearchDrive> SystemDriveList::Drives() const {
    std::vector<SearchDrive> drives{{"[-/-]", "/"}};
    const std::optional<std::string> home = Utf8ToCp932(HomeDirectory());
    if (home && !home->empty() && *home != "/") drives.push_back({"[-" + *home + "-]", *home});
    return drives;
}

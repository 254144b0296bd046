#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

std::string Lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsSplashSwitch(std::string_view name) {
    const std::string lowered = Lowered(name);
    return lowered == "embedding" || lowered == "automation";
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (const std::string& arg : args) {
        std::string_view name(arg);
        // A slash starts the Windows forms, and on POSIX an absolute path as well: only the two
        // switches are taken for options then.
        if (name.starts_with('/') && IsSplashSwitch(name.substr(1))) {
            line.showSplash = false;
        } else if (name.size() > 1 && name.starts_with('-')) {
            name.remove_prefix(name.starts_with("--") ? 2 : 1);
            if (IsSplashSwitch(name)) line.showSplash = false;
        } else if (!line.file) {
            line.file = arg;
        }
    }
    return line;
}

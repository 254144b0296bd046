#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/program_location.h"

// The folder of the files of one kind that come with the program (name: "variants", "help") for
// a program at executablePath (CP932): sourceFolder, in the source tree, when the program lies in
// the build folder it was built in (ZANOD_BUILD_DIR), as the tests and a program run from its
// build see them; else the folder its packages install them in (InstalledDataFolder).
std::string ShippedFolder(std::string_view executablePath, std::string_view name, std::string_view sourceFolder);

// The user's guide of the running program (help/zanod-guide.txt, UTF-8); none when the
// program's own path is not known.
std::optional<std::string> UserGuidePath(const ProgramLocation& program);

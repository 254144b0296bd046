/*
 * Finds the files that come with the program from the place of its executable.
 */
#include "frame/shipped_files.h"

#include "frame/parent_directory.h"
#include "platform/native_path.h"

std::string ShippedFolder(std::string_view executablePath, std::string_view name, std::string_view sourceFolder) {
    const std::string programFolder = ParentDirectory(executablePath);
    // Compared as exact text with the direct parent only: a program in a subfolder of the build
    // folder gets the installed folder.
    if (programFolder == ZANOD_BUILD_DIR) return std::string(sourceFolder);
    return InstalledDataFolder(programFolder, name);
}

std::optional<std::string> UserGuidePath(const ProgramLocation& program) {
    const std::optional<std::string> executable = program.ExecutablePath();
    if (!executable) return std::nullopt;
    return ShippedFolder(*executable, "help", ZANOD_SOURCE_HELP_DIR) + kPathSeparator + "zanod-guide.txt";
}

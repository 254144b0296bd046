#pragma once

#include <string>

// The profile file's path, native (UTF-8). On POSIX: $ZANOD_PROFILE when set and not empty,
// else zanod.ini in $XDG_CONFIG_HOME when that is an absolute path, else ~/.config/zanod.ini.
// On Windows: %ZANOD_PROFILE% when set, else %APPDATA%\zanod\zanod.ini.
std::string UserProfilePath();

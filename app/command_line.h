#pragma once

#include <optional>
#include <string>
#include <vector>

// The program's command line: an optional file to open, and whether the splash screen may
// show (not when started embedded or for automation).
struct CommandLine {
    std::optional<std::string> file;
    bool showSplash = true;
};

// args without the program's name. "--embedding", "--automation" and their Windows forms
// ("/Embedding", "-Embedding", ...; any letter case) suppress the splash; other options are
// ignored; the first other argument is the file.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

#include "platform/program_arguments.h"

std::vector<std::string> ProgramArguments(int argc, char** argv, bool) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

// POSIX streams have no text mode.
void WriteStandardStreamsAsBytes() {}

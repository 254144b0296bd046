#pragma once

#include <string>
#include <vector>

// The arguments of a command-line program after its name. On POSIX they are argv's bytes as
// they are, whatever cp932 says. On Windows the system hands them over as characters (the wide
// command line): each comes in CP932 when cp932 is true, a character with no CP932 form as the
// byte 0x80, which begins no CP932 character; else in UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv, bool cp932);

// Makes stdout and stderr write their bytes as they are given (a Windows text-mode stream
// would put a CR before every LF of them).
void WriteStandardStreamsAsBytes();

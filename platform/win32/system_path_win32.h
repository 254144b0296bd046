#pragma once

#include <string>
#include <string_view>

// The name of a UTF-8 path as the system's file calls take it. A path as long as the calls
// take no longer without the long form (248 UTF-16 codes, the least of their limits, that of a
// folder to be made) is given in the long form: made absolute by the system's own rules
// (separators, "." and "..") and marked "\\?\" ("\\?\UNC\" for a share), which the calls take
// up to 32,767 codes, whether or not the system has long paths turned on. A shorter path, one in
// the long form already and a device's ("\\.\") are given as they are, so that what the system
// says of them stays its own.
std::wstring SystemPathOf(std::string_view utf8Path);

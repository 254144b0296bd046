#pragma once

#include <string>

// $HOME, or the home folder of the account when HOME is not set; native (UTF-8). Empty when
// neither is known.
std::string HomeDirectory();

#pragma once

#include <cstddef>

// How many processors this process may run on: those of its affinity mask (a program started
// with `taskset -c 0,1` has 2, whatever the machine has), at least 1.
std::size_t UsableProcessorCount();

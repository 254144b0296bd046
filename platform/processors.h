#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// How many processors this process may run on: those of its affinity mask (a program started
// with `taskset -c 0,1` has 2, whatever the machine has), at least 1.
std::size_t UsableProcessorCount();

// The most bytes of address space the process may have (`ulimit -v`), when it is limited.
std::optional<std::uint64_t> AddressSpaceLimit();

#include "platform/processors.h"

#include <windows.h>

#include <algorithm>
#include <bitset>
#include <thread>

std::size_t UsableProcessorCount() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system) && process != 0) {
        return std::bitset<sizeof(DWORD_PTR) * 8>(process).count();
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

// A Windows process has no limit of its own on its address space.
std::optional<std::uint64_t> AddressSpaceLimit() { return std::nullopt; }

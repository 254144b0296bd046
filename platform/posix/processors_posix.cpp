/*
 * Asks the system what this process may use, afresh on each call.
 */
#include "platform/processors.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <thread>

std::size_t UsableProcessorCount() {
#ifdef CPU_COUNT
    cpu_set_t usable;
    CPU_ZERO(&usable);
    // The call fails when the kernel's mask is larger than cpu_set_t; the count below then stands
    // in.
    if (::sched_getaffinity(0, sizeof usable, &usable) == 0) return static_cast<std::size_t>(std::max(1, CPU_COUNT(&usable)));
#endif
    // A system without affinity masks lets the process run on every processor.
    return std::max(1u, std::thread::hardware_concurrency());
}

std::optional<std::uint64_t> AddressSpaceLimit() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

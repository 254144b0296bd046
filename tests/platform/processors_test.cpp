// The processors a process may use are those of its affinity mask, not the machine's.
#include "platform/processors.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <thread>

TEST(UsableProcessors, AreThoseOfTheAffinityMask) {
    cpu_set_t before;
    ASSERT_EQ(::sched_getaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(UsableProcessorCount(), static_cast<std::size_t>(CPU_COUNT(&before)));
    EXPECT_LE(UsableProcessorCount(), std::thread::hardware_concurrency());
    // Pinned to the first processor it may use, as `taskset -c N` pins a program.
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    const std::size_t pinned = UsableProcessorCount();
    ASSERT_EQ(::sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(pinned, 1u);
}

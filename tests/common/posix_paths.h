#pragma once

#include <gtest/gtest.h>

#include "platform/native_path.h"

// For a test written with POSIX paths ("/opt/zanod/bin", "/c"): the Windows build runs it with
// Windows' path rules, which tests/platform/win32_platform_test.cpp tests with Windows paths.
#define SKIP_UNLESS_POSIX_PATHS() \
    if (kDriveLetters) GTEST_SKIP() << "written with POSIX paths"

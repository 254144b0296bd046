# Cross-building for Windows x86-64 with Debian's MinGW-w64 (the -posix compilers, whose C++
# library has std::thread). Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZANOD_MINGW_HOST x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${ZANOD_MINGW_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZANOD_MINGW_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${ZANOD_MINGW_HOST}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZANOD_MINGW_HOST})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# Libraries and headers also outside it: the toolkit is built into a cache of its own.
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A program that needs only the system's own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest runs the test programs through Wine, in a prefix in the build tree. Their tests are
# listed when ctest runs them, not while they are built: a first start of Wine, which makes the
# prefix, takes longer than the listing may.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh ${CMAKE_BINARY_DIR}/wine-prefix)

/*
 * Checks that the user guide's path follows from the program's path, with one rule for the build
 * folder and another for an installed program.
 */
#include "frame/shipped_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/native_path.h"
#include "scripted_platform.h"

TEST(ShippedFiles, TheUserGuideLiesInTheSourceTreeForTheBuildFolderElseWhereThePackagesPutIt) {
    ScriptedProgram program;
    program.path = std::string(ZANOD_BUILD_DIR) + kPathSeparator + "zanod";
    const std::optional<std::string> built = UserGuidePath(program);
    ASSERT_TRUE(built);
    EXPECT_EQ(*built, std::string(ZANOD_SOURCE_HELP_DIR) + kPathSeparator + "zanod-guide.txt");
    // Opening the file shows that the guide really lies at that path in the source tree; the
    // installed paths below are compared as text only.
    std::ifstream guide(NativePath(*built), std::ios::binary);
    EXPECT_TRUE(guide.is_open()) << *built;

#ifdef _WIN32
    program.path = "C:\\Program Files\\zanod\\zanod.exe";
    EXPECT_EQ(UserGuidePath(program), "C:\\Program Files\\zanod\\help\\zanod-guide.txt");
#else
    program.path = "/usr/bin/zanod";
    EXPECT_EQ(UserGuidePath(program), "/usr/share/zanod/help/zanod-guide.txt");
#endif
    // Without the program's path there is nothing to start from, so no path is returned.
    program.path.reset();
    EXPECT_FALSE(UserGuidePath(program));
}

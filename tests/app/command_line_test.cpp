/*
 * Checks which argument ParseCommandLine takes as the file and which switches turn the splash
 * screen off. The first argument that is no switch is expected as the file, and the switches match
 * after "-", "--" or "/" and in either case.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::vector<std::string> args;
    std::optional<std::string> file;
    bool showSplash;
};

TEST(CommandLine, FileAndSplashSwitches) {
    const Case cases[] = {
        {{}, std::nullopt, true},
        {{"result.txt"}, "result.txt", true},
        {{"/home/u/result.txt"}, "/home/u/result.txt", true},  // an absolute path is no switch
        {{"--embedding"}, std::nullopt, false},
        {{"--automation", "a.txt"}, "a.txt", false},
        {{"/Embedding"}, std::nullopt, false},
        {{"-Automation"}, std::nullopt, false},
        {{"/EMBEDDING", "/x/y.txt"}, "/x/y.txt", false},
        {{"--other", "a.txt", "b.txt"}, "a.txt", true},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        // The printed arguments tell which case failed.
        EXPECT_EQ(line.file, c.file) << testing::PrintToString(c.args);
        EXPECT_EQ(line.showSplash, c.showSplash) << testing::PrintToString(c.args);
    }
}

}  // namespace

/*
 * Checks what the platform reports about the running program and the drives it offers. The drive
 * list follows HOME, so its fixture saves that variable before a test and puts it back afterwards.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/system_services.h"

namespace {

TEST(SystemProgramLocation, IsTheRunningExecutable) {
    const std::optional<std::string> path = SystemProgramLocation().ExecutablePath();
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->starts_with('/'));
    EXPECT_TRUE(path->ends_with("/platform_tests"));
}

// Restores HOME after a test changed it.
class HomeTest : public testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because a later setenv may invalidate the pointer; saved_ stays
        // empty if HOME was unset, and TearDown then unsets it again.
        if (const char* home = std::getenv("HOME")) saved_ = home;
    }
    void TearDown() override {
        if (saved_) ::setenv("HOME", saved_->c_str(), 1);
        else ::unsetenv("HOME");
    }
    std::optional<std::string> saved_;
};

// HOME is given in UTF-8 and the drives come back in CP932: 読 goes in as E8 AA AD and comes out as
// 93 C7.
TEST_F(HomeTest, TheDrivesAreTheRootAndTheHomeDirectory) {
    struct Case {
        std::string home;
        std::vector<SearchDrive> drives;
    } cases[] = {
        {"/home/\xe8\xaa\xad\xe8\x80\x85", {{"[-/-]", "/"}, {"[-/home/\x93\xc7\x8e\xd2-]", "/home/\x93\xc7\x8e\xd2"}}},
        {"/", {{"[-/-]", "/"}}},
        {"/home/\xf0\x9f\x98\x80", {{"[-/-]", "/"}}},  // no CP932 form
    };
    for (const Case& c : cases) {
        ::setenv("HOME", c.home.c_str(), 1);
        EXPECT_EQ(SystemDriveList().Drives(), c.drives) << c.home;
        EXPECT_FALSE(SystemDriveList().HasDriveLetters());
    }
}

}  // namespace

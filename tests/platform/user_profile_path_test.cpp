/*
 * Checks which path UserProfilePath gives under different settings of three environment variables.
 * The fixture saves their values before a test and restores them afterwards, so a test can set or
 * clear them freely. One test runs a table of settings against expected paths, and the other
 * clears all three and compares with the home folder in the passwd entry.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "platform/user_profile_path.h"

namespace {

constexpr const char* kVariables[] = {"ZANOD_PROFILE", "XDG_CONFIG_HOME", "HOME"};

// Sets the variables for one test and puts the old values back afterwards.
class UserProfilePathTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        // saved_ follows the order of kVariables, so one index pairs a value with its name. A
        // variable that was unset is unset again, not left as an empty string.
        for (std::size_t i = 0; i < saved_.size(); ++i) Set(kVariables[i], saved_[i]);
    }
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

struct PathCase {
    std::optional<std::string> profile;
    std::optional<std::string> configHome;
    std::optional<std::string> home;
    std::string expected;
};

TEST_F(UserProfilePathTest, FollowsTheEnvironment) {
    // An empty ZANOD_PROFILE counts as unset, while a relative one is taken as it stands. A
    // relative XDG_CONFIG_HOME is passed over: "xdg" gives /h/.config/zanod.ini.
    const PathCase cases[] = {
        {"/p/mine.ini", "/xdg", "/h", "/p/mine.ini"},
        {"relative.ini", std::nullopt, "/h", "relative.ini"},
        {"", "/xdg", "/h", "/xdg/zanod.ini"},
        {std::nullopt, "/xdg/", "/h", "/xdg/zanod.ini"},
        {std::nullopt, "", "/h", "/h/.config/zanod.ini"},
        {std::nullopt, "xdg", "/h", "/h/.config/zanod.ini"},
        {std::nullopt, std::nullopt, "/h", "/h/.config/zanod.ini"},
        {std::nullopt, std::nullopt, "/", "/.config/zanod.ini"},
    };
    for (const PathCase& c : cases) {
        Set("ZANOD_PROFILE", c.profile);
        Set("XDG_CONFIG_HOME", c.configHome);
        Set("HOME", c.home);
        EXPECT_EQ(UserProfilePath(), c.expected)
            << c.profile.value_or("(unset)") << " " << c.configHome.value_or("(unset)") << " "
            << c.home.value_or("(unset)");
    }
}

TEST_F(UserProfilePathTest, WithoutHomeUsesTheAccountsHomeFolder) {
    const passwd* account = ::getpwuid(::getuid());
    const std::string_view home = account && account->pw_dir ? account->pw_dir : "";
    // The expected path adds its own slash, so a home of "/" would make it "//.config/zanod.ini".
    if (home.empty() || home.ends_with('/')) {
        GTEST_SKIP() << "the account has no home folder to compare with";
    }
    Set("ZANOD_PROFILE", std::nullopt);
    Set("XDG_CONFIG_HOME", std::nullopt);
    Set("HOME", std::nullopt);
    EXPECT_EQ(UserProfilePath(), std::string(home) + "/.config/zanod.ini");
}

}  // namespace

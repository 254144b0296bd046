#include "app/window_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/profile.h"
#include "frame/user_profile.h"
#include "tests/common/temp_folder.h"

namespace {

class WindowLayoutTest : public ::testing::Test {
protected:
    void Write(const std::string& bytes) { WriteBytes(path_, bytes); }
    std::string Read() const { return ReadBytes(path_).value_or(""); }

    // A folder of each test's own: tests run side by side.
    TempFolder folder_;
    const std::string path_ = folder_.File("zanod.ini");
};

TEST_F(WindowLayoutTest, IsKeptInASectionOfItsOwnAndReadBackAsSaved) {
    // The settings' section as the user left it: odd spacing, a bare LF, a key of another program.
    const std::string settings = "[Zanod]\r\nSearchString=\x8a\x77\r\nCase = 1\nOther=x\r\n";
    Write(settings);
    WindowLayout layout;
    layout.frame = WindowLayout::Frame{-20, 35, 1000, 700, true};
    layout.toolbarPane = "name=toolbar;caption=;state=2099196;dir=4;layer=10;row=0;pos=0;prop=100000";
    layout.viewZoom = -3;
    UserProfile profile(path_);
    SaveWindowLayout(layout, profile);
    ASSERT_EQ(profile.Save(), std::nullopt);

    const std::string saved = Read();
    EXPECT_EQ(saved.substr(0, settings.size()), settings);
    EXPECT_EQ(saved.substr(settings.size()).rfind("[Window]\r\n", 0), 0u) << saved;
    const WindowLayout loaded = LoadWindowLayout(UserProfile(path_).AsRead());
    EXPECT_EQ(loaded.frame, layout.frame);
    EXPECT_EQ(loaded.toolbarPane, layout.toolbarPane);
    EXPECT_EQ(loaded.viewZoom, -3);
}

TEST_F(WindowLayoutTest, NoPlaceWithoutAWholeFrameOfSomeSize) {
    // Each: the section's lines; none gives a frame, the toolkit's default place is taken.
    const char* const cases[] = {
        "",
        "[Window]\r\nLeft=1\r\nTop=2\r\nWidth=300\r\n",
        "[Window]\r\nLeft=1\r\nTop=2\r\nWidth=0\r\nHeight=200\r\n",
        "[Window]\r\nLeft=1\r\nTop=2\r\nWidth=300\r\nHeight=-5\r\n",
        "[Window]\r\nLeft=a\r\nTop=2\r\nWidth=300\r\nHeight=200\r\n",
    };
    for (const char* section : cases) {
        Write(section);
        const WindowLayout loaded = LoadWindowLayout(UserProfile(path_).AsRead());
        EXPECT_FALSE(loaded.frame) << section;
        EXPECT_EQ(loaded.toolbarPane, "") << section;
    }
}

}  // namespace

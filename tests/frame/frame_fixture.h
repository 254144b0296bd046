#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "frame/main_frame.h"
#include "scripted_platform.h"
#include "tests/common/temp_folder.h"
#include "tests/search/test_support.h"

// A main frame on the scripted platform, with its profile in a fresh folder.
class FrameTest : public testing::Test {
protected:
    // Writes the profile text (unless none is given), creates the frame and forgets what its
    // creation showed.
    void Create(std::optional<std::string_view> profile = std::nullopt) {
        if (profile) WriteBytes(ProfilePath(), *profile);
        frame_ = std::make_unique<CMainFrame>(platform_.Platform(), ProfilePath());
        frame_->OnCreate();
        platform_.log.Clear();
    }
    // A frame whose bar shows this directory, file and key, as the user left them; its
    // variant file has no entries.
    void CreateWithBar(const std::string& directory, std::string_view file, std::string_view key) {
        const std::string variants = files_.Write("itaiji.txt", "");
        Create("[Zanod]\r\nSearchPath=" + directory + "\r\nItaijiPath=" + variants + "\r\n");
        bar().fileText = file;
        bar().keyText = key;
    }

    std::string ProfilePath() const { return profileFolder_.File("zanod.ini"); }
    CMainFrame& frame() { return *frame_; }
    SearchSettings& settings() { return frame_->Settings(); }
    ScriptedSearchBar& bar() { return platform_.searchBar; }
    ScriptedView& view() { return platform_.view; }
    std::vector<UiEvent> Screens() const { return platform_.log.Screens(); }

    ScriptedPlatform platform_;
    TempFolder profileFolder_;
    TempFolder files_;
    std::unique_ptr<CMainFrame> frame_;
};

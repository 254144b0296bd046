#include "frame/main_frame.h"

#include <utility>

#include "frame/parent_directory.h"
#include "frame/profile.h"
#include "platform/native_path.h"
#include "res/ui_texts.h"
#include "search/texts.h"

CMainFrame::CMainFrame(const FramePlatform& platform, std::string profilePath)
    : platform_(platform),
      profilePath_(std::move(profilePath)),
      result_(platform.view, platform.messages),
      kwicText_(result_),
      grepText_(result_),
      gaijiList_(result_),
      kwic_(kwicText_, platform.messages),
      grep_(grepText_, platform.messages) {}

void CMainFrame::OnCreate() {
    LoadSearchSettings(ProfileFile::Load(profilePath_), settings_);
    platform_.searchBar.SetKeyText(settings_.SearchString);
    FillFileCombo();
    if (IsIncompleteDirectory(settings_.SearchPath)) {
        // Without a known executable the current directory is the one at hand.
        const std::optional<std::string> executable = platform_.program.ExecutablePath();
        settings_.SearchPath = executable ? ParentDirectory(*executable) : ".";
    }
    FillDirectoryList();
}

void CMainFrame::OnDestroy() {
    // Read again, so that what others wrote into the profile meanwhile is kept.
    ProfileFile profile = ProfileFile::Load(profilePath_);
    SaveSearchSettings(settings_, profile);
    profile.Save(profilePath_);
}

void CMainFrame::StartNewResult() {
    platform_.view.ShowResultText("");
    result_.EmptyResult();
    find_.Forget();
}

void CMainFrame::ShowSearchEnded() {
    platform_.cursor.ShowArrowCursor();
    platform_.messages.ShowMessage(texts::kMsgSearchEnded, kApplicationTitle);
}

void CMainFrame::ShowFileError() {
    platform_.cursor.ShowArrowCursor();
    platform_.messages.ShowMessage(texts::kMsgSearchFileError, texts::kCaptionError);
}

#include "frame/main_frame.h"

#include <iostream>
#include <new>
#include <utility>

#include "frame/hit_counts.h"
#include "frame/parent_directory.h"
#include "frame/profile.h"
#include "frame/shipped_variant_tables.h"
#include "platform/native_path.h"
#include "texts/cp932_texts.h"

// Members are initialised in the order the class declares them, which puts result_ before its
// printers and the event tees before the searches that take them. Keep that order when adding
// members.
CMainFrame::CMainFrame(const FramePlatform& platform, std::string profilePath)
    : platform_(platform),
      profile_(std::move(profilePath)),
      result_(platform.view, platform.messages),
      kwicText_(result_),
      grepText_(result_),
      gaijiList_(result_),
      kwicEvents_{&kwicText_, &hits_, &progress_},
      grepEvents_{&grepText_, &hits_, &progress_},
      gaijiEvents_{&gaijiList_, &progress_},
      kwic_(kwicEvents_, platform.messages),
      grep_(grepEvents_, platform.messages) {}

void CMainFrame::OnCreate() {
    if (!profile_.ReadProblem().empty()) {
        std::cerr << "zanod: the profile " << profile_.Path() << " is not used (" << profile_.ReadProblem()
                  << "): the settings start from their defaults and the profile is left alone\n";
    }
    LoadSearchSettings(profile_.AsRead(), settings_);
    // A new profile starts with the narrow shipped table; an empty ItaijiPath in a profile that
    // is there stays a file that cannot be opened.
    if (profile_.IsNew()) {
        settings_.ItaijiPath = ShippedVariantTablePath(platform_.program, ShippedVariantTable::Narrow).value_or("");
    }
    platform_.searchBar.SetKeyText(settings_.SearchString);
    keyHistory_.Load(profile_.AsRead());
    platform_.searchBar.SetKeyHistory(keyHistory_.Keys());
    FillFileCombo();
    if (IsIncompleteDirectory(settings_.SearchPath)) {
        // Without a known executable the current directory is the one at hand.
        const std::optional<std::string> executable = platform_.program.ExecutablePath();
        settings_.SearchPath = executable ? ParentDirectory(*executable) : ".";
    }
    FillDirectoryList();
}

void CMainFrame::OnDestroy() {
    // Both calls must come before profile_.Save, or their changes would miss it.
    SaveSearchSettings(settings_, profile_);
    keyHistory_.Save(profile_);
    if (const std::optional<std::string> problem = profile_.Save()) {
        std::cerr << "zanod: the profile " << profile_.Path() << " is left as it was: " << *problem << "\n";
    }
}

void CMainFrame::RunCommand(void (CMainFrame::*command)()) {
    try {
        (this->*command)();
    } catch (const std::bad_alloc&) {
        platform_.cursor.ShowArrowCursor();
        platform_.messages.ShowMessage(texts::kMsgOutOfMemory, texts::kCaptionError);
    }
    KeepHitsOfTheResult();
}

void CMainFrame::KeepHitsOfTheResult() {
    // A result the buffer could not take whole keeps the hits it holds.
    hits_.KeepWithin(CountResultLines(result_.Text()));
}

void CMainFrame::StartNewResult() {
    platform_.view.ShowResultText("");
    result_.EmptyResult();
    hits_.Clear();
    hitOrder_ = HitOrder::File;
    resultCutShortAt_.reset();
    find_.Forget();
}

void CMainFrame::ShowSearchEnded() {
    // The counts are those of the hits the result holds, and come once the arrow is back: the
    // window's progress is over then, and nothing puts it back over them.
    KeepHitsOfTheResult();
    platform_.cursor.ShowArrowCursor();
    if (result_.Overflowed()) {
        resultCutShortAt_ = progress_.Now();
        // The search failed at the line that did not fit, before it told the bytes of its file:
        // the plot's band spans the whole file all the same.
        const std::vector<std::uint64_t>& bytes = hits_.FileBytes();
        if (resultCutShortAt_->bytesTotal > 0 && !bytes.empty() && bytes.back() == 0) {
            hits_.OnFileRead(resultCutShortAt_->bytesTotal);
        }
    }
    if (showCounts_) {
        std::string counts = HitCountsText(hits_);
        if (resultCutShortAt_) counts += "  " + ResultFullNote(*resultCutShortAt_);
        showCounts_(counts);
    }
    platform_.messages.ShowMessage(progress_.Stopped() ? texts::kMsgSearchStopped : texts::kMsgSearchEnded,
                                   kApplicationTitle);
}

void CMainFrame::ShowFileError() {
    platform_.cursor.ShowArrowCursor();
    platform_.messages.ShowMessage(texts::kMsgSearchFileError, texts::kCaptionError);
}

/*
 * Runs the window's search commands: KWIC, GREP and the gaiji scan. KWIC and GREP first take the
 * search bar into settings_ and choose the matchers, and only then start a new result, tell hits_
 * how it is to be read and run the search. The gaiji scan starts its new result before it reads
 * the bar, and takes no key from it. A ProgressScope spans each of the three, so a stop can be
 * asked for until the handler returns.
 */
#include "frame/bar_text.h"
#include "frame/hit_counts.h"
#include "frame/main_frame.h"
#include "search/gaiji_scan.h"
#include "search/grep_command.h"
#include "search/kwic_files_command.h"
#include "texts/cp932_texts.h"

void CMainFrame::OnSearchKwic() {
    const ProgressScope progress(progress_);
    // A key that cannot be searched leaves the result as it was.
    if (!ReadSearchBar() || !ChooseKeyMatchers()) return;
    platform_.cursor.ShowWaitCursor();
    StartNewResult();
    hits_.SetKind(ResultKind::Kwic);
    hits_.SetAozoraNotation(settings_.AozoraNotation != 0);
    hits_.SetRegularExpression(settings_.RegularExpression == 1);
    // Read once, so that hits_, kwicText_ and the branch below agree on whether lines name their
    // file.
    const bool allFiles = settings_.KwicAllFiles != 0;
    hits_.SetFileLines(allFiles);
    kwicText_.NameFiles(allFiles);
    kwic_.UseWorkers(OneFileWorkerCount());
    if (allFiles) {
        if (!RunKwicFilesCommand(settings_, kwic_, platform_.messages)) {
            ShowFileError();
            return;
        }
        ShowSearchEnded();
        return;
    }
    fileField_.SetSearchDirectory(settings_.SearchPath);
    // Only the first name of the field is searched.
    if (!fileField_.SplitNamesAFile(settings_.FilePattern)) {
        ShowFileError();
        return;
    }
    // Reached only once SplitNamesAFile has succeeded. The folder comes from the field, not from
    // settings_.SearchPath.
    kwic_.SearchKwicFile(settings_, JoinPath(fileField_.SearchDirectory(), fileField_.FileList().front()));
    ShowSearchEnded();
}

void CMainFrame::OnSearchGrep() {
    const ProgressScope progress(progress_);
    if (!ReadSearchBar() || !ChooseKeyMatchers()) return;
    platform_.cursor.ShowWaitCursor();
    StartNewResult();
    hits_.SetKind(ResultKind::Grep);
    hits_.SetAozoraNotation(settings_.AozoraNotation != 0);
    hits_.SetRegularExpression(settings_.RegularExpression == 1);
    if (RunGrepCommand(settings_, grep_, platform_.messages) == GrepCommandOutcome::NoFileName) {
        ShowFileError();
        return;
    }
    ShowSearchEnded();
}

bool CMainFrame::ChooseKeyMatchers() {
    // Only 1 means a regular expression, as in the SetRegularExpression calls above; a 2 from the
    // profile would search with the own matchers.
    if (settings_.RegularExpression != 1) {
        kwic_.UseOwnMatcher();
        grep_.UseOwnMatcher();
        return true;
    }
    kwic_.UseMatcher(kwicRegex_);
    grep_.UseMatcher(grepRegex_);
    // A fault returns false before either caller reaches StartNewResult, which is how the earlier
    // result survives a faulty pattern.
    if (const auto fault = RegexPatternFault(settings_.SearchString)) {
        platform_.messages.ShowMessage(*fault, texts::kCaptionKeyInput);
        return false;
    }
    return true;
}

void CMainFrame::OnGaijiScan() {
    const ProgressScope progress(progress_);
    platform_.messages.ShowMessage(texts::kMsgGaijiScanStart, texts::kCaptionGaiji);
    platform_.cursor.ShowWaitCursor();
    StartNewResult();
    // Read straight from the bar, not through ReadSearchBar, so SearchString and the key history
    // stay as they are.
    settings_.SearchPath = platform_.searchBar.DirectoryLabel();
    settings_.FilePattern = WholeCharsWithin(platform_.searchBar.FileText(), kBarTextLimit);
    if (!ScanGaijiFile(JoinPathUnchecked(settings_.SearchPath, settings_.FilePattern), gaijiEvents_,
                       InputEncodingOrCp932(settings_.InputEncoding), MakeTextDecoder, settings_.AozoraNotation != 0)) {
        ShowFileError();
        return;
    }
    platform_.cursor.ShowArrowCursor();
    // The counts go out before the closing message, and only when a receiver is set.
    if (showCounts_) showCounts_(GaijiCountText(gaijiList_.Entries(), progress_.Stopped()));
    platform_.messages.ShowMessage(progress_.Stopped() ? texts::kMsgGaijiScanStopped : texts::kMsgGaijiScanEnded,
                                   kApplicationTitle);
}

void CMainFrame::OnVariantConvert() {
    platform_.messages.ShowMessage(texts::kMsgVariantConvertStart, texts::kCaptionVariantConvert);
    platform_.messages.ShowMessage(texts::kMsgNoSuchFeature, texts::kCaptionVariantConvert);
}

#include "frame/main_frame.h"

void CMainFrame::OnSortByKey() { SortHits(HitOrder::Right); }
void CMainFrame::OnSortByLeft() { SortHits(HitOrder::Left); }
void CMainFrame::OnSortByLocation() { SortHits(HitOrder::Location); }
void CMainFrame::OnSortByFile() { SortHits(HitOrder::File); }

bool CMainFrame::CanSortHits() const {
    // The sort rewrites the view from the result: edits the user made there would be lost.
    return hits_.Kind() == ResultKind::Kwic && !hits_.Empty() && !platform_.view.EditedSinceResult();
}

void CMainFrame::SortHits(HitOrder order) {
    if (!CanSortHits()) return;
    result_.ReplaceResult(SortResult(hits_, result_.Text(), order));
    hitOrder_ = order;
    // The text moved under the view's find memory.
    find_.Forget();
}

void CMainFrame::ForgetResult() {
    hits_.Clear();
    hitOrder_ = HitOrder::File;
    resultCutShortAt_.reset();
}

#include "search/grep_candidates.h"

#include <algorithm>

#include "search/byte_search.h"
#include "search/form_needles.h"

bool GrepCandidates::Prepare(const SearchKey& key) {
    // The GREP search prepares its key for every file: the choice is kept while the forms stay.
    const auto forms = key.KeyForms();
    if (std::equal(forms.begin(), forms.end(), anchorForms_.begin(), anchorForms_.end())) return !anchors_.empty();
    anchorForms_.assign(forms.begin(), forms.end());
    anchors_.clear();
    for (std::string& bytes : ChooseFormNeedles(key.Patterns())) anchors_.push_back({std::move(bytes)});
    return !anchors_.empty();
}

void GrepCandidates::NewText(const unsigned char* end) {
    end_ = end;
    for (Anchor& anchor : anchors_) anchor.found = nullptr;
}

const unsigned char* GrepCandidates::Next(const unsigned char* from) {
    const unsigned char* first = end_;
    for (Anchor& anchor : anchors_) {
        if (anchor.found == nullptr || (anchor.found < from && anchor.found != end_)) {
            anchor.found = FindBytes(from, end_, anchor.bytes);
        }
        if (anchor.found < first) first = anchor.found;
    }
    return first;
}

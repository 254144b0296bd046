#include "search/grep_candidates.h"

#include "search/byte_search.h"

bool GrepCandidates::Prepare(const SearchKey& key) {
    anchors_.clear();
    if (key.KeyFormCount() > kMaxForms) return false;
    for (std::size_t form = 0; form < key.KeyFormCount(); ++form) {
        std::string bytes = key.Pattern(form).RequiredBytes();
        if (bytes.empty()) return false;
        anchors_.push_back({std::move(bytes)});
    }
    return true;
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

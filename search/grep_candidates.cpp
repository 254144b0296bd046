#include "search/grep_candidates.h"

#include "search/code_alignment.h"
#include "search/needle_search.h"

bool GrepCandidates::Prepare(Matcher& matcher, const NeedleRules& rules) {
    const std::span<const std::string> needles = matcher.PrefilterNeedles(rules);
    needles_.assign(needles.begin(), needles.end());
    return !needles_.empty();
}

void GrepCandidates::NewText(const unsigned char* end) {
    end_ = end;
    found_ = nullptr;
}

const unsigned char* GrepCandidates::Next(const unsigned char* from) {
    if (found_ == nullptr || (found_ < from && found_ != end_)) {
        found_ = FindAnyBytes(from, end_, needles_);
        // A needle found where no code starts is no hit: with a key of one byte (a lone first
        // byte, a half-width kana) most of them are second bytes. Right after one a code starts.
        for (const unsigned char* known = from; found_ != end_ && !StartsCodeAt(known, found_);) {
            known = found_ + 1;
            found_ = FindAnyBytes(known, end_, needles_);
        }
    }
    return found_;
}

#include "model_matcher.h"

#include "search/search_key.h"

namespace {

// Whether sequence stands at codes[at ..), wholly inside codes.
bool StandsAt(const CodeSequence& sequence, std::span<const CharCode> codes, std::size_t at) {
    if (at + sequence.size() > codes.size()) return false;
    for (std::size_t k = 0; k < sequence.size(); ++k) {
        const CharCode code = codes[at + k];
        const bool leadOnly = sequence.lastIsLeadByteOnly && k + 1 == sequence.size();
        if ((leadOnly ? code & 0xFF00 : code) != sequence.codes[k]) return false;
    }
    return true;
}

}  // namespace

ModelMatcher::ModelMatcher(Prefilter prefilter)
    : prefilter_(prefilter), recordsSeen_(std::make_shared<std::atomic<std::size_t>>(0)) {}

void ModelMatcher::PrepareMatcher(const SearchKey& key) {
    patterns_.assign(key.Patterns().begin(), key.Patterns().end());
}

// A hit is a head at any position where it stands, an empty head at every position of the
// record; a form with a gap pairs it with the first tail at or after the head's end, and gives
// no hit when there is none, unless the head ends the record.
bool ModelMatcher::FindHits(std::span<const CharCode> codes, HitSink& sink) {
    ++*recordsSeen_;
    batch_.Start(sink);
    for (std::size_t form = 0; form < patterns_.size(); ++form) {
        const KeyPattern& pattern = patterns_[form];
        for (std::size_t position = 0; position < codes.size(); ++position) {
            if (!StandsAt(pattern.head, codes, position)) continue;
            Hit hit;
            hit.position = position;
            hit.headLength = pattern.head.size();
            const std::size_t headEnd = position + pattern.head.size();
            if (pattern.hasGap && headEnd < codes.size()) {
                std::size_t tail = headEnd;
                while (tail < codes.size() && !StandsAt(pattern.tail, codes, tail)) ++tail;
                if (tail == codes.size()) continue;
                hit.paired = true;
                hit.tailPosition = tail;
                hit.tailLength = pattern.tail.size();
            }
            if (!batch_.Add(form, hit)) return false;
        }
    }
    return batch_.Flush();
}

std::span<const std::string> ModelMatcher::PrefilterNeedles(const NeedleRules& rules) {
    needles_.clear();
    if (prefilter_ == Prefilter::LiteralNeedles) needles_ = ChooseFormNeedles(patterns_, rules);
    return needles_;
}

std::unique_ptr<Matcher> ModelMatcher::MakeAnother() const {
    auto another = std::make_unique<ModelMatcher>(prefilter_);
    another->recordsSeen_ = recordsSeen_;
    return another;
}

/*
 * Matches all key forms against a record through two trees, one of heads and one of tails. Prepare
 * builds the trees and the table from head nodes to forms, and has to run before a record is
 * searched. For each record CollectHeads gathers the head places, turns them into runs in form
 * order and calls CollectTails if a head leaves room for a tail. FindHits then goes through the
 * runs and asks FirstTail for the partner of each head.
 */
#include "search/forms_matcher.h"

#include "search/code_search.h"

namespace {

// With the node in the upper half, plain sorting groups the places by node and orders them by
// position within it: node 3 at position 5 is 0x300000005. Positions must fit in 32 bits.
std::uint64_t Place(CodeTrie::Node node, std::size_t position) {
    return std::uint64_t{node} << 32 | static_cast<std::uint32_t>(position);
}

CodeTrie::Node NodeOf(std::uint64_t place) { return static_cast<CodeTrie::Node>(place >> 32); }

// Calls onPlace(p) for every p in [from, length) where a sequence of trie may begin.
template <class OnPlace>
void ForEachBeginning(const CodeTrie& trie, const CharCode* codes, std::size_t from, std::size_t length,
                      OnPlace&& onPlace) {
    // When the tree offers a short list of first codes, the search jumps from one to the next;
    // otherwise each position is tested by itself.
    if (const auto few = trie.FewFirstCodes(); !few.empty()) {
        const CharCode* const end = codes + length;
        for (const CharCode* p = FindAnyCode(codes + from, end, few); p != end; p = FindAnyCode(p + 1, end, few)) {
            onPlace(static_cast<std::size_t>(p - codes));
        }
        return;
    }
    for (std::size_t p = from; p < length; ++p) {
        if (trie.MayBegin(codes[p])) onPlace(p);
    }
}

}  // namespace

void FormsMatcher::Prepare(std::span<const KeyPattern> patterns) {
    heads_.Clear();
    tails_.Clear();
    forms_.assign(patterns.size(), Form{});
    needsTails_ = false;
    for (std::size_t f = 0; f < patterns.size(); ++f) {
        const KeyPattern& pattern = patterns[f];
        Form& form = forms_[f];
        form.head = heads_.Add(pattern.head);
        form.headLength = pattern.head.size();
        form.hasGap = pattern.hasGap;
        if (pattern.hasGap) {
            form.tail = tails_.Add(pattern.tail);
            form.tailLength = pattern.tail.size();
            needsTails_ = needsTails_ || form.tailLength > 0;
        }
    }
    // The forms of every head in order, counted out node by node.
    headFormsBegin_.assign(heads_.NodeCount() + 1, 0);
    // Counts go one slot too high so that the running sum turns them into starts. Heads at nodes
    // 0, 2, 2 of four nodes give 0 1 1 3 3, so node 2 owns entries 1 and 2.
    for (const Form& form : forms_) ++headFormsBegin_[form.head + 1];
    for (std::size_t node = 0; node < heads_.NodeCount(); ++node) headFormsBegin_[node + 1] += headFormsBegin_[node];
    formsByHead_.resize(forms_.size());
    // The next free slot of each node. Forms are placed in increasing order, so each node's list
    // is increasing too.
    std::vector<std::uint32_t> filled(headFormsBegin_.begin(), headFormsBegin_.end() - 1);
    for (std::size_t f = 0; f < forms_.size(); ++f) formsByHead_[filled[forms_[f].head]++] = static_cast<std::uint32_t>(f);
}

bool FormsMatcher::CollectHeads(const CharCode* codes, std::size_t length) {
    headPlaces_.clear();
    tailPlaces_.clear();
    ForEachBeginning(heads_, codes, 0, length, [&](std::size_t p) {
        heads_.Walk(codes, p, length, [&](CodeTrie::Node node, std::size_t) { headPlaces_.push_back(Place(node, p)); });
    });
    // Empty heads end at the root and are counted apart, because they match at every position and
    // need no stored places.
    const std::uint32_t emptyHeads = headFormsBegin_[CodeTrie::kRoot + 1];
    if (headPlaces_.empty() && emptyHeads == 0) return false;
    std::sort(headPlaces_.begin(), headPlaces_.end());

    runs_.clear();
    std::size_t firstHeadEnd = length;
    auto addRuns = [&](CodeTrie::Node node, std::uint32_t begin, std::uint32_t end) {
        for (std::uint32_t i = headFormsBegin_[node]; i < headFormsBegin_[node + 1]; ++i) {
            const std::uint32_t f = formsByHead_[i];
            runs_.push_back({f, begin, end});
            if (forms_[f].hasGap && forms_[f].tailLength > 0) {
                // The places are sorted, so a run's first entry is its lowest position, and the
                // cast strips the node. A head of two codes first found at 7 lets the tail walk
                // start at 9.
                const std::size_t first = begin == kEveryPosition ? 0 : static_cast<std::uint32_t>(headPlaces_[begin]);
                firstHeadEnd = std::min(firstHeadEnd, first + forms_[f].headLength);
            }
        }
    };
    if (emptyHeads > 0) addRuns(CodeTrie::kRoot, kEveryPosition, kEveryPosition);
    for (std::size_t begin = 0; begin < headPlaces_.size();) {
        const CodeTrie::Node node = NodeOf(headPlaces_[begin]);
        std::size_t end = begin + 1;
        while (end < headPlaces_.size() && NodeOf(headPlaces_[end]) == node) ++end;
        addRuns(node, static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end));
        begin = end;
    }
    // Runs were made in node order, but hits must come out form by form.
    std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) { return a.form < b.form; });
    // If no such head ends before the record does, tails cannot matter and the second walk is
    // saved.
    if (needsTails_ && firstHeadEnd < length) CollectTails(codes, firstHeadEnd, length);
    return true;
}

void FormsMatcher::CollectTails(const CharCode* codes, std::size_t from, std::size_t length) {
    ForEachBeginning(tails_, codes, from, length, [&](std::size_t t) {
        tails_.Walk(codes, t, length, [&](CodeTrie::Node node, std::size_t) { tailPlaces_.push_back(Place(node, t)); });
    });
    std::sort(tailPlaces_.begin(), tailPlaces_.end());
}

std::size_t FormsMatcher::FirstTail(CodeTrie::Node node, std::size_t from) const {
    // The search may land on a later node's place, hence the node check. With (2,4), (2,9), (3,1),
    // node 2 from 5 gives 9, while from 10 it reaches (3,1) and gives kNoTail.
    const auto found = std::lower_bound(tailPlaces_.begin(), tailPlaces_.end(), Place(node, from));
    if (found == tailPlaces_.end() || NodeOf(*found) != node) return kNoTail;
    return static_cast<std::uint32_t>(*found);
}

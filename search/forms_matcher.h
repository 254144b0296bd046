#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "search/char_code.h"
#include "search/code_trie.h"
#include "search/find_hits.h"
#include "search/key_pattern.h"

// Finds the hits of every key form in a record in one pass, whatever the number of forms, and
// gives them in the order a form-by-form FindHits gives them: form 0's first, each form's in
// increasing order of position. The forms' heads stand in one tree, their tails in another;
// a record is walked once for the heads, and once for the tails when some form with a gap has
// its head in it. Its working storage grows to the largest record and is kept.
class FormsMatcher {
public:
    void Prepare(std::span<const KeyPattern> patterns);

    // Calls onHit(form, hit) for every hit in codes[0 .. length); onHit returns false to stop,
    // and FindHits then returns false.
    template <class OnHit>
    bool FindHits(const CharCode* codes, std::size_t length, OnHit&& onHit) {
        if (length == 0) return true;
        if (!CollectHeads(codes, length)) return true;
        for (const Run& run : runs_) {
            const Form& form = forms_[run.form];
            const bool everyPosition = run.begin == kEveryPosition;
            const std::size_t count = everyPosition ? length : run.end - run.begin;
            for (std::size_t i = 0; i < count; ++i) {
                Hit hit;
                hit.position = everyPosition ? i : static_cast<std::uint32_t>(headPlaces_[run.begin + i]);
                hit.headLength = form.headLength;
                const std::size_t headEnd = hit.position + form.headLength;
                if (form.hasGap && headEnd < length) {
                    const std::size_t t = form.tailLength == 0 ? headEnd : FirstTail(form.tail, headEnd);
                    if (t == kNoTail) {
                        // Later heads end later still, so only one that ends the record can
                        // give a hit, and an empty head never does.
                        if (everyPosition) break;
                        continue;
                    }
                    hit.paired = true;
                    hit.tailPosition = t;
                    hit.tailLength = form.tailLength;
                }
                if (!onHit(static_cast<std::size_t>(run.form), hit)) return false;
            }
        }
        return true;
    }

private:
    static constexpr std::uint32_t kEveryPosition = static_cast<std::uint32_t>(-1);
    static constexpr std::size_t kNoTail = static_cast<std::size_t>(-1);
    struct Form {
        CodeTrie::Node head = 0, tail = 0;
        std::size_t headLength = 0, tailLength = 0;
        bool hasGap = false;
    };
    // The places of one head, for one form that has it: headPlaces_[begin .. end), or every
    // position of the record for an empty head.
    struct Run {
        std::uint32_t form, begin, end;
    };

    // Finds the heads in the record and lines up the runs in the order of the forms; false
    // when no form has a head in it. Finds the tails too when a run needs them.
    bool CollectHeads(const CharCode* codes, std::size_t length);
    void CollectTails(const CharCode* codes, std::size_t from, std::size_t length);
    // The first place at or after from where the tail ending at node stands, or kNoTail.
    std::size_t FirstTail(CodeTrie::Node node, std::size_t from) const;

    std::vector<Form> forms_;
    CodeTrie heads_, tails_;
    // The forms whose head ends at a node: formsByHead_[headFormsBegin_[node] ..
    // headFormsBegin_[node + 1]), in increasing order.
    std::vector<std::uint32_t> headFormsBegin_, formsByHead_;
    bool needsTails_ = false;  // some form has a gap and a tail that is not empty

    // Working storage of one record: each place as node * 2^32 + position, sorted.
    std::vector<std::uint64_t> headPlaces_, tailPlaces_;
    std::vector<Run> runs_;
};

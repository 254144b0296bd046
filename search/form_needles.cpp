/*
 * Picks a small set of byte strings so that the codes of every key form hold at least one of them,
 * at the least cost found. ChooseFormNeedles builds a NeedleChooser, which turns the forms into
 * code sequences and records how forms 1, 2, 4 and so on differ from form 0. Stretches proposes
 * parts of form 0 together with their variants, and OneForEach proposes a needle for each sequence
 * on its own. The cheaper proposal that keeps within the rules is written out as bytes; an empty
 * result means there is nothing to look for.
 */
#include "search/form_needles.h"

#include <algorithm>
#include <cstdint>

namespace {

// A code of a sequence with its kind: a lone first byte at the end carries kLeadOnly.
using Element = std::uint32_t;
// The flag lies above the two bytes of a code, so a lone first byte never compares equal to a
// whole code.
constexpr Element kLeadOnly = 0x10000;
using Elements = std::vector<Element>;

Elements ElementsOf(const KeyPattern& pattern) {
    // A tail is used only when the head is empty. A head that ends the record matches without its
    // tail, so the tail of a pattern with a head is not sure to be in every hit.
    const CodeSequence& sequence = pattern.head.empty() && pattern.hasGap ? pattern.tail : pattern.head;
    Elements elements(sequence.codes.begin(), sequence.codes.end());
    if (sequence.lastIsLeadByteOnly) elements.back() |= kLeadOnly;
    return elements;
}

std::string BytesOf(const Elements& elements) {
    std::string bytes;
    for (const Element element : elements) {
        const auto code = static_cast<CharCode>(element);
        if (code < 0x80) {
            bytes.push_back(static_cast<char>(code));
            continue;
        }
        // The high byte goes first, and a lone first byte stands in the high half: 0x82A0 gives 82
        // A0, but with kLeadOnly set it gives 82 alone.
        bytes.push_back(static_cast<char>(code >> 8));
        if ((element & kLeadOnly) == 0) bytes.push_back(static_cast<char>(code & 0xFF));
    }
    return bytes;
}

// Compares elements, not bytes, so a needle is never found starting at the second byte of a code.
bool Holds(const Elements& sequence, const Elements& needle) {
    return std::search(sequence.begin(), sequence.end(), needle.begin(), needle.end()) != sequence.end();
}

// Where one unit's variant changes the base sequence: base[begin, end) becomes replacement.
struct Change {
    // When begin equals end the variant only inserts codes in front of base[begin] and takes none
    // away.
    std::size_t begin, end;
    Elements replacement;
};

struct Choice {
    std::vector<Elements> needles;
    double cost = 0;
};

class NeedleChooser {
public:
    // patterns must not be empty: form 0 is the base, and the sort below starts one past it.
    NeedleChooser(std::span<const KeyPattern> patterns, const NeedleRules& rules) : rules_(rules) {
        for (const KeyPattern& pattern : patterns) sequences_.push_back(ElementsOf(pattern));
        // Form 0 stays out of the sort because changes_ and Stretches take sequences_.front() as
        // the base.
        std::sort(sequences_.begin() + 1, sequences_.end());
        sequences_.erase(std::unique(sequences_.begin() + 1, sequences_.end()), sequences_.end());
        // Form 2^j differs from form 0 in unit j alone, when the forms are made by expansion.
        const Elements& base = sequences_.front();
        for (std::size_t single = 1; single < patterns.size(); single *= 2) {
            const Elements changed = ElementsOf(patterns[single]);
            std::size_t prefix = 0;
            while (prefix < base.size() && prefix < changed.size() && base[prefix] == changed[prefix]) ++prefix;
            std::size_t suffix = 0;
            // The suffix may not run into the prefix. For base AA and variant A the prefix is 1
            // and the suffix must stay 0, giving the change [1, 2) to nothing; counting the A
            // twice would put the end before the beginning.
            while (suffix < base.size() - prefix && suffix < changed.size() - prefix &&
                   base[base.size() - 1 - suffix] == changed[changed.size() - 1 - suffix]) {
                ++suffix;
            }
            changes_.push_back({prefix, base.size() - suffix,
                                Elements(changed.begin() + static_cast<std::ptrdiff_t>(prefix),
                                         changed.end() - static_cast<std::ptrdiff_t>(suffix))});
        }
    }

    std::size_t DistinctSequences() const { return sequences_.size(); }

    bool Matchless() const {
        return std::any_of(sequences_.begin(), sequences_.end(), [](const Elements& s) { return s.empty(); });
    }

    // Every stretch of the base that cuts no change, with the needles of all its variants,
    // cheapest first.
    std::vector<Choice> Stretches() const {
        std::vector<Choice> choices;
        const Elements& base = sequences_.front();
        for (std::size_t begin = 0; begin < base.size(); ++begin) {
            for (std::size_t end = begin + 1; end <= base.size(); ++end) {
                std::vector<const Change*> inside;
                bool cut = false;
                for (const Change& change : changes_) {
                    const bool empty = change.begin == change.end;
                    // An insertion counts only strictly inside the stretch, since at an edge it
                    // leaves the stretch's codes together. With an insertion at 2, [0, 2) and [2,
                    // 4) are untouched, while [1, 3) needs both variants.
                    if (empty ? begin < change.begin && change.begin < end
                              : begin <= change.begin && change.end <= end) {
                        inside.push_back(&change);
                    } else if (!empty && change.begin < end && begin < change.end) {
                        cut = true;
                    }
                }
                // n changes inside give up to 2^n needles, so with maxNeedles 16 a stretch may
                // hold four changes but not five. The cap at 63 keeps the shift defined.
                if (cut || (std::size_t{1} << std::min<std::size_t>(inside.size(), 63)) > rules_.maxNeedles) continue;
                // Changes that are not apart (forms made otherwise than by expansion) give no
                // stretch.
                std::sort(inside.begin(), inside.end(),
                          [](const Change* a, const Change* b) { return a->begin < b->begin; });
                for (std::size_t i = 1; i < inside.size(); ++i) cut = cut || inside[i]->begin < inside[i - 1]->end;
                if (cut) continue;
                if (auto choice = Variants(begin, end, inside)) choices.push_back(std::move(*choice));
            }
        }
        // Among equal costs the stable sort keeps the earlier, then the shorter stretch first.
        std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) { return a.cost < b.cost; });
        return choices;
    }

    // Each distinct sequence's own cheapest stretch: what serves forms made in any way.
    std::optional<Choice> OneForEach() const {
        Choice choice;
        for (const Elements& sequence : sequences_) {
            std::optional<Elements> best;
            double bestCost = 0;
            for (std::size_t begin = 0; begin < sequence.size(); ++begin) {
                // Each sequence needs at least one code, or best would stay unset and be read
                // below; ChooseFormNeedles turns empty ones away through Matchless first.
                const std::size_t most = std::min(sequence.size() - begin, rules_.maxCodes);
                for (std::size_t length = 1; length <= most; ++length) {
                    Elements needle(sequence.begin() + static_cast<std::ptrdiff_t>(begin),
                                    sequence.begin() + static_cast<std::ptrdiff_t>(begin + length));
                    const double cost = Cost(needle);
                    if (!best || cost < bestCost) best = std::move(needle), bestCost = cost;
                }
            }
            // A needle already chosen for another sequence is neither added nor paid for again.
            if (std::find(choice.needles.begin(), choice.needles.end(), *best) == choice.needles.end()) {
                choice.needles.push_back(std::move(*best));
                choice.cost += bestCost;
            }
        }
        if (choice.needles.size() > rules_.maxNeedles) return std::nullopt;
        return choice;
    }

    // The changes come from forms 1, 2, 4 and so on alone, so a stretch is only a guess for the
    // other forms. This test against all sequences is what makes a choice valid.
    bool ServesEveryForm(const Choice& choice) const {
        return std::all_of(sequences_.begin(), sequences_.end(), [&](const Elements& sequence) {
            return std::any_of(choice.needles.begin(), choice.needles.end(),
                               [&](const Elements& needle) { return Holds(sequence, needle); });
        });
    }

    double Cost(const Elements& needle) const {
        const std::string bytes = BytesOf(needle);
        return rules_.cost(bytes);
    }

private:
    std::optional<Choice> Variants(std::size_t begin, std::size_t end, const std::vector<const Change*>& inside) const {
        const Elements& base = sequences_.front();
        Choice choice;
        // Bit i of mask selects the replacement of change i. With base ABCD and the changes B to X
        // and D to Y, masks 0 to 3 give ABCD, AXCD, ABCY and AXCY. The changes must be sorted and
        // apart, as at only moves forward.
        for (std::size_t mask = 0; mask < (std::size_t{1} << inside.size()); ++mask) {
            Elements needle;
            std::size_t at = begin;
            for (std::size_t i = 0; i < inside.size(); ++i) {
                const Change& change = *inside[i];
                needle.insert(needle.end(), base.begin() + static_cast<std::ptrdiff_t>(at),
                              base.begin() + static_cast<std::ptrdiff_t>(change.begin));
                if (mask >> i & 1) {
                    needle.insert(needle.end(), change.replacement.begin(), change.replacement.end());
                } else {
                    needle.insert(needle.end(), base.begin() + static_cast<std::ptrdiff_t>(change.begin),
                                  base.begin() + static_cast<std::ptrdiff_t>(change.end));
                }
                at = change.end;
            }
            needle.insert(needle.end(), base.begin() + static_cast<std::ptrdiff_t>(at),
                          base.begin() + static_cast<std::ptrdiff_t>(end));
            // One unusable variant rules out the whole stretch, because the forms that have it
            // would be left without a needle.
            if (needle.empty() || needle.size() > rules_.maxCodes) return std::nullopt;
            if (std::find(choice.needles.begin(), choice.needles.end(), needle) != choice.needles.end()) continue;
            choice.cost += Cost(needle);
            choice.needles.push_back(std::move(needle));
        }
        return choice;
    }

    const NeedleRules& rules_;
    std::vector<Elements> sequences_;  // form 0's first, then every other distinct one
    std::vector<Change> changes_;
};

// How often a code is likely to stand at a place of Japanese text.
double CodeFrequency(const std::string_view bytes, std::size_t& at) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    // The last byte of a needle with no partner counts as a lone first byte, which also keeps the
    // step of two below from passing the end.
    if (first < 0x80 || at + 1 == bytes.size()) {
        ++at;
        return first < 0x80 ? 1.0 / 20 : 1.0 / 5;
    }
    at += 2;
    if (first == 0x82) return 1.0 / 30;                // hiragana, full-width letters
    if (first == 0x83 || first == 0x81) return 1.0 / 100;  // katakana, signs
    if (first >= 0x88) return 1.0 / 1000;              // kanji
    return 1.0 / 300;
}

}  // namespace

double NeedleCost(std::string_view needle) {
    // The needles share one pass over the text, each adding a part of it; at every place found
    // a record is read and matched, some thousand times a pass's cost per byte of text.
    constexpr double kShareOfPass = 0.25;
    constexpr double kPlaceCost = 1500;
    // The codes are taken as independent, so their frequencies multiply. One hiragana costs 0.25 +
    // 1500/30 = 50.25, two kanji 0.25 + 1500/1000000 = 0.2515. Past that a longer needle gains
    // little, while each further needle adds at least 0.25.
    double frequency = 1;
    for (std::size_t at = 0; at < needle.size();) frequency *= CodeFrequency(needle, at);
    return kShareOfPass + kPlaceCost * frequency;
}

std::vector<std::string> ChooseFormNeedles(std::span<const KeyPattern> patterns, const NeedleRules& rules) {
    if (patterns.empty()) return {};
    const NeedleChooser chooser(patterns, rules);
    if (chooser.Matchless()) return {};
    std::optional<Choice> chosen;
    // The stretches come cheapest first, so the first that serves every form is the best of them.
    for (Choice& choice : chooser.Stretches()) {
        if (chooser.ServesEveryForm(choice)) {
            chosen = std::move(choice);
            break;
        }
    }
    // This needs no pattern in how the forms differ, so it can succeed where no stretch does. On
    // equal cost the stretch is kept.
    if (chooser.DistinctSequences() <= rules.maxNeedles) {
        if (auto each = chooser.OneForEach(); each && (!chosen || each->cost < chosen->cost)) chosen = std::move(each);
    }
    if (!chosen) return {};
    std::vector<std::string> needles;
    for (const Elements& needle : chosen->needles) needles.push_back(BytesOf(needle));
    return needles;
}

#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "search/char_code.h"
#include "search/find_hits.h"
#include "search/form_needles.h"

class SearchKey;

// Takes the hits a matcher finds in a record, one after the other.
class HitSink {
public:
    // form: the key form the hit is of. False stops the matcher.
    virtual bool OnFormHit(std::size_t form, const Hit& hit) = 0;

protected:
    ~HitSink() = default;
};

// How the engines find the key in a record and what their prefilters look for in the raw text:
// the one place where a kind of key is known. An engine prepares it with every key it prepares
// and asks it for the hits of every record it reads by the rules.
class Matcher {
public:
    virtual ~Matcher() = default;

    // Makes the matcher ready for key, just prepared (for every search, for every GREP file).
    virtual void PrepareMatcher(const SearchKey& key) = 0;

    // Gives sink every hit in codes: form 0's first, each form's in increasing order of position.
    // False when sink stopped it.
    virtual bool FindHits(std::span<const CharCode> codes, HitSink& sink) = 0;

    // Byte strings of which the raw text of every hit holds one, within rules (form_needles.h),
    // for a prefilter to look for; none when there is no such choice, and then every record is
    // read by the rules. Valid until the matcher is prepared again.
    virtual std::span<const std::string> PrefilterNeedles(const NeedleRules& rules) = 0;

    // A new, unprepared matcher of the same kind, for another engine: the GREP workers have one each.
    virtual std::unique_ptr<Matcher> MakeAnother() const = 0;
};

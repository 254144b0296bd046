#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "search/char_code.h"
#include "search/form_needles.h"
#include "search/hit_sink.h"

class SearchKey;

// How the engines find the key in a record and what their prefilters look for in the raw text:
// the one place where a kind of key is known. An engine prepares it with every key it prepares
// and asks it for the hits of every record it reads by the rules.
class Matcher {
public:
    virtual ~Matcher() = default;

    // Makes the matcher ready for key, just prepared (for every search, for every GREP file).
    virtual void PrepareMatcher(const SearchKey& key) = 0;

    // Gives sink every hit in codes: form 0's first, each form's in increasing order of position
    // (a HitBatch gathers them). False when sink stopped it.
    virtual bool FindHits(std::span<const CharCode> codes, HitSink& sink) = 0;

    // Byte strings of which the raw text of every hit holds one, within rules (form_needles.h),
    // for a prefilter to look for; none when there is no such choice, and then every record is
    // read by the rules. Valid until the matcher is prepared again.
    virtual std::span<const std::string> PrefilterNeedles(const NeedleRules& rules) = 0;

    // Why the matcher cannot search, after PrepareMatcher, or why it stopped, after a FindHits
    // that returned false though the sink did not stop it: a message in CP932 that the engine
    // shows with the key-input caption, searching nothing more. Empty while it can search.
    virtual std::string_view Fault() const { return {}; }

    // A new, unprepared matcher of the same kind, for another engine: the GREP workers have one each.
    virtual std::unique_ptr<Matcher> MakeAnother() const = 0;
};

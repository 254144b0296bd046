#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "search/matcher.h"

// Finds, in raw text, the places where a hit of some key form may lie, so that the text
// between them can be passed over without being read code by code. The byte strings looked
// for are the matcher's needles (form_needles.h): every record holding a hit holds one of them.
// A place found starts a code, but may hold no hit; the caller reads the record around it
// exactly, so a false place costs time and nothing else.
class GrepCandidates {
public:
    // False when the matcher proposes no needles within the rules (for an empty key, "？").
    bool Prepare(Matcher& matcher, const NeedleRules& rules = {});

    // The byte strings looked for.
    std::span<const std::string> Needles() const { return needles_; }

    // Forgets what was found in the previous piece of text.
    void NewText(const unsigned char* end);
    // The first place at or after from where a form's string stands at the start of a code,
    // or the text's end. from starts a code, and so does every from after it.
    const unsigned char* Next(const unsigned char* from);

private:
    std::vector<std::string> needles_;
    const unsigned char* found_ = nullptr;  // the last place found, or end_ when none is left
    const unsigned char* end_ = nullptr;
};

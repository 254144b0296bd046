#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search/key_pattern.h"

// Which byte strings to look for in raw text, given the key forms, so that the places where
// a hit may stand are found without reading the text code by code: the raw text of every hit
// of every form holds one of the needles (the head's codes, or the tail's when the head is
// empty). A needle may be found where no code starts; the caller checks the place.
//
// Forms that differ in a few units share the rest, so a stretch of the key that no variant
// touches serves every form with one needle, and a stretch with one unit that has a variant
// serves them with two (base and variant); the cheapest stretch is chosen, however many forms
// there are.
struct NeedleRules {
    // The most codes one needle may hold: 1 where the codes of a hit need not stand together
    // in the raw text (a KWIC record leaves out blanks and excluded text).
    std::size_t maxCodes = static_cast<std::size_t>(-1);
    std::size_t maxNeedles = 16;
    // What looking for a needle costs; the choice with the least sum wins.
    std::function<double(std::string_view needle)> cost{};
};

// None when some form can match with no code at all (an empty form, "？") or no choice keeps
// within the rules.
std::vector<std::string> ChooseFormNeedles(std::span<const KeyPattern> patterns, const NeedleRules& rules = {});

// The default cost of a needle: its share of a pass over the text (the needles are looked for
// together, needle_search.h), and the places it is likely to be found in Japanese text, each
// of which is read and matched (a lone kana or letter is found everywhere, two kanji seldom).
double NeedleCost(std::string_view needle);

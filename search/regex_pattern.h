#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/variant_table.h"

// What the regular-expression key's matcher reads out of a pattern's text (Oniguruma's Ruby
// syntax, CP932) before Oniguruma compiles it: where its literal characters stand, so that they
// take their variants and give the prefilter its needles. The pattern is read by the rules of
// that syntax as far as they decide which characters are literal; what it cannot be sure of is
// left as it is (no variant, no needle).

// The variants of a literal character of a pattern, into variants (emptied first): every one the
// table gives it, as the literal key takes them, but none that is empty or the character itself.
void LiteralVariants(std::string_view character, const VariantTable& table, std::vector<std::string_view>& variants);

// The pattern with every literal character that has variants in table matching them too:
// outside a bracket "国" becomes "[国國]" ("[国圀國]" for two; with a variant of more than one
// character "(?:国|...)"), inside one the variants of one character join the class ("[国家]"
// becomes "[国國家]"). The characters of escapes, of group names, of comments and a range's ends
// ("[一-十]") are not literal characters and stay as they are.
std::string ExpandRegexVariants(std::string_view pattern, const VariantTable& table);

// The runs of two-byte literal characters that every match of the pattern holds, one after
// the other, in the order they stand: characters outside every group and bracket, not made
// optional or repeated by a quantifier, in a pattern with no alternative at its top level.
// None when the pattern has no such run. The gap mark "？" is a character like any other here
// but is never part of a run.
std::vector<std::string> RequiredLiteralRuns(std::string_view pattern);

// The two-byte literal character every match of the pattern begins with (思 of "思[はひ]"),
// outside every group and bracket and not made optional, in a pattern with no alternative at
// its top level and no "\K"; empty when there is none.
std::string LeadingLiteralCharacter(std::string_view pattern);

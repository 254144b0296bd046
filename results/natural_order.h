#pragma once

#include <string>
#include <string_view>

// The order a reader expects of location marks: numbers by their value, whether written in
// half-width digits, full-width digits (０…９) or kanji numerals (〇 一 … 九 十 百 千, as 二十三 or
// as 二三), so that 巻二 comes before 巻十 and 巻10; every other code by its CP932 code, and a
// number before another code in the same place. Texts equal in that order (巻1 and 巻一) keep
// their order by codes.
//
// The key, compared byte by byte, compares texts in that order. CP932 text, read by the
// engines' code rule.
std::string NaturalOrderKey(std::string_view text);
// The same appended to key.
void AppendNaturalOrderKey(std::string& key, std::string_view text);

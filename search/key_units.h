#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// A key unit, the part of a key that is looked up in the variant table: two bytes of the key
// (one when only one is left), or a character reference "&" ... ";".
struct KeyUnit {
    std::size_t offset;
    std::size_t length;
};

// Cuts key into units, from its first byte. onUnit is called for every complete unit in
// order; onError with the byte at which the key is wrong (a ";" outside a reference, or a
// byte that cannot stand inside one). A reference still open at the end is dropped silently.
void CutKeyUnits(std::string_view key, const std::function<void(KeyUnit)>& onUnit,
                 const std::function<void(char)>& onError);

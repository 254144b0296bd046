#pragma once

#include <span>
#include <string>

#include "search/char_code.h"

// Writes the text of codes one after the other at out, each as WriteCodeText writes it, and
// returns the end of what it wrote. Needs room for two bytes per code.
char* WriteCodesText(char* out, std::span<const CharCode> codes);

// Appends the text of codes to text, as WriteCodesText writes it.
void AppendCodesText(std::string& text, std::span<const CharCode> codes);

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/program_location.h"

// The variant tables that come with the program (the source tree's data/variants/).
enum class ShippedVariantTable { Narrow, Wide };

// Both, in the order the environment dialog offers them.
inline constexpr ShippedVariantTable kShippedVariantTables[] = {ShippedVariantTable::Narrow, ShippedVariantTable::Wide};

// A table by the name the command line gives it: "narrow", "wide".
std::optional<ShippedVariantTable> ShippedVariantTableNamed(std::string_view name);

// The folder of the shipped tables for a program at executablePath (CP932): the source tree's
// data/variants, or "variants" where the packages install them (ShippedFolder).
std::string ShippedVariantsFolder(std::string_view executablePath);

// The full path of a shipped table for the running program; none when the program's own path
// is not known.
std::optional<std::string> ShippedVariantTablePath(const ProgramLocation& program, ShippedVariantTable table);

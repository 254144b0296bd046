/*
 * Maps the shipped variant tables to their command line names and file names through one list, and
 * builds a table's full path from the running program's location.
 */
#include "frame/shipped_variant_tables.h"

#include "frame/shipped_files.h"
#include "platform/native_path.h"

namespace {

struct TableName {
    ShippedVariantTable table;
    std::string_view name;
    std::string_view file;
};
// Both lookups go through these rows: a new enum value without one still compiles, but has no name
// and no path.
constexpr TableName kNames[] = {
    {ShippedVariantTable::Narrow, "narrow", "narrow.txt"},
    {ShippedVariantTable::Wide, "wide", "wide.txt"},
};

}  // namespace

std::optional<ShippedVariantTable> ShippedVariantTableNamed(std::string_view name) {
    for (const TableName& known : kNames) {
        // An exact match, case included: "narrow" is found, "Narrow" gives nullopt.
        if (known.name == name) return known.table;
    }
    return std::nullopt;
}

std::string ShippedVariantsFolder(std::string_view executablePath) {
    return ShippedFolder(executablePath, "variants", ZANOD_SOURCE_VARIANTS_DIR);
}

std::optional<std::string> ShippedVariantTablePath(const ProgramLocation& program, ShippedVariantTable table) {
    const std::optional<std::string> executable = program.ExecutablePath();
    if (!executable) return std::nullopt;
    for (const TableName& known : kNames) {
        if (known.table == table) return ShippedVariantsFolder(*executable) + kPathSeparator + std::string(known.file);
    }
    return std::nullopt;
}

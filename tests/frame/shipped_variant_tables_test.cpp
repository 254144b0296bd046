/*
 * Checks where the shipped variant tables are looked for and what they yield for two characters.
 * The folder follows from the executable's path: a program directly in the build folder uses the
 * source tree, any other the installed place. ShippedVariantTablePath adds the table's file name
 * to that folder, and the last test loads the real files through it.
 */
#include "frame/shipped_variant_tables.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/native_path.h"
#include "scripted_platform.h"
#include "search/variant_table.h"

namespace {

std::string InFolder(const std::string& folder, const std::string& name) { return folder + kPathSeparator + name; }

}  // namespace

TEST(ShippedVariantTables, LieWhereThePackagesInstallThemOrInTheSourceTreeForTheBuildFolder) {
    EXPECT_EQ(ShippedVariantsFolder(InFolder(ZANOD_BUILD_DIR, "zanod")), ZANOD_SOURCE_VARIANTS_DIR);
    const std::string belowBuild = InFolder(ZANOD_BUILD_DIR, "tests");
    // On POSIX the folder that holds the program gives way to share/zanod, so /usr/bin/zanod leads
    // to /usr/share/zanod/variants. On Windows the variants folder lies beside the program.
    const struct {
        std::string executable;
        std::string folder;
    } cases[] = {
#ifdef _WIN32
        {"C:\\Program Files\\zanod\\zanod.exe", "C:\\Program Files\\zanod\\variants"},
        {"d:\\zanod-cli.exe", "d:\\variants"},
        // 表 ends in the byte 0x5C, which is no separator there.
        {"C:\\\x95\x5C\\zanod.exe", "C:\\\x95\x5C\\variants"},
#else
        {"/usr/bin/zanod", "/usr/share/zanod/variants"},
        {"/opt/zanod/bin/zanod-cli", "/opt/zanod/share/zanod/variants"},
        {"/zanod", "/share/zanod/variants"},
#endif
        // A folder below the build folder is no build folder.
        {InFolder(belowBuild, "zanod"), InstalledDataFolder(belowBuild, "variants")},
    };
    for (const auto& c : cases) EXPECT_EQ(ShippedVariantsFolder(c.executable), c.folder) << c.executable;
}

TEST(ShippedVariantTables, AreNamedByTheirFilesAndNeedTheProgramsPath) {
    ScriptedProgram program;
    program.path = InFolder(ZANOD_BUILD_DIR, "zanod");
    EXPECT_EQ(ShippedVariantTablePath(program, ShippedVariantTable::Narrow), InFolder(ZANOD_SOURCE_VARIANTS_DIR, "narrow.txt"));
    EXPECT_EQ(ShippedVariantTablePath(program, ShippedVariantTable::Wide), InFolder(ZANOD_SOURCE_VARIANTS_DIR, "wide.txt"));
    program.path.reset();
    EXPECT_FALSE(ShippedVariantTablePath(program, ShippedVariantTable::Narrow));
    EXPECT_EQ(ShippedVariantTableNamed("narrow"), ShippedVariantTable::Narrow);
    EXPECT_EQ(ShippedVariantTableNamed("wide"), ShippedVariantTable::Wide);
    // The names are matched with their case, and an unknown one gives no value.
    EXPECT_FALSE(ShippedVariantTableNamed("Narrow"));
}

TEST(ShippedVariantTables, GiveABaseOnSeveralLinesAVariantOnEach) {
    ScriptedProgram program;
    program.path = InFolder(ZANOD_BUILD_DIR, "zanod");
    // Both tables must give the same variants for these two characters.
    for (const ShippedVariantTable shipped : kShippedVariantTables) {
        VariantTable table;
        ASSERT_TRUE(table.LoadVariantTable(*ShippedVariantTablePath(program, shipped)));
        // The vector serves both lookups, so the second has to replace what the first left in it;
        // otherwise four entries would be found instead of two.
        std::vector<std::string_view> variants;
        table.LookupVariants("\x8D\x91", variants);  // 国: 圀, 國
        EXPECT_EQ(variants, (std::vector<std::string_view>{"\x9A\x9B", "\x9A\xA0"}));
        table.LookupVariants("\x87\x9A", variants);  // ∵ of NEC's row 13: row 2's, the IBM extension's
        EXPECT_EQ(variants, (std::vector<std::string_view>{"\x81\xE6", "\xFA\x5B"}));
    }
}

#include "search/variant_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "test_support.h"

TEST(VariantTable, PadsEveryEntryToTheSameRangeInBothTexts) {
    VariantTable table;
    table.AddEntryLine("A/XY");
    table.AddEntryLine("BC/Z");
    EXPECT_EQ(table.Bases(), "A  BC ");
    EXPECT_EQ(table.Variants(), "XY Z  ");
    // Lines without "/" and empty lines add spaces to the bases only.
    table.AddEntryLine("QRS");
    table.AddEntryLine("");
    EXPECT_EQ(table.Bases(), "A  BC      ");
    EXPECT_EQ(table.Variants(), "XY Z  QRS  ");
}

TEST(VariantTable, LooksUpTheFirstPlaceAUnitStands) {
    VariantTable table;
    for (const char* line : {"A/XY", "BC/Z", "&x1;/Q", "N/", "N/second"}) table.AddEntryLine(line);
    const struct {
        std::string unit;
        std::optional<std::string> variant;
    } cases[] = {
        {"A", "XY"},
        {"BC", "Z"},
        {"C", ""},  // the middle of a base: the variant from the same offset
        {" B", ""},
        {"&x1;", "Q"},
        {"N", ""},  // the first line with the base counts
        {"Q", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto found = table.LookupVariant(c.unit);
        EXPECT_EQ(found.has_value(), c.variant.has_value()) << c.unit;
        if (found && c.variant) {
            EXPECT_EQ(*found, *c.variant) << c.unit;
        }
    }
}

TEST(VariantTable, ABaseOnSeveralLinesHasAVariantOnEachInATableThatSaysSo) {
    VariantTable table;
    table.AddEntryLine(VariantTable::kEveryLineMark);
    EXPECT_EQ(table.Bases(), "");  // the mark is no entry
    for (const char* line : {"A/X", "BC/YZ", "A/Y", "D/P", "A/X", "BC/QR", "A/", "BCD/ST"}) table.AddEntryLine(line);
    const struct {
        std::string unit;
        std::vector<std::string_view> variants;
    } cases[] = {
        {"A", {"X", "Y", ""}},   // in file order, each text once
        {"BC", {"YZ", "QR"}},    // BCD is another base
        {"C", {"Z", "R"}},       // the middle of a base: the same offset of each of its lines
        {"D", {"P"}},
        {"Q", {}},
    };
    std::vector<std::string_view> variants;
    for (const auto& c : cases) {
        table.LookupVariants(c.unit, variants);
        EXPECT_EQ(variants, c.variants) << c.unit;
        // The first of them is the one variant a lookup of one gives.
        EXPECT_EQ(table.LookupVariant(c.unit), c.variants.empty() ? std::nullopt : std::optional(c.variants[0]));
    }
}

TEST(VariantTable, ALookupSeesTheLinesAddedAfterIt) {
    VariantTable table;
    table.AddEntryLine("ab/X");
    EXPECT_FALSE(table.LookupVariant("c").has_value());
    EXPECT_EQ(table.LookupVariant("ab").value_or("-"), "X");
    table.AddEntryLine("c/Y");
    EXPECT_EQ(table.LookupVariant("c").value_or("-"), "Y");
}

TEST(VariantTable, AUnitRunningIntoThePaddingHasOneVariantOnly) {
    VariantTable table;
    for (std::string_view line : {VariantTable::kEveryLineMark, std::string_view("a/long"), std::string_view("a/other")}) {
        table.AddEntryLine(line);
    }
    std::vector<std::string_view> variants;
    table.LookupVariants("a ", variants);
    EXPECT_EQ(variants, (std::vector<std::string_view>{"long"}));
}

TEST(VariantTable, OnlyTheFirstLineOfABaseCountsWithoutTheMark) {
    TempFolder folder;
    const std::string mark(VariantTable::kEveryLineMark);
    const struct {
        std::string file;
        std::vector<std::string_view> variants;
        std::string bases;
    } cases[] = {
        {mark + "\r\na/b\na/c\n", {"b", "c"}, "a a "},
        {"a/b\na/c\n", {"b"}, "a a "},
        {"a/b\n" + mark + "\na/c\n", {"b"}, "a " + std::string(mark.size() + 1, ' ') + "a "},  // first lines only
        {mark + "\n", {}, ""},
    };
    VariantTable table;
    std::vector<std::string_view> variants;
    for (const auto& c : cases) {
        // Each file is read into a fresh table, which keeps nothing of the one before.
        ASSERT_TRUE(table.LoadVariantTable(folder.Write("v.txt", c.file))) << c.file;
        table.LookupVariants("a", variants);
        EXPECT_EQ(variants, c.variants) << c.file;
        EXPECT_EQ(table.Bases(), c.bases) << c.file;
    }
}

TEST(VariantTable, ReadsTheFileInTextModeWithWholeLines) {
    TempFolder folder;
    const std::string longBase(40, 'b');
    const std::string file = folder.Write(
        "v.txt", Sj("国/國\r\n") + longBase + "/LONG\n" + Sj("体/體\r大") + "\nq/r\x1A" + "z/y\n");
    VariantTable table;
    ASSERT_TRUE(table.LoadVariantTable(file));
    EXPECT_EQ(table.LookupVariant(Sj("国")).value_or("-"), Sj("國"));
    EXPECT_EQ(table.LookupVariant(longBase).value_or("-"), "LONG");
    // A lone CR is part of the line.
    EXPECT_EQ(table.LookupVariant(Sj("体")).value_or("-"), Sj("體\r大"));
    // The last line before 0x1A needs no line feed; nothing after 0x1A is read.
    EXPECT_EQ(table.LookupVariant("q").value_or("-"), "r");
    EXPECT_FALSE(table.LookupVariant("z").has_value());
}

TEST(VariantTable, AZeroByteEndsTheTextOfItsLine) {
    VariantTable table;
    table.AddEntryLine(std::string("a/b\0c", 5));
    EXPECT_EQ(table.Variants(), "b ");
}

TEST(VariantTable, AFileThatCannotBeOpenedGivesAnEmptyTable) {
    TempFolder folder;
    VariantTable table;
    table.AddEntryLine("a/b");
    EXPECT_FALSE(table.LoadVariantTable(folder.Path() + "/missing.txt"));
    EXPECT_FALSE(table.LoadVariantTable(folder.Path()));
    EXPECT_FALSE(table.LoadVariantTable(""));
    EXPECT_TRUE(table.Bases().empty());
}

TEST(VariantTable, TheSharedTableGivesEachPairBothWays) {
    VariantTable table;
    ASSERT_TRUE(table.LoadVariantTable(CorpusPath("itaiji.txt")));
    EXPECT_EQ(table.LookupVariant(Sj("国")).value_or("-"), Sj("國"));
    EXPECT_EQ(table.LookupVariant(Sj("國")).value_or("-"), Sj("国"));
    EXPECT_EQ(table.LookupVariant(Sj("弁")).value_or("-"), Sj("辨"));
    // An old form in the IBM extension rows, as the file writes it.
    EXPECT_EQ(table.LookupVariant(Sj("徳")).value_or("-"), "\xFA\xBA");
    EXPECT_FALSE(table.LookupVariant(Sj("あ")).has_value());
}

// The tables written before the mark read as they always have: 弁 stands on three lines of the
// shared table, and its first counts alone.
TEST(VariantTable, TheTablesWithoutTheMarkGiveEveryBaseItsFirstLine) {
    for (const std::string& path : {CorpusPath("itaiji.txt"), std::string(ZANOD_SOURCE_DIR "/data/itaiji.txt")}) {
        VariantTable table;
        ASSERT_TRUE(table.LoadVariantTable(path));
        std::vector<std::string_view> variants;
        table.LookupVariants(Sj("弁"), variants);
        EXPECT_EQ(variants, (std::vector<std::string_view>{Sj("辨")})) << path;
    }
}

// A table loaded again from the same path is the file's as it is now, however soon after.
TEST(VariantTable, IsReadAgainWhenItsFileChanged) {
    TempFolder folder;
    const std::string path = folder.File("v.txt");
    const struct {
        const char* about;
        std::function<void()> change;
        std::string bases;  // after the change; none when the file cannot be read
        bool loads;
    } steps[] = {
        {"written", [&] { folder.Write("v.txt", "a/b"); }, "a ", true},
        {"unchanged", [] {}, "a ", true},
        {"written over with as many bytes", [&] { folder.Write("v.txt", "c/d"); }, "c ", true},
        {"written longer", [&] { folder.Write("v.txt", "c/d\ne/f"); }, "c e ", true},
        {"replaced", [&] { std::filesystem::rename(folder.Write("w.txt", "g/h"), path); }, "g ", true},
        {"removed", [&] { std::filesystem::remove(path); }, "", false},
        {"written again", [&] { folder.Write("v.txt", "a/b"); }, "a ", true},
    };
    VariantTable table;
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(table.LoadVariantTable(path), step.loads) << step.about;
        EXPECT_EQ(table.Bases(), step.bases) << step.about;
    }
}

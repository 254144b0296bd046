// Seeded random inputs for the key cutter, the variant loader, the KWIC and GREP readers and the
// gaiji scan. Run under AddressSanitizer and UndefinedBehaviorSanitizer, any read or write
// outside a buffer fails.
#include <gtest/gtest.h>

#include <random>

#include "results/gaiji_list_printer.h"
#include "search/gaiji_scan.h"
#include "search/grep_search.h"
#include "results/grep_text_printer.h"
#include "search/key_units.h"
#include "search/kwic_search.h"
#include "results/kwic_text_printer.h"
#include "search/variant_table.h"
#include "test_support.h"

namespace {

// Bytes drawn mostly from the ones the rules treat specially.
std::string RandomBytes(std::mt19937& random, std::size_t maxLength) {
    static const unsigned char special[] = {'&', ';', '/', ' ', '\n', '\r', 0x1A, 0x00, 0x81, 0x40,
                                            0x48, 0x82, 0xA0, 0xB1, 0x5C, 0x8D, 0x91, 0xFC, 0xFF, 'a'};
    // The length runs from 0 to maxLength, both included, so empty keys, markers and files come up
    // too.
    std::string bytes(random() % (maxLength + 1), '\0');
    for (char& byte : bytes) {
        // Two draws in three pick from the list above; the third may be any byte value.
        byte = static_cast<char>(random() % 3 ? special[random() % sizeof special] : random() % 256);
    }
    return bytes;
}

}  // namespace

TEST(Robustness, TheKeyCutterKeepsItsUnitsInsideTheKey) {
    // A fixed seed, so a failing round comes again on the next run.
    std::mt19937 random(1);
    for (int round = 0; round < 20000; ++round) {
        const std::string key = RandomBytes(random, 24);
        // The end of the unit before; 0 lets the first unit begin at the key's start.
        std::size_t end = 0;
        CutKeyUnits(
            key,
            [&](KeyUnit unit) {
                // Units come in order and do not overlap, but may leave gaps: after a unit at 2 of
                // length 2 the next may begin at 4 or later. A failed ASSERT returns from this
                // lambda only, so the cutter still runs on.
                ASSERT_GE(unit.offset, end);
                ASSERT_LE(unit.offset + unit.length, key.size());
                // A unit of no length would pass both checks above.
                ASSERT_GT(unit.length, 0u);
                end = unit.offset + unit.length;
            },
            [](char) {});
    }
}

TEST(Robustness, TheVariantTableStaysAlignedWhateverTheFileHolds) {
    std::mt19937 random(2);
    TempFolder folder;
    // One table takes every load, so each load also meets what the one before left behind.
    VariantTable table;
    for (int round = 0; round < 2000; ++round) {
        // Loading must succeed for any content, an empty file included.
        ASSERT_TRUE(table.LoadVariantTable(folder.Write("v.txt", RandomBytes(random, 200))));
        // The two lists run side by side, so a base without its variant would shift the ones after
        // it.
        ASSERT_EQ(table.Bases().size(), table.Variants().size());
        for (int lookup = 0; lookup < 10; ++lookup) {
            const auto variant = table.LookupVariant(RandomBytes(random, 4));
            if (variant) {
                ASSERT_EQ(variant->find(' '), std::string_view::npos);
            }
        }
    }
}

TEST(Robustness, TheKwicSearchReadsAnyFileWithAnyKeyAndMarkers) {
    std::mt19937 random(3);
    TempFolder folder;
    TextSink sink;
    RecordedMessages messages;
    KwicTextPrinter printer(sink);
    // One engine and one settings object serve all rounds, so state left over from a search would
    // show in the next. The fields set below are all drawn anew each time.
    KwicSearch search(printer, messages);
    SearchSettings settings;
    // Bases and variants from the special bytes: the second line has nothing after its slash, the
    // third ends in a lone 0x82.
    const std::string variants = folder.Write("v.txt", "a/&\n\x81\x40/\n&b;/\x82\n");
    for (int round = 0; round < 3000; ++round) {
        settings.SearchString = RandomBytes(random, 6);
        settings.ItaijiPath = random() % 2 ? variants : "";
        // Each marker is drawn by itself, so it may be empty, half a two-byte character or the
        // same as another marker.
        for (std::string* marker : {&settings.Delimiter, &settings.KwicPosStart, &settings.KwicPosEnd,
                                    &settings.ExceptStart, &settings.ExceptEnd}) {
            *marker = RandomBytes(random, 2);
        }
        // The sink gathers text over searches; without this the check below would look at earlier
        // rounds again.
        sink.text.clear();
        search.SearchKwicFile(settings, folder.Write("a.txt", RandomBytes(random, 400)));
        ASSERT_EQ(sink.text.find('\0'), std::string::npos) << "a zero byte in a result line";
    }
}

TEST(Robustness, TheGrepSearchReadsAnyFileWithAnyKeyAndDelimiter) {
    std::mt19937 random(4);
    TempFolder folder;
    TextSink sink;
    GrepTextPrinter printer(sink);
    RecordedMessages messages;
    const std::string variants = folder.Write("v.txt", "a/&\n\x81\x40/\n&b;/\x82\n");
    for (int round = 0; round < 3000; ++round) {
        SearchSettings settings;
        settings.SearchString = RandomBytes(random, 6);
        settings.ItaijiPath = random() % 2 ? variants : "";
        settings.UseGrepDelimiter = static_cast<int>(random() % 2);
        settings.GrepDelimiter = RandomBytes(random, 2);
        settings.IgnoreBlanks = static_cast<int>(random() % 2);
        // A buffer of 1 to 64 bytes cuts a file of up to 400 bytes into many reads, so characters
        // and records fall across their borders. The size is given on construction, hence a new
        // engine each round.
        GrepSearch search(printer, messages, 1 + random() % 64);
        sink.text.clear();
        // The answer is Go for whatever bytes were read: odd input must not end a search early.
        ASSERT_EQ(search.GrepFile(settings, folder.Write("a.txt", RandomBytes(random, 400))), Flow::Go);
        ASSERT_EQ(sink.text.find('\0'), std::string::npos) << "a zero byte in a result line";
    }
}

TEST(Robustness, TheGaijiScanReadsAnyFile) {
    std::mt19937 random(5);
    TempFolder folder;
    for (int round = 0; round < 2000; ++round) {
        TextSink sink;
        GaijiListPrinter printer(sink);
        // The scan must report success even for an empty file or one that ends within a character.
        ASSERT_TRUE(ScanGaijiFile(folder.Write("g.bin", RandomBytes(random, 400)), printer));
        ASSERT_EQ(sink.text.find('\0'), std::string::npos);
    }
}

// The export of a result's hits: one row per hit in every format, quoting as RFC 4180 says,
// UTF-8 with its byte-order mark or CP932, user-defined codes kept as escapes.
#include "results/hit_export.h"

#include <gtest/gtest.h>

#include "platform/native_path.h"
#include "search/grep_command.h"
#include "search/kwic_search.h"
#include "results/search_events_tee.h"
#include "tests/search/test_support.h"

namespace {

class HitExportTest : public testing::Test {
protected:
    // The hits of a GREP search of a.txt for "k", without a printer.
    const ResultHits& Grep(std::string_view bytes) {
        folder.Write("a.txt", bytes);
        hits.SetKind(ResultKind::Grep);
        settings.SearchString = "k";
        settings.SearchPath = folder.Path();
        settings.FilePattern = "a.txt";
        GrepSearch search(hits, messages);
        RunGrepCommand(settings, search, messages);
        return hits;
    }

    TempFolder folder;
    SearchSettings settings;
    RecordedMessages messages;
    ResultHits hits;
};

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A text with each backslash doubled, as the UTF-8 export and a JSON string write it.
std::string DoubledBackslashes(std::string text) {
    for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 2)) {
        text.insert(at, 1, '\\');
    }
    return text;
}

}  // namespace

TEST_F(HitExportTest, EveryFormatWritesARowPerHitQuotedAndEncodedAsItSays) {
    // A quotation mark and a comma; a user-defined code, a backslash and a tab; a field that is
    // all quotes.
    Grep("x \"k\", y\n\xF0\x40\\k\t\x82\xA0\n\"k\"\n");
    ASSERT_EQ(hits.Size(), 3u);
    const std::string path = hits.Files()[0];
    ASSERT_EQ(path, folder.Path() + kPathSeparator + "a.txt");
    // In UTF-8 the backslashes of a Windows path are doubled as well, and once more in JSON.
    const std::string utf8Path = DoubledBackslashes(path);
    const std::string jsonPath = DoubledBackslashes(utf8Path);

    const struct {
        const char* name;
        ExportFormat format;
        ExportEncoding encoding;
        std::string expected;
    } cases[] = {
        {"CSV in UTF-8", ExportFormat::Csv, ExportEncoding::Utf8,
         std::string(kBom) + "file,first_line,last_line,location,left_context,matched,right_context\r\n" +
             utf8Path + ",1,1,,\"x \"\"\",k,\"\"\", y\"\r\n" +
             utf8Path + ",2,2,,\\xF0\\x40\\\\,k,\tあ\r\n" +
             utf8Path + ",3,3,,\"\"\"\",k,\"\"\"\"\r\n"},
        {"TSV in UTF-8", ExportFormat::Tsv, ExportEncoding::Utf8,
         std::string(kBom) + "file\tfirst_line\tlast_line\tlocation\tleft_context\tmatched\tright_context\r\n" +
             utf8Path + "\t1\t1\t\t\"x \"\"\"\tk\t\"\"\", y\"\r\n" +
             utf8Path + "\t2\t2\t\t\\xF0\\x40\\\\\tk\t\"\tあ\"\r\n" +
             utf8Path + "\t3\t3\t\t\"\"\"\"\tk\t\"\"\"\"\r\n"},
        {"CSV in CP932", ExportFormat::Csv, ExportEncoding::Cp932,
         "file,first_line,last_line,location,left_context,matched,right_context\r\n" +
             path + ",1,1,,\"x \"\"\",k,\"\"\", y\"\r\n" +
             path + ",2,2,,\xF0\x40\\,k,\t\x82\xA0\r\n" +
             path + ",3,3,,\"\"\"\",k,\"\"\"\"\r\n"},
        {"TSV in CP932", ExportFormat::Tsv, ExportEncoding::Cp932,
         "file\tfirst_line\tlast_line\tlocation\tleft_context\tmatched\tright_context\r\n" +
             path + "\t1\t1\t\t\"x \"\"\"\tk\t\"\"\", y\"\r\n" +
             path + "\t2\t2\t\t\xF0\x40\\\tk\t\"\t\x82\xA0\"\r\n" +
             path + "\t3\t3\t\t\"\"\"\"\tk\t\"\"\"\"\r\n"},
        // UTF-8 whatever the encoding asked for.
        {"JSON Lines", ExportFormat::Jsonl, ExportEncoding::Cp932,
         "{\"file\":\"" + jsonPath + "\",\"first_line\":1,\"last_line\":1,\"location\":\"\",\"left_context\":\"x \\\"\","
             "\"matched\":\"k\",\"right_context\":\"\\\", y\"}\n"
             "{\"file\":\"" + jsonPath + "\",\"first_line\":2,\"last_line\":2,\"location\":\"\",\"left_context\":\"\\\\xF0\\\\x40\\\\\\\\\","
             "\"matched\":\"k\",\"right_context\":\"\\tあ\"}\n"
             "{\"file\":\"" + jsonPath + "\",\"first_line\":3,\"last_line\":3,\"location\":\"\",\"left_context\":\"\\\"\","
             "\"matched\":\"k\",\"right_context\":\"\\\"\"}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExportHits(hits, c.format, c.encoding), c.expected);
    }
}

TEST_F(HitExportTest, AKwicRowHasItsLocationAndNoLines) {
    settings.Delimiter = settings.KwicPosStart = Sj("【");
    settings.KwicPosEnd = Sj("】");
    settings.SearchString = Sj("山");
    SearchEventsTee events{&hits};
    KwicSearch(events, messages).SearchKwicFile(settings, folder.Write("k.txt", Sj("【一】春の山は\x1f")));
    ASSERT_EQ(hits.Size(), 1u);
    const std::string path = folder.File("k.txt");
    EXPECT_EQ(ExportHits(hits, ExportFormat::Csv, ExportEncoding::Utf8),
              std::string(kBom) + "file,first_line,last_line,location,left_context,matched,right_context\r\n" +
                  DoubledBackslashes(path) + ",,,【一】,春の,山,は\x1f\r\n");
    EXPECT_EQ(ExportHits(hits, ExportFormat::Jsonl, ExportEncoding::Utf8),
              "{\"file\":\"" + DoubledBackslashes(DoubledBackslashes(path)) + "\",\"first_line\":null,\"last_line\":null,\"location\":\"【一】\","
              "\"left_context\":\"春の\",\"matched\":\"山\",\"right_context\":\"は\\u001f\"}\n");
}

TEST_F(HitExportTest, ALineEndInAFieldIsQuotedAndAnEmptyResultIsItsHeadAlone) {
    // A lone CR stays in a GREP record.
    Grep("a\rk\n");
    EXPECT_EQ(ExportHits(hits, ExportFormat::Tsv, ExportEncoding::Cp932),
              "file\tfirst_line\tlast_line\tlocation\tleft_context\tmatched\tright_context\r\n" + hits.Files()[0] +
                  "\t1\t1\t\t\"a\r\"\tk\t\r\n");
    Grep("none\n");
    EXPECT_EQ(ExportHits(hits, ExportFormat::Csv, ExportEncoding::Cp932),
              "file,first_line,last_line,location,left_context,matched,right_context\r\n");
    EXPECT_EQ(ExportHits(hits, ExportFormat::Jsonl, ExportEncoding::Utf8), "");
}

TEST(ExportFormatNamed, NamesTheCommandLineFormats) {
    EXPECT_EQ(ExportFormatNamed("tsv"), ExportFormat::Tsv);
    EXPECT_EQ(ExportFormatNamed("csv"), ExportFormat::Csv);
    EXPECT_EQ(ExportFormatNamed("jsonl"), ExportFormat::Jsonl);
    EXPECT_EQ(ExportFormatNamed("text"), std::nullopt);
}

// A GREP hit carries up to 12 codes on either side of its match, however long its record: a
// record that never ends gives rows of a bounded size, not the record once per hit.
TEST_F(HitExportTest, AGrepHitsContextIsBoundedWhateverItsRecord) {
    std::string record;
    for (int i = 0; i < 2000; ++i) record += i % 100 == 50 ? "k" : i % 2 ? "\x82\xA0" : "y";
    Grep(record + "\n");
    ASSERT_EQ(hits.Size(), 20u);
    const std::string text = ExportHits(hits, ExportFormat::Tsv, ExportEncoding::Cp932);
    const std::string row = text.substr(text.find("\r\n") + 2, text.find("\r\n", text.find("\r\n") + 2) - text.find("\r\n") - 2);
    const std::string left = "y\x82\xA0y\x82\xA0y\x82\xA0y\x82\xA0y\x82\xA0y\x82\xA0";  // 12 codes each
    const std::string right = "\x82\xA0y\x82\xA0y\x82\xA0y\x82\xA0y\x82\xA0y\x82\xA0y";
    EXPECT_EQ(row, hits.Files()[0] + "\t1\t1\t\t" + left + "\tk\t" + right);
    EXPECT_LT(text.size(), 20u * 200);
}

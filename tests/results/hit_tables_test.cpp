#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "results/hit_tables.h"
#include "tests/search/test_support.h"

namespace {

TEST(LocationPrefix, IsTheTextUpToItsLastMiddleDotWithItsClosingMark) {
    const struct {
        const char* location;
        const char* end;
        const char* prefix;
    } cases[] = {
        {"【巻一・００１】", "】", "【巻一】"},
        {"【巻一・上・３】", "】", "【巻一・上】"},
        {"【序】", "】", "【序】"},
        {"", "】", ""},
        {"巻一・三", "", "巻一"},
        {"巻一・三", "】", "巻一"},  // no closing mark to keep
        {"【巻一・】", "】", "【巻一】"},
        {"【・】", "】", "【】"},
        {"【巻一・１】【注】", "】", "【巻一】"},  // several marks in one record: the last "・" of all
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocationPrefix(Sj(c.location), Sj(c.end)), Sj(c.prefix)) << c.location;
    }
    // The bytes of "・" (81 45) as the second byte of one character and the byte after it are
    // no "・".
    EXPECT_EQ(LocationPrefix("\x81\x81" "E", ""), "\x81\x81" "E");
    EXPECT_EQ(LocationPrefix("\x81\x81" "E\x81" "E9", ""), "\x81\x81" "E");
}

TEST(HitTables, CountEachFormInAllAndByPartInTheOrderThePartsComeIn) {
    const std::vector<std::string> forms = {Sj("国"), Sj("國")};
    HitTables tables(forms, Sj("】"));
    const struct {
        std::size_t form;
        const char* location;
    } hits[] = {{0, "【巻二・１】"}, {1, "【巻一・１】"}, {0, "【巻二・２】"}, {0, ""}, {1, "【巻二・９】"}};
    for (const auto& hit : hits) tables.Count(hit.form, Sj(hit.location));
    EXPECT_EQ(tables.HitsByForm(), (std::vector<std::size_t>{3, 2}));
    ASSERT_EQ(tables.Locations().size(), 3u);
    EXPECT_EQ(tables.Locations()[0].prefix, Sj("【巻二】"));
    EXPECT_EQ(tables.Locations()[0].hitsByForm, (std::vector<std::size_t>{2, 1}));
    EXPECT_EQ(tables.Locations()[1].prefix, Sj("【巻一】"));
    EXPECT_EQ(tables.Locations()[1].hitsByForm, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(tables.Locations()[2].prefix, "");
    EXPECT_EQ(tables.Locations()[2].hitsByForm, (std::vector<std::size_t>{1, 0}));

    // The table lists them in their natural order, as a reader counts the parts.
    tables.Count(0, Sj("【巻十・１】"));
    std::vector<std::string> listed;
    for (const auto& row : LocationTableRows(tables)) listed.push_back(row.front());
    EXPECT_EQ(listed, (std::vector<std::string>{Sj("所在"), "", Sj("【巻一】"), Sj("【巻二】"), Sj("【巻十】")}));
}

TEST(HitTables, AreWrittenAsTabSeparatedLinesEachRowOneLine) {
    const std::vector<std::string> forms = {Sj("国"), "a\tb\\c"};
    HitTables tables(forms, "");
    tables.Count(0, Sj("巻一・１"));
    tables.Count(1, "x\r\ny");
    TextSink sink;
    ASSERT_TRUE(WriteHitTables(tables, sink));
    EXPECT_EQ(sink.text, Sj("表記\t件数\r\n国\t1\r\n") + "a\\tb\\\\c\t1\r\n\r\n" +
                             Sj("所在\t国\t") + "a\\tb\\\\c\r\n" + "x\\r\\ny\t0\t1\r\n" + Sj("巻一\t1\t0\r\n"));
    // A "\" that is the second byte of a character ("表" is 95 5C) stays as it is.
    EXPECT_NE(sink.text.find("\x95\x5c\x8b\x4c\t"), std::string::npos);

    TextSink full;
    full.lineLimit = 2;
    EXPECT_FALSE(WriteHitTables(tables, full));
    EXPECT_EQ(full.lines, 3u);
}

// By file, each file's hits are counted apart, and so are its parts: the same part in two files
// is two rows, each file's in their natural order, the files in theirs; a form found later
// (a regular expression's) is added to every file's row.
TEST(HitTables, ByFileCountEachFilesHitsAndItsPartsApart) {
    const std::vector<std::string> forms = {Sj("国"), Sj("國")};
    HitTables tables(forms, Sj("】"), true);
    EXPECT_EQ(tables.AddFile("b.txt"), 0u);
    EXPECT_EQ(tables.AddFile("a.txt"), 1u);
    EXPECT_EQ(tables.AddFile("none.txt"), 2u);
    const struct {
        std::size_t form;
        const char* location;
        std::size_t file;
    } hits[] = {{0, "【巻十・１】", 0}, {0, "【巻二・１】", 0}, {1, "【巻二・２】", 0}, {0, "【巻二・１】", 1}, {1, "", 1}};
    for (const auto& hit : hits) tables.Count(hit.form, Sj(hit.location), hit.file);
    EXPECT_EQ(tables.HitsByForm(), (std::vector<std::size_t>{3, 2}));
    const auto utf8Rows = [](const TableRows& rows) {
        std::vector<std::string> lines;
        for (const auto& row : rows) {
            std::string line;
            for (const std::string& field : row) line += (line.empty() ? "" : "|") + Cp932ToUtf8(field);
            lines.push_back(line);
        }
        return lines;
    };
    EXPECT_EQ(utf8Rows(FileTableRows(tables)),
              (std::vector<std::string>{"ファイル|国|國", "b.txt|2|1", "a.txt|1|1", "none.txt|0|0"}));
    EXPECT_EQ(utf8Rows(LocationTableRows(tables)),
              (std::vector<std::string>{"ファイル|所在|国|國", "b.txt|【巻二】|1|1", "b.txt|【巻十】|1|0", "a.txt||0|1",
                                        "a.txt|【巻二】|1|0"}));
    EXPECT_EQ(LocationTextColumns(tables), 2u);
    // The forms' table is that of all files.
    EXPECT_EQ(utf8Rows(FormTableRows(tables)), (std::vector<std::string>{"表記|件数", "国|3", "國|2"}));

    HitTables byText({}, "", true);
    byText.AddFile("a.txt");
    byText.Count(byText.FormOfText("x"), "", 0);
    byText.AddFile("b.txt");
    byText.Count(byText.FormOfText("y"), "", 1);
    EXPECT_EQ(utf8Rows(FileTableRows(byText)), (std::vector<std::string>{"ファイル|x|y", "a.txt|1|0", "b.txt|0|1"}));
}

// A regular expression's matched texts are told apart up to a bound; every text past it counts
// as one form more, so that a pattern matching everything keeps its tables small.
TEST(HitTables, TellApartTheFirstMatchedTextsAndCountTheRestAsOne) {
    HitTables tables({}, "");
    for (std::size_t text = 0; text < MatchedTextForms::kMaxTexts + 5; ++text) {
        tables.Count(tables.FormOfText(std::to_string(text)), Sj("巻一・１"));
    }
    tables.Count(tables.FormOfText("0"), Sj("巻二・１"));
    tables.Count(tables.FormOfText("next"), Sj("巻二・１"));
    ASSERT_EQ(tables.Forms().size(), MatchedTextForms::kMaxTexts + 1);
    EXPECT_EQ(tables.Forms().back(), Sj("（その他の表記）"));
    EXPECT_EQ(tables.HitsByForm().front(), 2u);
    EXPECT_EQ(tables.HitsByForm().back(), 6u);
    ASSERT_EQ(tables.Locations().size(), 2u);
    EXPECT_EQ(tables.Locations()[1].hitsByForm.front(), 1u);
    EXPECT_EQ(tables.Locations()[1].hitsByForm.back(), 1u);
}

// By file, the files' table stands between the forms' and the parts'; not by file, there is none.
TEST(HitTables, ByFileAreWrittenWithTheFilesTableBetween) {
    const std::vector<std::string> forms = {Sj("国")};
    HitTables tables(forms, "", true);
    tables.AddFile("a.txt");
    tables.Count(0, Sj("巻一・１"), 0);
    TextSink sink;
    ASSERT_TRUE(WriteHitTables(tables, sink));
    EXPECT_EQ(sink.text, Sj("表記\t件数\r\n国\t1\r\n\r\nファイル\t国\r\na.txt\t1\r\n\r\nファイル\t所在\t国\r\na.txt\t巻一\t1\r\n"));
    HitTables one(forms, "");
    one.Count(0, Sj("巻一・１"));
    EXPECT_FALSE(one.ByFile());
    EXPECT_TRUE(FileTableRows(one).size() == 1);
    EXPECT_EQ(LocationTextColumns(one), 1u);
}

}  // namespace

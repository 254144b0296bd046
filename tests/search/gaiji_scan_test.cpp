#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <vector>

#include "results/gaiji_list_printer.h"
#include "search/gaiji_scan.h"
#include "test_support.h"

namespace {

struct ListedLine {
    std::string number;  // the text before "/"
    CharCode code;
};

// The lines of a result: the number, "/", a first byte and a second byte unless it was 0, and
// CR LF. The second byte may itself be a CR or an LF.
std::vector<ListedLine> ParseLines(const std::string& result) {
    std::vector<ListedLine> lines;
    for (std::size_t at = 0; at < result.size();) {
        const std::size_t slash = result.find('/', at);
        const auto first = static_cast<unsigned char>(result.at(slash + 1));
        const bool secondIsZero = result.compare(slash + 2, 2, "\r\n") == 0;
        const auto second = secondIsZero ? 0 : static_cast<unsigned char>(result.at(slash + 2));
        lines.push_back({result.substr(at, slash - at), static_cast<CharCode>(first << 8 | second)});
        at = slash + (secondIsZero ? 2 : 3);
        EXPECT_EQ(result.compare(at, 2, "\r\n"), 0);
        at += 2;
    }
    return lines;
}

// The codes of a result, as the corpus lists them: four hex digits a line.
std::string ListedCodes(const std::string& result) {
    std::string listed;
    for (const ListedLine& line : ParseLines(result)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X\n", line.code);
        listed.append(hex);
    }
    return listed;
}

// The scan of path printed as the gaiji list into sink.
bool ScanIntoList(const std::string& path, TextSink& sink) {
    GaijiListPrinter printer(sink);
    return ScanGaijiFile(path, printer);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

TEST(ScanGaijiFile, ReportsTheCodesTheCorpusLists) {
    for (const std::string name : {"gaiji-sample", "gaiji-edge"}) {
        TextSink sink;
        ASSERT_TRUE(ScanIntoList(CorpusPath(name + ".txt"), sink));
        EXPECT_EQ(ListedCodes(sink.text), ReadFile(CorpusPath(name + ".expected"))) << name;
        EXPECT_EQ(sink.text.substr(0, 5), "0001/");
    }
}

TEST(ScanGaijiFile, ReportsNothingInTheWorks) {
    TextSink sink;
    ASSERT_TRUE(ScanIntoList(CorpusPath("aketsukiyo_55659_ruby_51157.txt"), sink));
    EXPECT_EQ(sink.text, "");
}

TEST(ScanGaijiFile, ListsEachReportedCodeOnceInOrderOnRandomBytes) {
    std::mt19937 random(5);
    TempFolder folder;
    for (int round = 0; round < 200; ++round) {
        std::string bytes(random() % 3000, '\0');
        for (char& c : bytes) c = static_cast<char>(random() % 256);
        const std::string path = folder.Write("g.bin", bytes);
        TextSink sink;
        ASSERT_TRUE(ScanIntoList(path, sink));
        // Every line is numbered in turn, names one code, and no code twice.
        std::set<CharCode> codes;
        int number = 0;
        for (const ListedLine& line : ParseLines(sink.text)) {
            char expected[16];
            std::snprintf(expected, sizeof expected, "%04d", ++number);
            ASSERT_EQ(line.number, expected);
            ASSERT_TRUE(codes.insert(line.code).second) << "round " << round;
        }
    }
}

TEST(ScanGaijiFile, FailsOnAFileItCannotOpen) {
    TempFolder folder;
    TextSink sink;
    EXPECT_FALSE(ScanIntoList(folder.Path() + "/nope.bin", sink));
    EXPECT_FALSE(ScanIntoList(folder.Path(), sink));  // a directory
    EXPECT_EQ(sink.text, "");
}


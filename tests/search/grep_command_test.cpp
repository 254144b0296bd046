// The GREP command over real directories: which files it searches, in which order, and what
// it says when a file name or a file is out of reach.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <optional>
#include <utility>

#include "platform/native_path.h"
#include "search/grep_command.h"
#include "results/grep_text_printer.h"
#include "test_support.h"
#include "tests/common/posix_paths.h"
#include "texts/cp932_texts.h"

namespace {

struct GrepRun {
    GrepCommandOutcome outcome;
    std::string text;
    std::vector<ShownMessage> messages;
};

// The default limit of -1 becomes the largest size_t, which these tests never reach. The outcome,
// text and messages are copied out because the sink and the recorder end with this call.
GrepRun RunGrep(const std::string& directory, const std::string& field, std::size_t lineLimit = -1) {
    SearchSettings settings;
    settings.SearchString = "x";
    settings.ItaijiPath = "";
    settings.SearchPath = directory;
    settings.FilePattern = field;
    TextSink sink;
    sink.lineLimit = lineLimit;
    RecordedMessages messages;
    GrepTextPrinter printer(sink);
    GrepSearch search(printer, messages);
    const GrepCommandOutcome outcome = RunGrepCommand(settings, search, messages);
    return {outcome, sink.text, messages.shown};
}

// The files named by "[File# ...]" lines, in order.
std::vector<std::string> SearchedFiles(const std::string& text, const std::string& directory) {
    std::vector<std::string> files;
    // The directory and separator belong to the searched text, so only files directly named under
    // this directory are counted.
    const std::string open = "[File# " + directory + kPathSeparator;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t start = at + open.size();
        // The name ends at the first "]", so a test file with that character in its name would
        // come back cut short.
        files.push_back(text.substr(start, text.find(']', start) - start));
    }
    return files;
}

// Expected once for each file the command takes up, since these runs have no variant file to read.
const ShownMessage kVariantFileMissing{std::string(texts::kCaptionError), std::string(texts::kMsgVariantFileMissing)};

TEST(RunGrepCommand, SearchesThousandsOfFilesInByteOrder) {
    TempFolder folder;
    std::vector<std::string> expected;
    // Written from the highest number down, so that neither the order of creation nor the numeric
    // order gives the expected one.
    for (int n = 2999; n >= 0; --n) {
        const std::string name = "f" + std::to_string(n) + ".txt";
        folder.Write(name, "x\n");
        expected.push_back(name);
    }
    folder.Write("f.dat", "x\n");
    // Strings compare byte by byte: "f1.txt" comes before "f10.txt" because "." is below "0", and
    // "f10.txt" before "f2.txt" because "1" is below "2".
    std::sort(expected.begin(), expected.end());
    const GrepRun run = RunGrep(folder.Path(), "f*.txt");
    EXPECT_EQ(run.outcome, GrepCommandOutcome::Searched);
    EXPECT_EQ(SearchedFiles(run.text, folder.Path()), expected);
    EXPECT_EQ(run.messages.size(), expected.size());  // the missing variant file, once a file
}

TEST(RunGrepCommand, ReportsAFileNameOnlyWhenThereIsNone) {
    TempFolder folder;
    // There is a file to find, so an empty result below comes from the field and not from an empty
    // folder.
    folder.Write("a.txt", "x\n");
    for (const std::string field : {"", ";;", " ; ", "\t"}) {
        const GrepRun run = RunGrep(folder.Path(), field);
        EXPECT_EQ(run.outcome, GrepCommandOutcome::NoFileName) << testing::PrintToString(field);
        EXPECT_EQ(run.text, "");
        EXPECT_TRUE(run.messages.empty());
    }
    // A pattern that matches nothing, or a directory that is not there, is no error.
    for (const auto& [directory, field] : {std::pair{folder.Path(), "*.none"}, std::pair{folder.Path() + "/nodir", "*"}}) {
        const GrepRun run = RunGrep(directory, field);
        EXPECT_EQ(run.outcome, GrepCommandOutcome::Searched);
        EXPECT_EQ(run.text, "");
        EXPECT_TRUE(run.messages.empty());
    }
}

TEST(RunGrepCommand, NamesTheFilesItCannotSearch) {
    TempFolder folder;
    folder.Write("a.txt", "x\n");
    folder.Write("\xF0\x9F\x98\x80.txt", "x\n");  // no CP932 name
    const GrepRun run = RunGrep(folder.Path(), "*.txt");
    EXPECT_EQ(SearchedFiles(run.text, folder.Path()), std::vector<std::string>{"a.txt"});
    // The name as its bytes, never as "〓.txt", which may be another file that was searched.
    const ShownMessage unconvertible{std::string(texts::kCaptionError),
                                     std::string(texts::kMsgUnconvertibleFileName) + "\\xF0\\x9F\\x98\\x80.txt"};
    // The message about the name comes first although its first byte, F0, sorts after "a": names
    // are dealt with before the first file is searched.
    EXPECT_EQ(run.messages, (std::vector<ShownMessage>{unconvertible, kVariantFileMissing}));
}

// A file this user may not read, made by the permission bits of POSIX.
#ifndef _WIN32
TEST(RunGrepCommand, ReportsAnUnreadableFileAndGoesOn) {
    if (geteuid() == 0) GTEST_SKIP() << "every file is readable to root";
    TempFolder folder;
    chmod(folder.Write("a.txt", "x\n").c_str(), 0);
    folder.Write("b.txt", "x\n");
    const GrepRun run = RunGrep(folder.Path(), "*.txt");
    EXPECT_EQ(SearchedFiles(run.text, folder.Path()), std::vector<std::string>{"b.txt"});
    const ShownMessage fileError{std::string(texts::kCaptionError), std::string(texts::kMsgSearchFileError)};
    // The order shows the steps for each file: a.txt gives the variant message, then fails to open
    // and gets no file line, and b.txt starts anew with its own variant message.
    EXPECT_EQ(run.messages, (std::vector<ShownMessage>{kVariantFileMissing, fileError, kVariantFileMissing}));
}
#endif

TEST(RunGrepCommand, StopsWhenTheResultIsFull) {
    TempFolder folder;
    folder.Write("a.txt", "x\nx\n");
    folder.Write("b.txt", "x\n");
    // Four lines hold the two header lines, the file line and the first hit of a.txt. Its second
    // hit is refused, and b.txt must then not be started.
    const GrepRun run = RunGrep(folder.Path(), "*.txt", 4);
    EXPECT_EQ(run.outcome, GrepCommandOutcome::Stopped);
    EXPECT_EQ(SearchedFiles(run.text, folder.Path()), std::vector<std::string>{"a.txt"});
}

}  // namespace

// Where the files are looked for, which the command line checks before the search.
TEST(LocateGrepFiles, JoinsTheSearchDirectoryAndTheDirectoryPartOfTheFirstName) {
    SKIP_UNLESS_POSIX_PATHS();
    const struct {
        std::string searchPath;
        std::string field;
        std::optional<std::pair<std::string, std::string>> location;
    } cases[] = {
        {"d", "*.txt", std::pair{"d/", "*.txt"}},
        {"d/", "a.txt;b.txt", std::pair{"d/", "a.txt"}},
        {"d", "sub/x/*.db", std::pair{"d/sub/x/", "*.db"}},
        {"d", ";;", std::nullopt},
        {"d", "", std::nullopt},
    };
    // The cases fix three rules: a separator is added to the search directory only if it has none,
    // the directory part of the name moves over to the directory, and only the first of several
    // names counts. A field without a name gives no location.
    for (const auto& c : cases) {
        SearchSettings settings;
        settings.SearchPath = c.searchPath;
        settings.FilePattern = c.field;
        const auto location = LocateGrepFiles(settings);
        SCOPED_TRACE(c.searchPath + " " + c.field);
        ASSERT_EQ(location.has_value(), c.location.has_value());
        // The assertion above has made both sides agree, so here both are empty and must not be
        // dereferenced.
        if (!location) continue;
        EXPECT_EQ(location->directory, c.location->first);
        EXPECT_EQ(location->namePattern, c.location->second);
    }
}

// The GREP search of many files at once hands on exactly what one search of the files one after
// the other reports: the same events with the same hits, the same messages at the same places,
// and the same ends when its consumer stops it.
#include "search/parallel_grep.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <thread>

#include "search/grep_command.h"
#include "search/grep_search.h"
#include "results/grep_text_printer.h"
#include "texts/cp932_texts.h"
#include "full_log.h"
#include "test_support.h"

namespace {

// Lines of letters, blanks, kana and now and then one of the key's forms, some long, some
// ending in CR LF.
std::string RandomText(std::mt19937& random, std::size_t lines) {
    static const char* const pieces[] = {"a", "b", "x", " ", "\xb1", "\x82\xa0", "\x8d\x91;", "\x9a\xa0;"};
    std::string text;
    for (std::size_t line = 0; line < lines; ++line) {
        const std::size_t length = random() % 8 == 0 ? 300 : random() % 12;
        for (std::size_t i = 0; i < length; ++i) {
            text += pieces[random() % 16 == 0 ? 6 + random() % 2 : random() % 6];
        }
        text += random() % 2 ? "\r\n" : "\n";
    }
    return text;
}

// A folder of files of every size up to many reads and many hits, and the settings to search
// them with: the key 国 with its variant 國 (so two forms), a key error and, without a variant
// file, its message, for every file.
struct Corpus {
    explicit Corpus(bool withVariants = true, std::size_t files = 60, std::size_t longestLines = 6000) {
        std::mt19937 random(932);
        for (std::size_t n = 0; n < files; ++n) {
            const std::size_t lines = n % 10 == 0 ? longestLines : n % 3 == 0 ? 0 : random() % 80;
            char name[32];  // room for any std::size_t
            std::snprintf(name, sizeof name, "f%03zu.txt", n);
            folder.Write(name, RandomText(random, lines));
        }
        settings.SearchString = "\x8d\x91;";  // 国 and a ";" out of place
        settings.ItaijiPath = withVariants ? folder.Write("variants.dat", "\x8d\x91/\x9a\xa0\n") : "";
        settings.SearchPath = folder.Path();
        settings.FilePattern = "f*.txt";
    }
    TempFolder folder;
    SearchSettings settings;
};

// The GREP command with that many workers, logged.
std::vector<std::string> RunGrep(const SearchSettings& settings, std::size_t workers, FullLog log = {}) {
    GrepSearch search(log, log);
    RunGrepCommand(settings, search, log, workers);
    return log.lines;
}

TEST(ParallelGrep, ReportsWhatTheSearchOfOneFileAfterTheOtherReports) {
    for (const bool withVariants : {true, false}) {
        const Corpus corpus(withVariants);
        const std::vector<std::string> serial = RunGrep(corpus.settings, 1);
        ASSERT_GT(serial.size(), 10'000u);
        for (const std::size_t workers : {2, 3, 8}) {
            EXPECT_EQ(RunGrep(corpus.settings, workers), serial) << workers << " workers";
        }
    }
}

TEST(ParallelGrep, WritesTheResultTextOfTheSearchOfOneFileAfterTheOther) {
    const Corpus corpus;
    const auto resultText = [&](std::size_t workers) {
        TextSink sink;
        GrepTextPrinter printer(sink);
        RecordedMessages messages;
        GrepSearch search(printer, messages);
        RunGrepCommand(corpus.settings, search, messages, workers);
        return sink.text;
    };
    const std::string serial = resultText(1);
    EXPECT_EQ(resultText(GrepWorkerCount() + 1), serial);
}

// Files that cannot be opened (missing, or no file) and files that can, mixed.
TEST(ParallelGrep, ReportsTheFilesItCannotOpenInTheirPlaces) {
    const Corpus corpus;
    corpus.folder.Write("dir.txt/inner", "");
    const std::vector<std::string> names = {"f000.txt", "missing.txt", "f001.txt", "dir.txt",
                                            "f002.txt", "f003.txt",    "gone.txt"};
    const std::string directory = corpus.folder.Path() + "/";
    FullLog serial;
    GrepSearch search(serial, serial);
    for (const std::string& name : names) ASSERT_EQ(search.GrepFile(corpus.settings, directory + name), Flow::Go);
    FullLog parallel;
    ParallelGrep workers(corpus.settings, directory, names, 4, search.KeyMatcher());
    for (std::size_t file = 0; file < names.size(); ++file) {
        ASSERT_EQ(workers.HandOn(file, parallel, parallel), Flow::Go);
    }
    EXPECT_EQ(parallel.lines, serial.lines);
    const auto fileErrors = std::count(parallel.lines.begin(), parallel.lines.end(),
                                       "message " + std::string(texts::kCaptionError) + ": " +
                                           std::string(texts::kMsgSearchFileError));
    EXPECT_EQ(fileErrors, 3);
}

// Stopped or failed at every event of a search, the search of many files ends as the search of
// one file after the other ends there.
TEST(ParallelGrep, EndsWhereItsConsumerEndsIt) {
    const Corpus corpus(true, 12, 1000);
    FullLog counted;
    GrepSearch counting(counted, counted);
    RunGrepCommand(corpus.settings, counting, counted, 1);
    const std::size_t events = counted.events;
    ASSERT_GT(events, 500u);
    for (const Flow answer : {Flow::Stop, Flow::Fail}) {
        for (std::size_t at = 0; at < events; at += at < 40 ? 1 : 53) {
            FullLog log;
            log.answerAt = at;
            log.answer = answer;
            const std::vector<std::string> serial = RunGrep(corpus.settings, 1, log);
            ASSERT_EQ(RunGrep(corpus.settings, 4, log), serial)
                << (answer == Flow::Stop ? "Stop" : "Fail") << " at event " << at;
        }
    }
}

TEST(ParallelGrep, TellsTheOutcomeOfTheCommand) {
    const Corpus corpus(true, 30);
    for (const std::size_t workers : {1, 4}) {
        FullLog log;
        GrepSearch search(log, log);
        EXPECT_EQ(RunGrepCommand(corpus.settings, search, log, workers), GrepCommandOutcome::Searched);
        log.events = 0;
        log.answerAt = 5;
        log.answer = Flow::Stop;
        EXPECT_EQ(RunGrepCommand(corpus.settings, search, log, workers), GrepCommandOutcome::Stopped);
    }
}

// A consumer that throws ends the search at once; the workers are waited for.
TEST(ParallelGrep, PassesOnWhatItsConsumerThrows) {
    const Corpus corpus;
    FullLog log;
    log.onEvent = [](std::size_t event) {
        if (event == 500) throw std::runtime_error("consumer");
    };
    GrepSearch search(log, log);
    EXPECT_THROW(RunGrepCommand(corpus.settings, search, log, 4), std::runtime_error);
}

// The variant file as it is when each search begins, with the same engine as a window keeps it.
TEST(ParallelGrep, ReadsTheVariantFileRewrittenBetweenTwoSearches) {
    for (const std::size_t workers : {1, 4}) {
        Corpus corpus;
        FullLog log;
        GrepSearch search(log, log);
        RunGrepCommand(corpus.settings, search, log, workers);
        const std::string twoForms = "key \x8d\x91; \x9a\xa0;";
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), twoForms), 60) << workers;
        // As many bytes as before: 国/圀.
        corpus.folder.Write("variants.dat", "\x8d\x91/\x88\x8d\n");
        log.lines.clear();
        RunGrepCommand(corpus.settings, search, log, workers);
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "key \x8d\x91; \x88\x8d;"), 60) << workers;
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), twoForms), 0) << workers;
    }
}

// Whether this process holds path open, as /proc tells.
bool HoldsOpen(const std::string& path) {
    DIR* fds = ::opendir("/proc/self/fd");
    if (fds == nullptr) return false;
    bool found = false;
    while (const dirent* entry = ::readdir(fds)) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(std::string("/proc/self/fd/") + entry->d_name, error);
        found = found || (!error && target == std::filesystem::canonical(path));
    }
    ::closedir(fds);
    return found;
}

// A worker far ahead waits, in the middle of its file, until the output before it has been
// handed on; a file changed meanwhile is reported as changed in its place.
TEST(ParallelGrep, SaysInItsPlaceThatAFileChangedWhileItWasRead) {
#ifdef _WIN32  // Wine shows the Unix side's /proc, whose descriptors are not the program's
    GTEST_SKIP() << "no /proc to see the open files in";
#endif
    if (!std::filesystem::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc to see the open files in";
    TempFolder folder;
    folder.Write("a.txt", "x\n");
    std::string many;
    for (int line = 0; line < 200'000; ++line) many += "x and the rest of a line of words\n";
    const std::string changing = folder.Write("b.txt", many);
    folder.Write("c.txt", "x\n");
    SearchSettings settings;
    settings.SearchString = "x";
    settings.SearchPath = folder.Path();
    settings.FilePattern = "*.txt";
    FullLog log;
    // At a.txt's first event, b.txt is being read and cannot have been read to its end.
    log.onEvent = [&](std::size_t event) {
        if (event != 0) return;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!HoldsOpen(changing) && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::yield();
        }
        ASSERT_TRUE(HoldsOpen(changing));
        std::filesystem::resize_file(changing, many.size() / 2);
    };
    const std::vector<std::string> lines = RunGrep(settings, 2, log);
    const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    const auto changed = at("message " + std::string(texts::kCaptionError) + ": " + std::string(texts::kMsgFileChanged) +
                            changing);
    ASSERT_LT(changed, static_cast<std::ptrdiff_t>(lines.size()));
    EXPECT_LT(at("file " + changing), changed);
    EXPECT_LT(changed, at("file " + folder.File("c.txt")));
    // What was read of b.txt was read whole, up to its new end at the most.
    const auto hits = std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("hit"); });
    EXPECT_GT(hits, 2);
    EXPECT_LE(hits, 2 + 100'000);
}

}  // namespace

// A file that changes while it is searched: the search reads what it finds, and once it has
// read the file it says that the file changed, so that a partial result never passes for whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "search/grep_search.h"
#include "results/grep_text_printer.h"
#include "search/kwic_search.h"
#include "results/kwic_text_printer.h"
#include "texts/cp932_texts.h"
#include "test_support.h"

namespace {

// Runs an action when a given line arrives, as if another program touched the file just then.
class ChangingSink final : public ResultSink {
public:
    bool AppendResultLine(std::string_view) override {
        if (++lines == changeAtLine) change();
        return true;
    }
    std::size_t lines = 0;
    std::size_t changeAtLine = 0;
    std::function<void()> change;
};

}  // namespace

TEST(ChangedFile, ASearchSaysSoWhenItsFileChangedWhileItWasRead) {
    TempFolder folder;
    const std::string path = folder.File("a.txt");
    const std::string bytes = "c|c|c";
    const struct {
        const char* about;
        std::function<void()> change;
        bool changed;
    } changes[] = {
        {"left alone", [] {}, false},
        {"shrunk", [&] { std::filesystem::resize_file(path, 1); }, true},
#ifndef _WIN32  // Windows neither removes a file that is open nor renames another over it
        {"removed", [&] { std::filesystem::remove(path); }, true},
        {"replaced", [&] { std::filesystem::rename(folder.Write("b.txt", bytes), path); }, true},
#endif
    };
    // Each search's third line comes once the file is open: a hit line of KWIC, the file's
    // line of GREP.
    const struct {
        const char* name;
        std::function<void(ResultSink&, MessageReporter&, const SearchSettings&)> run;
    } searches[] = {
        {"KWIC",
         [&](ResultSink& sink, MessageReporter& messages, const SearchSettings& settings) {
             KwicTextPrinter printer(sink);
             KwicSearch(printer, messages).SearchKwicFile(settings, path);
         }},
        {"GREP",
         [&](ResultSink& sink, MessageReporter& messages, const SearchSettings& settings) {
             GrepTextPrinter printer(sink);
             GrepSearch(printer, messages).GrepFile(settings, path);
         }},
    };
    SearchSettings settings;
    settings.SearchString = "c";
    settings.Delimiter = "|";
    for (const auto& search : searches) {
        for (const auto& change : changes) {
            folder.Write("a.txt", bytes);
            ChangingSink sink;
            sink.changeAtLine = 3;
            sink.change = change.change;
            RecordedMessages messages;
            search.run(sink, messages, settings);
            EXPECT_GT(sink.lines, 2u) << search.name << ", " << change.about;
            std::vector<ShownMessage> expected = {{std::string(texts::kCaptionError), std::string(texts::kMsgVariantFileMissing)}};
            if (change.changed) expected.push_back({std::string(texts::kCaptionError), std::string(texts::kMsgFileChanged) + path});
            EXPECT_EQ(messages.shown, expected) << search.name << ", " << change.about;
        }
    }
}

// A search on the worker thread shows the user what the same search on the windows' thread
// shows, in the same order, message boxes and all; a stop ends it with the result so far.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "frame/background_search.h"
#include "frame/main_frame.h"
#include "platform/native_path.h"
#include "queued_window_thread.h"
#include "scripted_platform.h"
#include "tests/common/temp_folder.h"
#include "tests/search/test_support.h"

namespace {

using ui::Box;

const std::string kCorpus = ZANOD_SHARED_DIR "/corpus";
const UiEvent kSearchStopped = Box("zanod", "検索を中止しました.");

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the user left in the search bar and the profile.
struct Bar {
    std::string directory;
    std::string file;
    std::string key;  // UTF-8
    std::string variants;
};

// A frame on the scripted platform whose search commands run on the windows' thread, as the
// command line runs them, or on a worker, as the window runs them.
class FrameOn {
public:
    FrameOn(bool onWorker, const Bar& bar, const std::string& profilePath)
        : onWorker_(onWorker), background_(platform.Platform(), windowThread_) {
        WriteBytes(profilePath, "[Zanod]\r\nSearchPath=" + bar.directory + "\r\nItaijiPath=" + bar.variants + "\r\n");
        frame = std::make_unique<CMainFrame>(onWorker ? background_.Platform() : platform.Platform(), profilePath);
        frame->OnCreate();
        platform.log.Clear();
        platform.searchBar.fileText = bar.file;
        platform.searchBar.keyText = Sj(bar.key);
    }

    void Run(void (CMainFrame::*command)()) {
        if (!onWorker_) {
            frame->RunCommand(command);
            return;
        }
        bool ended = false;
        ASSERT_TRUE(background_.Start([this, command] { frame->RunCommand(command); }, [&ended] { ended = true; }));
        windowThread_.RunUntil([&ended] { return ended; });
    }
    BackgroundSearch& Background() { return background_; }

    ScriptedPlatform platform;
    std::unique_ptr<CMainFrame> frame;

private:
    bool onWorker_;
    QueuedWindowThread windowThread_;
    BackgroundSearch background_;
};

// A folder of copies of the corpus's three works, each copies times.
std::string CopiesOfTheWorks(const TempFolder& folder, int copies) {
    const char* works[] = {"yumejuya_799_ruby_6024.txt", "aketsukiyo_55659_ruby_51157.txt", "kumonoito_92_ruby_164.txt"};
    for (int copy = 0; copy < copies; ++copy) {
        for (const char* work : works) {
            folder.Write(std::to_string(100 + copy) + "-" + work, ReadFile(kCorpus + "/" + work));
        }
    }
    return folder.Path();
}

TEST(BackgroundSearchTest, ShowsWhatTheSearchOnTheWindowsThreadShowsInTheSameOrder) {
    TempFolder works;
    const std::string variants = kCorpus + "/itaiji.txt";
    const struct {
        const char* name;
        void (CMainFrame::*command)();
        Bar bar;
    } cases[] = {
        {"KWIC of a database with variants", &CMainFrame::OnSearchKwic, {kCorpus + "/db", "yumejuya.db", "夢", variants}},
        {"KWIC of a file that is not there", &CMainFrame::OnSearchKwic, {kCorpus, "missing.db", "夢", variants}},
        {"KWIC with no file name", &CMainFrame::OnSearchKwic, {kCorpus, " ; ", "夢", variants}},
        {"GREP of the works with variants", &CMainFrame::OnSearchGrep, {kCorpus, "*.txt", "暁", variants}},
        {"GREP with a message box for every file", &CMainFrame::OnSearchGrep,
         {CopiesOfTheWorks(works, 2), "*.txt", "月", kCorpus + "/no-such-table.txt"}},
        {"gaiji scan", &CMainFrame::OnGaijiScan, {kCorpus, "gaiji-edge.txt", "", variants}},
    };
    for (const auto& c : cases) {
        TempFolder profiles;
        FrameOn here(false, c.bar, profiles.File("here.ini"));
        FrameOn worker(true, c.bar, profiles.File("worker.ini"));
        here.Run(c.command);
        worker.Run(c.command);
        EXPECT_EQ(worker.platform.log.Screens(), here.platform.log.Screens()) << c.name;
        EXPECT_EQ(worker.platform.view.Text(), here.platform.view.Text()) << c.name;
        EXPECT_EQ(worker.frame->Settings().SearchString, here.frame->Settings().SearchString) << c.name;
        EXPECT_EQ(worker.frame->Settings().FilePattern, here.frame->Settings().FilePattern) << c.name;
        EXPECT_GE(here.platform.log.Screens().size(), 3u) << c.name;
    }
}

// The user stops the search while a message box of its second file is open: the search ends
// at its next step with what it found so far, and says it was stopped.
TEST(BackgroundSearchTest, AStopEndsTheSearchAtItsNextStepAndKeepsTheResultSoFar) {
    TempFolder works;
    const Bar bar{CopiesOfTheWorks(works, 2), "*.txt", "月", kCorpus + "/no-such-table.txt"};
    for (const bool onWorker : {false, true}) {
        TempFolder profiles;
        FrameOn run(onWorker, bar, profiles.File("zanod.ini"));
        SearchProgress::State atSecondFile;
        run.platform.messages.whileNextBoxOpen = [&] {
            run.platform.messages.whileNextBoxOpen = [&] {
                atSecondFile = run.frame->Progress().Now();
                run.frame->RequestStop();
            };
        };
        run.Run(&CMainFrame::OnSearchGrep);
        EXPECT_EQ(atSecondFile, (SearchProgress::State{0, 0, 1, 6})) << onWorker;
        const std::vector<UiEvent> screens = run.platform.log.Screens();
        ASSERT_GE(screens.size(), 3u);
        EXPECT_EQ(screens.back(), kSearchStopped) << onWorker;
        EXPECT_EQ(screens[screens.size() - 2], ui::Arrow()) << onWorker;
        // The whole first file, then the second file's header: its first read was its last.
        const std::string& text = run.platform.view.Text();
        std::size_t files = 0;
        for (std::size_t at = text.find("[File# "); at != std::string::npos; at = text.find("[File# ", at + 1)) ++files;
        EXPECT_EQ(files, 2u) << onWorker;
        EXPECT_NE(text.find(Sj("月"), text.find("[File# ")), std::string::npos) << onWorker;
        EXPECT_EQ(text.substr(text.rfind("[File# ")), "[File# " + bar.directory + kPathSeparator + "100-kumonoito_92_ruby_164.txt]\r\n")
            << onWorker;
        EXPECT_TRUE(run.frame->Progress().Stopped());
    }
}

TEST(BackgroundSearchTest, AStopAskedWhileNoSearchRunsIsForgottenAndOneCommandRunsAtATime) {
    TempFolder profiles;
    FrameOn run(true, {kCorpus, "*.txt", "月", kCorpus + "/no-such-table.txt"}, profiles.File("zanod.ini"));
    run.frame->RequestStop();
    bool secondStarted = true;
    run.platform.messages.whileNextBoxOpen = [&] {
        secondStarted = run.Background().Start([] {}, [] {});
    };
    run.Run(&CMainFrame::OnSearchGrep);
    EXPECT_FALSE(secondStarted);
    EXPECT_EQ(run.platform.log.Screens().back(), Box("zanod", "検索を終了しました."));
    EXPECT_FALSE(run.frame->Progress().Stopped());
    EXPECT_FALSE(run.Background().Running());
}

}  // namespace

// The sort runs on the windows' thread and writes the view itself; what the frame asks of the
// view afterwards leaves that text, and what the user typed into it, where they are.
TEST(BackgroundSearchTest, TheViewKeepsWhatACommandOnTheWindowsThreadWroteAfterASearchOnTheWorker) {
    TempFolder folder;
    folder.Write("a.db", "bz|by|bx");
    FrameOn worker(true, {folder.Path(), "a.db", "b", ""}, folder.File("worker.ini"));
    worker.frame->Settings().Delimiter = "|";
    worker.Run(&CMainFrame::OnSearchKwic);
    const std::string searched = worker.platform.view.Text();
    worker.frame->RunCommand(&CMainFrame::OnSortByKey);
    const std::string sorted = worker.platform.view.Text();
    ASSERT_NE(sorted, searched);
    worker.frame->RunCommand(&CMainFrame::OnJumpTop);
    EXPECT_TRUE(worker.frame->CanSortHits());
    EXPECT_EQ(worker.platform.view.Text(), sorted);

    worker.platform.view.TypeAtCaret("#");
    EXPECT_FALSE(worker.frame->CanSortHits());
    worker.frame->RunCommand(&CMainFrame::OnSortByFile);
    EXPECT_EQ(worker.platform.view.Text(), "#" + sorted);

    worker.Run(&CMainFrame::OnSearchKwic);
    EXPECT_EQ(worker.platform.view.Text(), searched);
    EXPECT_TRUE(worker.frame->CanSortHits());
}

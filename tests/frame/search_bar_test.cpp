/*
 * Exercises moving through directories from the search bar: the list of subdirectories, a
 * directory named whole, and dropped files. A fake directory table stands in for the disk, and the
 * starting directory comes from the profile text the frame is created with. A test then puts a
 * choice into the bar, calls the frame's handler, and compares the search path, the bar's label
 * and list, and the log of message boxes. ParentDirectory, the path cut behind a step up, is
 * checked on its own against a table for each platform.
 */
#include <string>

#include "frame/parent_directory.h"
#include "frame_fixture.h"
#include "tests/common/posix_paths.h"

namespace {

using ui::Box;

// A path with nothing to cut comes back unchanged, such as "/", "" or "relative". The root keeps
// its separator, so "/home" gives "/" and not an empty path, while a separator at the end is
// itself the cut: "/home/user/" gives "/home/user".
TEST(ParentDirectory, CutsTheLastComponentAtAWholeSeparator) {
    struct Case {
        std::string path;
        std::string parent;
    } cases[] = {
#ifdef _WIN32
        {"c:\\data\\sub", "c:\\data"},
        {"c:\\data", "c:\\"},  // below a drive's root: the root, which has no parent
        {"c:", "c:\\"},
        {"c:\\", "c:\\"},
        {"", ""},
        {"relative", "relative"},
        {"\\", "\\"},  // the first byte is never a cut
        {"c:\\\x95\x5c\\sub", "c:\\\x95\x5c"},  // 表: a second byte 0x5C is no separator
        {"c:\\\x95\x5c", "c:\\"},
#else
        {"/home/user/data", "/home/user"},
        {"/home", "/"},
        {"/", "/"},
        {"", ""},
        {"relative", "relative"},
        {"a/b", "a"},
        {"/home/user/", "/home/user"},
        {"/data/\x95\x5c/sub", "/data/\x95\x5c"},  // 表: a second byte 0x5C is no separator
#endif
    };
    for (const Case& c : cases) EXPECT_EQ(ParentDirectory(c.path), c.parent) << c.path;
}

class SearchBarTest : public FrameTest {
protected:
    void SetUp() override {
        SKIP_UNLESS_POSIX_PATHS();
        // The names are out of order and in mixed case so that the sorting shows. The last is one
        // CP932 character of two bytes, whose second byte is that of a backslash.
        platform_.directories.Add("/data", {"zeta", "Beta", "alpha", "\x95\x5c"});
        platform_.directories.Add("/data/Beta", {});
        platform_.directories.Add("/", {"data", "home"});
    }
    // The directory goes in through the profile, as at a real start, so the list is filled without
    // any step or message box.
    void CreateIn(const std::string& directory) { Create("[Zanod]\nSearchPath=" + directory + "\n"); }
};

TEST_F(SearchBarTest, TheListShowsTheWayUpAndTheSubdirectoriesSorted) {
    CreateIn("/data");
    // The order ignores case: by bytes "Beta" would come before "alpha", as 'B' is 0x42 and 'a' is
    // 0x61. The way up stands ahead of the sorted names and is the entry selected at first.
    EXPECT_EQ(bar().directoryEntries, (std::vector<std::string>{"[..]", "[alpha]", "[Beta]", "[zeta]", "[\x95\x5c]"}));
    EXPECT_EQ(bar().selectedDirectory, 0u);
    EXPECT_EQ(bar().directoryLabel, "/data");
}

TEST_F(SearchBarTest, OnlyDirectoriesWithACp932NameAreListedAndTheRootHasNoWayUp) {
    // Each entry pushed here is left out for a different reason: a file, a directory whose name
    // cannot be written in CP932, and something that is neither file nor directory.
    DirectoryListing& root = platform_.directories.listings["/"];
    root.entries.push_back({"notes.txt", true, EntryKind::RegularFile});
    root.entries.push_back({"\\xFF\\xFE", false, EntryKind::Directory});  // no CP932 name
    root.entries.push_back({"device", true, EntryKind::Other});
    CreateIn("/");
    EXPECT_EQ(bar().directoryEntries, (std::vector<std::string>{"[data]", "[home]"}));
}

TEST_F(SearchBarTest, ADirectoryThatCannotBeListedStillShowsItsPathAndTheWayUp) {
    CreateIn("/gone/away");
    EXPECT_EQ(bar().directoryEntries, (std::vector<std::string>{"[..]"}));
    EXPECT_EQ(bar().directoryLabel, "/gone/away");
    // Starting in such a directory is silent, unlike naming one to EnterDirectory, which is
    // refused with a message.
    EXPECT_TRUE(platform_.log.All().empty());
}

// Every step shows the chosen entry under the new directory, then lists that directory.
TEST_F(SearchBarTest, ChoosingAnEntryEntersItWithAMessage) {
    CreateIn("/data");

    // Choosing only sets the bar's selection; the step is taken when the handler runs, so the two
    // calls go in pairs.
    bar().ChooseDirectory("[Beta]");
    frame().OnDirectorySelectionChange();
    EXPECT_EQ(settings().SearchPath, "/data/Beta");
    EXPECT_EQ(bar().directoryEntries, (std::vector<std::string>{"[..]"}));
    EXPECT_EQ(bar().directoryLabel, "/data/Beta");

    bar().ChooseDirectory("[..]");
    frame().OnDirectorySelectionChange();
    bar().ChooseDirectory("[..]");
    frame().OnDirectorySelectionChange();
    EXPECT_EQ(settings().SearchPath, "/");
    EXPECT_EQ(bar().directoryEntries, (std::vector<std::string>{"[data]", "[home]"}));

    bar().ChooseDirectory("[data]");
    frame().OnDirectorySelectionChange();
    // Entering the two-byte name and coming back up must treat it as one component: up from
    // "/data/\x95\x5c" is "/data".
    bar().ChooseDirectory("[\x95\x5c]");
    frame().OnDirectorySelectionChange();
    bar().ChooseDirectory("[..]");
    frame().OnDirectorySelectionChange();

    // Six steps give six boxes, each with the directory as it is after the step: "[..]" chosen in
    // "/data/Beta" shows "/data".
    EXPECT_EQ(platform_.log.All(),
              (std::vector<UiEvent>{{UiEvent::Kind::MessageBox, "/data/Beta", "[Beta]"},
                                    {UiEvent::Kind::MessageBox, "/data", "[..]"},
                                    {UiEvent::Kind::MessageBox, "/", "[..]"},
                                    {UiEvent::Kind::MessageBox, "/data", "[data]"},
                                    {UiEvent::Kind::MessageBox, "/data/\x95\x5c", "[\x95\x5c]"},
                                    {UiEvent::Kind::MessageBox, "/data", "[..]"}}));
    EXPECT_EQ(settings().SearchPath, "/data");
}

TEST_F(SearchBarTest, NothingInTheListActsWhileAStepsMessageBoxIsOpen) {
    CreateIn("/data");
    bar().ChooseDirectory("[Beta]");
    // The callback runs while the first step is still inside its message box, as events can arrive
    // then. If the nested selection were acted on, the log would hold a second box; if the focus
    // were, the list would count an opening.
    platform_.messages.whileNextBoxOpen = [this] {
        frame().OnDirectoryListFocus();
        bar().ChooseDirectory("[..]");
        frame().OnDirectorySelectionChange();
    };
    frame().OnDirectorySelectionChange();
    EXPECT_EQ(platform_.log.All(), (std::vector<UiEvent>{{UiEvent::Kind::MessageBox, "/data/Beta", "[Beta]"}}));
    EXPECT_EQ(settings().SearchPath, "/data/Beta");
    EXPECT_EQ(bar().directoryListOpenings, 0);

    // Once the box is closed, the list works again.
    bar().ChooseDirectory("[..]");
    // The block must end with the box, or the list would stay dead after the first step.
    frame().OnDirectorySelectionChange();
    frame().OnDirectoryListFocus();
    EXPECT_EQ(settings().SearchPath, "/data");
    EXPECT_EQ(bar().directoryListOpenings, 1);
}

TEST_F(SearchBarTest, APathLongerThanThePathBuffersIsKeptWhole) {
    // The path is 6 + 200 = 206 bytes, and 212 once "/inner" is added. Stepping up has to give the
    // same 206 bytes back, which a path cut short on the way would not.
    const std::string deep = "/data/" + std::string(200, 'd');
    platform_.directories.Add(deep, {"inner"});
    CreateIn(deep);
    EXPECT_EQ(bar().directoryLabel, deep);

    bar().ChooseDirectory("[inner]");
    frame().OnDirectorySelectionChange();
    EXPECT_EQ(settings().SearchPath, deep + "/inner");
    bar().ChooseDirectory("[..]");
    frame().OnDirectorySelectionChange();
    EXPECT_EQ(settings().SearchPath, deep);
    EXPECT_EQ(bar().directoryEntries, (std::vector<std::string>{"[..]", "[inner]"}));
}

// Only the root can have an empty list, as elsewhere the way up is there. With no entry to take,
// the handler must leave the path alone and show no box.
TEST_F(SearchBarTest, AnEmptyListHasNothingToEnter) {
    platform_.directories.listings["/"] = {};
    CreateIn("/");
    ASSERT_TRUE(bar().directoryEntries.empty());
    frame().OnDirectorySelectionChange();
    EXPECT_EQ(settings().SearchPath, "/");
    EXPECT_TRUE(platform_.log.All().empty());
}

TEST_F(SearchBarTest, ADirectoryNamedWholeIsEnteredAtOnceOrRefusedWithAMessage) {
    CreateIn("/data");
    struct Case {
        std::string named;
        std::string searchPath;  // afterwards
        std::vector<UiEvent> shown;
    } cases[] = {
        {"/data/Beta", "/data/Beta", {}},
        {"/data/", "/data", {}},  // a separator at the end names the same directory
        {"/", "/", {}},
        {"/missing", "/", {Box("zanod", "ディレクトリを開けません：/missing")}},
        {"", "/", {Box("zanod", "ディレクトリを開けません：")}},
    };
    // The cases share one frame and their order matters: the two refused names leave "/" in place
    // because the case before them entered it. The log is cleared each time, so an accepted name
    // is seen to show no box, unlike a step in the list.
    for (const Case& c : cases) {
        platform_.log.Clear();
        frame().EnterDirectory(c.named);
        EXPECT_EQ(settings().SearchPath, c.searchPath) << c.named;
        EXPECT_EQ(bar().directoryLabel, c.searchPath) << c.named;
        EXPECT_EQ(platform_.log.All(), c.shown) << c.named;
    }
    // The list is that of the directory, its first entry shown.
    EXPECT_EQ(bar().directoryEntries, (std::vector<std::string>{"[data]", "[home]"}));
}

// The first file dropped decides the folder, and the names of the files in it are joined with ';'.
// In the mixed case "/data/z.db" fixes "/data", so "/data/Beta/y.txt" and the folder "/data/Beta"
// drop out, leaving "z.db;w.db". A folder alone leaves the file field as it was, and an empty drop
// changes nothing.
TEST_F(SearchBarTest, DroppedFilesSetTheDirectoryAndTheFileField) {
    struct Case {
        std::vector<std::string> dropped;
        std::string searchPath;  // afterwards
        std::string fileText;
    } cases[] = {
        {{"/data/Beta"}, "/data/Beta", "a.db"},  // a folder: the directory alone
        {{"/data/Beta/x.txt"}, "/data/Beta", "x.txt"},
        {{"/data/Beta/x.txt", "/data/Beta/y.txt"}, "/data/Beta", "x.txt;y.txt"},
        // Those in another folder than the first's, and folders among files, are left out.
        {{"/data/z.db", "/data/Beta/y.txt", "/data/Beta", "/data/w.db"}, "/data", "z.db;w.db"},
        {{"/top.db"}, "/", "top.db"},
        {{}, "/data", "a.db"},
    };
    for (const Case& c : cases) {
        // A new frame for each case puts the path back to "/data", so an empty drop is not
        // compared with what the case before left.
        CreateIn("/data");
        bar().fileText = "a.db";
        frame().TakeDroppedPaths(c.dropped);
        EXPECT_EQ(settings().SearchPath, c.searchPath) << c.dropped.size();
        EXPECT_EQ(bar().directoryLabel, c.searchPath) << c.dropped.size();
        EXPECT_EQ(bar().fileText, c.fileText) << c.dropped.size();
        EXPECT_TRUE(platform_.log.All().empty());
    }
}

// Focus only opens the list; the path stays until a selection change is handled.
TEST_F(SearchBarTest, GainingTheFocusOpensTheList) {
    CreateIn("/data");
    frame().OnDirectoryListFocus();
    EXPECT_EQ(bar().directoryListOpenings, 1);
    EXPECT_EQ(settings().SearchPath, "/data");
}

}  // namespace

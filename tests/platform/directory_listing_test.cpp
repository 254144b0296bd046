/*
 * Lists real temporary folders with ListDirectory and looks entries up by the name the listing
 * gives them. Files are created under UTF-8 names, but the lookups use CP932 bytes, or backslash
 * escapes where a name has no CP932 form. A listing shows the folder as it was at the call, so a
 * file added later needs a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/directory_listing.h"
#include "tests/common/temp_folder.h"

namespace {

class DirectoryListingTest : public testing::Test {
protected:
    void Touch(const std::string& name) { folder_.Write(name, "x"); }
    // Gives a pointer into the listing's own entries, so the listing must outlive it; null means
    // no entry has exactly these bytes as its name.
    const DirectoryEntry* Find(const DirectoryListing& listing, const std::string& name) {
        const auto found = std::find_if(listing.entries.begin(), listing.entries.end(),
                                        [&](const DirectoryEntry& entry) { return entry.name == name; });
        return found == listing.entries.end() ? nullptr : &*found;
    }
    TempFolder folder_;
    // Initialised from folder_, which must therefore stay declared before it.
    const std::string& dir_ = folder_.Path();
};

TEST_F(DirectoryListingTest, TellsFilesFromDirectoriesAndFollowsLinks) {
    Touch("a.txt");
    std::filesystem::create_directory(dir_ + "/sub");
    // Link targets are relative, so they resolve against the folder that holds the link, not the
    // working directory of the test run.
    std::filesystem::create_symlink("a.txt", dir_ + "/to-file");
    std::filesystem::create_symlink("sub", dir_ + "/to-dir");
    std::filesystem::create_symlink("gone", dir_ + "/dangling");
    const DirectoryListing listing = ListDirectory(dir_);
    ASSERT_TRUE(listing.opened);
    EXPECT_EQ(listing.entries.size(), 5u);  // no "." or ".."
    const std::pair<const char*, EntryKind> kinds[] = {
        {"a.txt", EntryKind::RegularFile}, {"sub", EntryKind::Directory}, {"to-file", EntryKind::RegularFile},
        {"to-dir", EntryKind::Directory},  {"dangling", EntryKind::Other},
    };
    for (const auto& [name, kind] : kinds) {
        const DirectoryEntry* entry = Find(listing, name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->kind, kind) << name;
        EXPECT_TRUE(entry->hasCp932Name);
    }
}

TEST_F(DirectoryListingTest, GivesCp932NamesAndEscapesWhatHasNone) {
    Touch("\xE8\xB3\x87\xE6\x96\x99.txt");  // 資料.txt in UTF-8
    Touch("\xF0\x9F\x98\x80-\xFF.txt");     // an emoji and a byte that is no UTF-8
    const DirectoryListing listing = ListDirectory(dir_);
    // 資 is 8E 91 in CP932 and 料 is 97 BF; the ASCII ending stays as it is.
    const DirectoryEntry* japanese = Find(listing, "\x8E\x91\x97\xBF.txt");
    ASSERT_NE(japanese, nullptr);
    EXPECT_TRUE(japanese->hasCp932Name);
    // Never "〓-〓.txt", which may be the name of another file.
    const DirectoryEntry* escaped = Find(listing, "\\xF0\\x9F\\x98\\x80-\\xFF.txt");
    ASSERT_NE(escaped, nullptr);
    EXPECT_FALSE(escaped->hasCp932Name);
    EXPECT_EQ(escaped->kind, EntryKind::RegularFile);
    // The wave dash has a CP932 code, but that code names "～.txt", another file.
    Touch("\xE3\x80\x9C.txt");
    const DirectoryListing again = ListDirectory(dir_);
    const DirectoryEntry* waveDash = Find(again, "\\xE3\\x80\\x9C.txt");
    ASSERT_NE(waveDash, nullptr);
    EXPECT_FALSE(waveDash->hasCp932Name);
}

TEST_F(DirectoryListingTest, SaysWhenTheDirectoryCannotBeOpened) {
    EXPECT_FALSE(ListDirectory(dir_ + "/nodir").opened);
    // This path exists but is no directory, which must fail just as a missing one does.
    Touch("file");
    EXPECT_FALSE(ListDirectory(dir_ + "/file").opened);
}

}  // namespace

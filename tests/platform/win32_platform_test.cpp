// The platform's calls on Windows (run under Wine): names through the wide API, the attributes a
// listing reports, the drive list, the program's own file, the profile's place and the path rules.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/directory_listing.h"
#include "platform/native_path.h"
#include "platform/system_services.h"
#include "platform/text_file.h"
#include "platform/user_profile_path.h"
#include "tests/common/environment.h"
#include "tests/common/temp_folder.h"

namespace {

// The W calls take UTF-16, so the UTF-8 name goes through FileSystemPath instead of being widened
// byte by byte.
std::wstring Wide(const std::string& utf8) {
    return FileSystemPath(utf8).wstring();
}

// Compares names byte for byte in the form the listing gives them, so callers pass CP932 bytes or
// escapes, not UTF-8. The result is null when no entry has the name.
const DirectoryEntry* Find(const DirectoryListing& listing, const std::string& name) {
    const auto found = std::find_if(listing.entries.begin(), listing.entries.end(),
                                    [&](const DirectoryEntry& entry) { return entry.name == name; });
    return found == listing.entries.end() ? nullptr : &*found;
}

TEST(Win32DirectoryListing, GivesCp932NamesKindsAndTheHiddenAndSystemAttributes) {
    TempFolder folder;
    // The folder is given this name in UTF-8, while the table below looks for the same name as the
    // CP932 bytes 8E 91 97 BF.
    folder.Write("\xE8\xB3\x87\xE6\x96\x99.txt", "x");  // 資料.txt
    folder.Write("plain.txt", "x");
    folder.Write("read-only.txt", "x");
    folder.Write("hidden.txt", "x");
    folder.Write("system.txt", "x");
    folder.Write(".dot.txt", "x");
    // Named like the first file but without its extension, so the two entries differ in name and
    // in kind.
    ASSERT_TRUE(::CreateDirectoryW(Wide(folder.File("\xE8\xB3\x87\xE6\x96\x99")).c_str(), nullptr));
    ::SetFileAttributesW(Wide(folder.File("read-only.txt")).c_str(), FILE_ATTRIBUTE_READONLY);
    ::SetFileAttributesW(Wide(folder.File("hidden.txt")).c_str(), FILE_ATTRIBUTE_HIDDEN);
    ::SetFileAttributesW(Wide(folder.File("system.txt")).c_str(), FILE_ATTRIBUTE_SYSTEM);

    const DirectoryListing listing = ListDirectory(folder.Path());
    ASSERT_TRUE(listing.opened);
    // Six files and one folder. This count is the only check that covers .dot.txt, which is not in
    // the table.
    EXPECT_EQ(listing.entries.size(), 7u);  // no "." or ".."
    const struct {
        const char* name;
        EntryKind kind;
        bool hidden;
    } cases[] = {
        {"\x8E\x91\x97\xBF.txt", EntryKind::RegularFile, false},
        {"\x8E\x91\x97\xBF", EntryKind::Directory, false},
        {"plain.txt", EntryKind::RegularFile, false},
        // A read-only file is searched like any other; hidden and system files are not.
        {"read-only.txt", EntryKind::RegularFile, false},
        {"hidden.txt", EntryKind::RegularFile, true},
        {"system.txt", EntryKind::RegularFile, true},
    };
    for (const auto& c : cases) {
        const DirectoryEntry* entry = Find(listing, c.name);
        // Stops the test here when a name is missing, since the next checks dereference entry.
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->kind, c.kind) << c.name;
        EXPECT_EQ(entry->hidden, c.hidden) << c.name;
        EXPECT_TRUE(entry->hasCp932Name) << c.name;
    }
    ::SetFileAttributesW(Wide(folder.File("read-only.txt")).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(Win32DirectoryListing, NamesWhatHasNoCp932FormByItsEscapes) {
    TempFolder folder;
    folder.Write("\xF0\x9F\x98\x80.txt", "x");  // an emoji
    const DirectoryEntry* entry = Find(ListDirectory(folder.Path()), "\\xF0\\x9F\\x98\\x80.txt");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->hasCp932Name);
}

TEST(Win32DirectoryListing, SaysWhyAFolderCannotBeListed) {
    TempFolder folder;
    EXPECT_FALSE(ListDirectory(folder.File("nodir")).opened);
    // The two calls must agree: a folder that cannot be opened has a reason, and one that can be
    // opened has none.
    EXPECT_TRUE(DirectoryListingFailure(folder.File("nodir")).has_value());
    EXPECT_FALSE(DirectoryListingFailure(folder.Path()).has_value());
}

TEST(Win32TextFile, ReadsAFileWithAJapaneseNameInTextMode) {
    TempFolder folder;
    // The literal is split after \x1A because a hex escape takes in every hex digit that follows,
    // and "d" is one.
    folder.Write("\xE8\xB3\x87\xE6\x96\x99.txt", "a\r\nb\rc\x1A" "d");
    TextModeReader reader;
    ASSERT_TRUE(reader.Open(folder.Path() + "\\\x8E\x91\x97\xBF.txt"));  // CP932, as the engines have it
    std::string text;
    // An empty chunk marks the end of the text, so the pieces are joined until one comes.
    for (auto chunk = reader.NextChunk(); !chunk.empty(); chunk = reader.NextChunk()) {
        text.append(chunk.begin(), chunk.end());
    }
    // "\r\n" becomes "\n", the lone "\r" stays, and the 0x1A byte ends the text, so "d" is not
    // read.
    EXPECT_EQ(text, "a\nb\rc");
    EXPECT_TRUE(reader.ReadAsOpened());
    EXPECT_FALSE(reader.Open(folder.Path()));  // a folder is no text
}

TEST(Win32NativePath, JoinsWithBackslashesAndKnowsDrives) {
    EXPECT_EQ(kPathSeparator, '\\');
    EXPECT_TRUE(kDriveLetters);
    // The root already ends with a backslash and gets no second one; "c:\\data" gets one, and an
    // empty directory leaves the bare name.
    EXPECT_EQ(JoinNativePath("c:\\", "a.db"), "c:\\a.db");
    EXPECT_EQ(JoinNativePath("c:\\data", "a.db"), "c:\\data\\a.db");
    EXPECT_EQ(JoinNativePath("", "a.db"), "a.db");
    // Shorter than a drive's root: empty, or a drive letter with its colon.
    EXPECT_TRUE(IsIncompleteDirectory(""));
    EXPECT_TRUE(IsIncompleteDirectory("c:"));
    EXPECT_FALSE(IsIncompleteDirectory("c:\\"));
}

TEST(Win32SystemServices, ListsTheLogicalDrivesAndFindsTheProgram) {
    const std::vector<SearchDrive> drives = SystemDriveList().Drives();
    // Only drive C is required, because the other drives differ from machine to machine.
    EXPECT_NE(std::find(drives.begin(), drives.end(), SearchDrive{"[-c-]", "c:\\"}), drives.end());
    EXPECT_TRUE(SystemDriveList().HasDriveLetters());
    const std::optional<std::string> program = SystemProgramLocation().ExecutablePath();
    ASSERT_TRUE(program.has_value());
    // The folder depends on the build, so only the end is compared. Renaming the test program
    // means changing this name too.
    EXPECT_TRUE(program->ends_with("\\platform_tests.exe")) << *program;
}

TEST(Win32UserProfilePath, IsInTheRoamingApplicationDataUnlessZanodProfileNamesOne) {
    SetEnvironment("ZANOD_PROFILE", "d:\\mine.ini");
    EXPECT_EQ(UserProfilePath(), "d:\\mine.ini");
    // While the variable is set it hides the default place, so it must go before the second half
    // of the test.
    UnsetEnvironment("ZANOD_PROFILE");
    const char* appData = std::getenv("APPDATA");
    // Must stop the test on null, because the std::string below cannot be built from a null
    // pointer.
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(UserProfilePath(), std::string(appData) + "\\zanod\\zanod.ini");
}

}  // namespace

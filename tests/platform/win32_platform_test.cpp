// The platform's calls on Windows (run under Wine): names through the wide API, the attributes a
// listing reports, the drive list, the program's own file, the profile's place and the path rules.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/directory_listing.h"
#include "platform/file_bytes.h"
#include "platform/native_path.h"
#include "platform/system_services.h"
#include "platform/text_file.h"
#include "platform/user_profile_path.h"
#include "tests/common/environment.h"
#include "platform/win32/system_path_win32.h"
#include "tests/common/temp_folder.h"

namespace {

// Turns a UTF-8 path into the UTF-16 the tests' own W calls take, through the platform's
// FileSystemPath.
std::wstring Wide(const std::string& utf8) {
    return FileSystemPath(utf8).wstring();
}

// Null when no entry has exactly this name. Otherwise the pointer leads into the listing's own
// entries, nothing copied, so it lives no longer than that listing.
const DirectoryEntry* Find(const DirectoryListing& listing, const std::string& name) {
    const auto found = std::find_if(listing.entries.begin(), listing.entries.end(),
                                    [&](const DirectoryEntry& entry) { return entry.name == name; });
    return found == listing.entries.end() ? nullptr : &*found;
}

// Files are made under UTF-8 names, but the listing is asked for CP932 ones: 資料 goes in as E8 B3
// 87 E6 96 99 and comes back as 8E 91 97 BF. Either attribute, hidden or system, sets the one
// hidden flag; read-only does not.
TEST(Win32DirectoryListing, GivesCp932NamesKindsAndTheHiddenAndSystemAttributes) {
    TempFolder folder;
    folder.Write("\xE8\xB3\x87\xE6\x96\x99.txt", "x");  // 資料.txt
    folder.Write("plain.txt", "x");
    folder.Write("read-only.txt", "x");
    folder.Write("hidden.txt", "x");
    folder.Write("system.txt", "x");
    folder.Write(".dot.txt", "x");
    ASSERT_TRUE(::CreateDirectoryW(Wide(folder.File("\xE8\xB3\x87\xE6\x96\x99")).c_str(), nullptr));
    ::SetFileAttributesW(Wide(folder.File("read-only.txt")).c_str(), FILE_ATTRIBUTE_READONLY);
    ::SetFileAttributesW(Wide(folder.File("hidden.txt")).c_str(), FILE_ATTRIBUTE_HIDDEN);
    ::SetFileAttributesW(Wide(folder.File("system.txt")).c_str(), FILE_ATTRIBUTE_SYSTEM);

    const DirectoryListing listing = ListDirectory(folder.Path());
    ASSERT_TRUE(listing.opened);
    // Six files and one folder. The dot file is only counted here, as the cases below leave it
    // out.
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
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->kind, c.kind) << c.name;
        EXPECT_EQ(entry->hidden, c.hidden) << c.name;
        EXPECT_TRUE(entry->hasCp932Name) << c.name;
    }
    ::SetFileAttributesW(Wide(folder.File("read-only.txt")).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Each byte of the UTF-8 name that CP932 cannot hold becomes a backslash, an x and two hex digits,
// so F0 9F 98 80 gives sixteen plain characters, and the .txt after them stays as it is.
TEST(Win32DirectoryListing, NamesWhatHasNoCp932FormByItsEscapes) {
    TempFolder folder;
    folder.Write("\xF0\x9F\x98\x80.txt", "x");  // an emoji
    const DirectoryEntry* entry = Find(ListDirectory(folder.Path()), "\\xF0\\x9F\\x98\\x80.txt");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->hasCp932Name);
}

// A listing only says whether it opened; the reason comes from a second call, which gives nothing
// for a folder that can be listed.
TEST(Win32DirectoryListing, SaysWhyAFolderCannotBeListed) {
    TempFolder folder;
    EXPECT_FALSE(ListDirectory(folder.File("nodir")).opened);
    EXPECT_TRUE(DirectoryListingFailure(folder.File("nodir")).has_value());
    EXPECT_FALSE(DirectoryListingFailure(folder.Path()).has_value());
}

TEST(Win32TextFile, ReadsAFileWithAJapaneseNameInTextMode) {
    TempFolder folder;
    folder.Write("\xE8\xB3\x87\xE6\x96\x99.txt", "a\r\nb\rc\x1A" "d");
    TextModeReader reader;
    // The folder's path and the CP932 name are joined as bytes, which works while that path is
    // ASCII, spelled alike in UTF-8 and CP932.
    ASSERT_TRUE(reader.Open(folder.Path() + "\\\x8E\x91\x97\xBF.txt"));  // CP932, as the engines have it
    std::string text;
    for (auto chunk = reader.NextChunk(); !chunk.empty(); chunk = reader.NextChunk()) {
        text.append(chunk.begin(), chunk.end());
    }
    EXPECT_EQ(text, "a\nb\rc");
    // Stopping at Ctrl+Z with the d still unread does not count as a change to the file.
    EXPECT_TRUE(reader.ReadAsOpened());
    EXPECT_FALSE(reader.Open(folder.Path()));  // a folder is no text
}

// The full path of the current folder, as the system makes a relative path absolute.
std::wstring CurrentFolder() {
    // Asked with no buffer, the call gives the size with the closing NUL; the second call gives
    // the length without it, so the resize cuts that NUL off.
    std::wstring folder(::GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(::GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder;
}

TEST(Win32SystemPath, TakesTheLongFormWherePathsGrowTooLongForTheShortOne) {
    const std::string name(150, 'n');
    const std::wstring wideName(150, L'n');
    const std::wstring current = CurrentFolder();
    const struct {
        std::string path;
        std::wstring system;
    } cases[] = {
        {"c:\\data\\a.db", L"c:\\data\\a.db"},  // short: as it is
        {"c:\\" + std::string(234, 'n') + "\\a.db", L"c:\\" + std::wstring(234, L'n') + L"\\a.db"},  // 242 codes
        {"c:\\" + name + "/" + name + "\\.\\x\\..\\a.db",
         L"\\\\?\\c:\\" + wideName + L"\\" + wideName + L"\\a.db"},  // separators, "." and ".." resolved
        {"\\\\server\\share\\" + name + "\\" + name + "\\a.db",
         L"\\\\?\\UNC\\server\\share\\" + wideName + L"\\" + wideName + L"\\a.db"},
        {"\\\\?\\c:\\" + name + "\\" + name + "\\.\\a.db",
         L"\\\\?\\c:\\" + wideName + L"\\" + wideName + L"\\.\\a.db"},  // long form already
        {name + "\\" + name + "\\a.db", L"\\\\?\\" + current + L"\\" + wideName + L"\\" + wideName + L"\\a.db"},
        // 資料: UTF-8 in, UTF-16 out
        {"c:\\" + name + "\\" + name + "\\\xE8\xB3\x87\xE6\x96\x99.db",
         L"\\\\?\\c:\\" + wideName + L"\\" + wideName + L"\\\u8CC7\u6599.db"},
    };
    for (const auto& [path, system] : cases) EXPECT_EQ(SystemPathOf(path), system) << path;
}

// A folder under the test's own whose path has more than MAX_PATH codes.
std::string FolderPastMaxPath(const TempFolder& folder) {
    std::string path = folder.Path();
    // Each round adds 61 codes and makes one level, since CreateDirectoryW makes no missing
    // parents. With MAX_PATH at 260, a start of 40 codes grows to 101, 162, 223, 284 and stops at
    // 345.
    while (path.size() <= MAX_PATH + 40) {
        path += "\\" + std::string(60, 'd');
        // The prefix is put on by hand, so the setup does not lean on the path code under test.
        // EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(::CreateDirectoryW((L"\\\\?\\" + Wide(path)).c_str(), nullptr)) << path;
    }
    return path;
}

TEST(Win32SystemPath, AFileInAFolderPastMaxPathIsWrittenListedAndRead) {
    TempFolder folder;
    const std::string deep = FolderPastMaxPath(folder);
    const std::string file = deep + "\\\x8E\x91\x97\xBF.txt";  // 資料.txt in CP932
    // No value means no failure. The second write is one byte longer, so the read below can tell
    // the new contents from the old.
    EXPECT_EQ(ReplaceFileBytes(NativePath(file), "a\r\nb"), std::nullopt);
    EXPECT_EQ(ReplaceFileBytes(NativePath(file), "a\r\nbc"), std::nullopt);  // over the file now there
    const FileRead read = ReadFileBytes(NativePath(file));
    EXPECT_EQ(read.bytes, std::optional<std::string>("a\r\nbc"));
    const DirectoryListing listing = ListDirectory(deep);
    ASSERT_TRUE(listing.opened);
    // One entry also shows that replacing the file left no other file beside it.
    ASSERT_EQ(listing.entries.size(), 1u);
    EXPECT_EQ(listing.entries[0].name, "\x8E\x91\x97\xBF.txt");
    EXPECT_EQ(listing.entries[0].kind, EntryKind::RegularFile);
    EXPECT_TRUE(StampOfFile(file).has_value());
    TextModeReader reader;
    ASSERT_TRUE(reader.Open(file));
    std::string text;
    for (auto chunk = reader.NextChunk(); !chunk.empty(); chunk = reader.NextChunk()) text.append(chunk.begin(), chunk.end());
    // The same file read as text loses the CR that ReadFileBytes kept.
    EXPECT_EQ(text, "a\nbc");
}

// A separator is added only where the folder does not already end in one, and an empty folder
// gives the bare name.
TEST(Win32NativePath, JoinsWithBackslashesAndKnowsDrives) {
    EXPECT_EQ(kPathSeparator, '\\');
    EXPECT_TRUE(kDriveLetters);
    EXPECT_EQ(JoinNativePath("c:\\", "a.db"), "c:\\a.db");
    EXPECT_EQ(JoinNativePath("c:\\data", "a.db"), "c:\\data\\a.db");
    EXPECT_EQ(JoinNativePath("", "a.db"), "a.db");
    // Shorter than a drive's root: empty, or a drive letter with its colon.
    EXPECT_TRUE(IsIncompleteDirectory(""));
    // To Windows "c:" means the current folder of that drive, not its root.
    EXPECT_TRUE(IsIncompleteDirectory("c:"));
    EXPECT_FALSE(IsIncompleteDirectory("c:\\"));
}

TEST(Win32SystemServices, ListsTheLogicalDrivesAndFindsTheProgram) {
    const std::vector<SearchDrive> drives = SystemDriveList().Drives();
    // Needs a C: drive, which Wine sets up by default.
    EXPECT_NE(std::find(drives.begin(), drives.end(), SearchDrive{"[-c-]", "c:\\"}), drives.end());
    EXPECT_TRUE(SystemDriveList().HasDriveLetters());
    const std::optional<std::string> program = SystemProgramLocation().ExecutablePath();
    ASSERT_TRUE(program.has_value());
    // The leading backslash makes sure a folder comes before the program's name.
    EXPECT_TRUE(program->ends_with("\\platform_tests.exe")) << *program;
}

TEST(Win32UserProfilePath, IsInTheRoamingApplicationDataUnlessZanodProfileNamesOne) {
    SetEnvironment("ZANOD_PROFILE", "d:\\mine.ini");
    EXPECT_EQ(UserProfilePath(), "d:\\mine.ini");
    // The variable wins while it is set, so it must go before the fallback under APPDATA can be
    // seen.
    UnsetEnvironment("ZANOD_PROFILE");
    const char* appData = std::getenv("APPDATA");
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(UserProfilePath(), std::string(appData) + "\\zanod\\zanod.ini");
}

}  // namespace

#include "platform/file_bytes.h"

#include <atomic>
#include <filesystem>

#include "regular_file_win32.h"
#include "wide_text_win32.h"

namespace {

constexpr std::string_view kNotRegular = "it is not a regular file";

// What went wrong, in the words of the system's last error.
std::string SystemSays(std::string_view what) {
    return std::string(what) + ": " + SystemErrorText(::GetLastError());
}

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// The folder a native path lies in; "." for a bare file name.
std::string FolderOf(const std::string& path) {
    const std::wstring folder = std::filesystem::path(WideOf(path)).parent_path().wstring();
    return folder.empty() ? "." : Utf8Of(folder);
}

bool EnsureDirectory(const std::string& directory) {
    const DWORD attributes = ::GetFileAttributesW(WideOf(directory).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return IsMissing(::GetLastError()) && ::CreateDirectoryW(WideOf(directory).c_str(), nullptr);
}

// A path that is a symbolic link stands for the file it points to.
std::string LinkTarget(const std::string& path) {
    const std::wstring wide = WideOf(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
    const FileHandle file(::CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.IsOpen()) return path;
    wchar_t target[MAX_PATH * 4];
    const DWORD length = ::GetFinalPathNameByHandleW(file.Get(), target, static_cast<DWORD>(std::size(target)), 0);
    if (length == 0 || length >= std::size(target)) return path;
    return Utf8Of(std::wstring_view(target, length));
}

// Creates a new file beside path under a name nobody else uses; its name goes to tempPath.
FileHandle CreateTemporary(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + "." + std::to_string(::GetCurrentProcessId()) + "." + std::to_string(counter++) + ".tmp";
        FileHandle file(::CreateFileW(WideOf(tempPath).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.IsOpen() || ::GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return FileHandle();
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), part, &written, nullptr)) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Everything from the file's start to its end.
std::optional<std::string> ReadToEnd(HANDLE file) {
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) return std::nullopt;
    std::string bytes;
    char buffer[1 << 14];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file, buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
        if (got == 0) return bytes;
        bytes.append(buffer, got);
    }
}

// Writes the bytes to a new file beside nativePath and renames it over nativePath. The reason
// when that failed; the new file is then gone again. The replaced file's attributes (read-only
// refuses the rename) and the folder's permissions, which the new file takes, stay as they are.
std::optional<std::string> WriteAndRename(const std::string& nativePath, std::string_view bytes,
                                          FileHandle* heldOpen = nullptr) {
    std::string tempPath;
    FileHandle temp = CreateTemporary(nativePath, tempPath);
    if (!temp.IsOpen()) return SystemSays("no new file can be made beside it");
    std::optional<std::string> problem;
    if (!WriteAll(temp.Get(), bytes) || !::FlushFileBuffers(temp.Get())) {
        problem = SystemSays("its new text cannot be written");
    }
    if (!temp.Close() && !problem) problem = SystemSays("its new text cannot be written");
    const std::wstring from = WideOf(tempPath), to = WideOf(nativePath);
    constexpr DWORD kMove = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (!problem && !::MoveFileExW(from.c_str(), to.c_str(), kMove)) {
        // A system that keeps the name of a file open elsewhere takes the rename once the file
        // this update holds is closed.
        const bool retry = heldOpen != nullptr && ::GetLastError() == ERROR_ACCESS_DENIED;
        if (retry) heldOpen->Close();
        if (!retry || !::MoveFileExW(from.c_str(), to.c_str(), kMove)) problem = SystemSays("it cannot be replaced");
    }
    if (problem) {
        ::DeleteFileW(from.c_str());
        return problem;
    }
    return std::nullopt;
}

// True when the open file is the one the path names now.
bool IsFileAt(HANDLE file, const std::string& nativePath) {
    const RegularFile named = OpenRegularFile(nativePath, 0);
    FileIdentity held, standing;
    return named.handle.IsOpen() && IdentityOf(file, held) && IdentityOf(named.handle.Get(), standing) &&
           held.volume == standing.volume && held.index == standing.index;
}

}  // namespace

FileRead ReadFileBytes(const std::string& nativePath) {
    const RegularFile opened = OpenRegularFile(nativePath, GENERIC_READ);
    if (opened.notRegular) return {std::nullopt, std::string(kNotRegular)};
    if (!opened.handle.IsOpen()) {
        if (IsMissing(::GetLastError())) return {};
        return {std::nullopt, SystemSays("it cannot be read")};
    }
    std::optional<std::string> bytes = ReadToEnd(opened.handle.Get());
    if (!bytes) return {std::nullopt, SystemSays("it cannot be read")};
    return {std::move(bytes), {}};
}

bool ReplaceFileBytes(const std::string& linkOrPath, std::string_view bytes) {
    // A file kept elsewhere behind a link is written where it is; the link stays.
    const std::string nativePath = LinkTarget(linkOrPath);
    return EnsureDirectory(FolderOf(nativePath)) && !WriteAndRename(nativePath, bytes);
}

std::optional<std::string> UpdateFileBytes(const std::string& linkOrPath, const BytesUpdate& update) {
    const DWORD attributes = ::GetFileAttributesW(WideOf(linkOrPath).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return std::string(kNotRegular);
    } else if (!IsMissing(::GetLastError())) {
        return SystemSays("it cannot be looked at");
    } else if (!EnsureDirectory(FolderOf(linkOrPath))) {
        return SystemSays("its folder cannot be made");
    }
    // Each turn opens what stands at the path now; another program's update may rename its new
    // file over the one this one holds while this one waits for the lock.
    for (int attempt = 0; attempt < 100; ++attempt) {
        RegularFile file = OpenRegularFile(linkOrPath, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
        if (file.notRegular) return std::string(kNotRegular);
        if (!file.handle.IsOpen()) return SystemSays("it cannot be opened for reading and writing");
        OVERLAPPED whole{};
        // Where the file system has no locks the update goes ahead unguarded.
        const bool locked = ::LockFileEx(file.handle.Get(), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole);
        const std::string nativePath = LinkTarget(linkOrPath);
        if (!IsFileAt(file.handle.Get(), nativePath)) continue;
        const std::optional<std::string> present = ReadToEnd(file.handle.Get());
        if (!present) return SystemSays("it cannot be read");
        // The lock goes with the handle, after the rename.
        const std::optional<std::string> problem = WriteAndRename(nativePath, update(*present), &file.handle);
        if (locked && file.handle.IsOpen()) ::UnlockFileEx(file.handle.Get(), 0, MAXDWORD, MAXDWORD, &whole);
        return problem;
    }
    return std::string("it kept being replaced while this program waited to update it");
}

#include "platform/file_bytes.h"
#include "platform/file_replacement.h"

#include <atomic>
#include <cstdint>
#include <cwchar>
#include <filesystem>

#include "regular_file_win32.h"
#include "system_path_win32.h"
#include "wide_text_win32.h"

namespace {

constexpr std::string_view kNotRegular = "it is not a regular file";

// What went wrong, in the words of the system's last error.
std::string SystemSays(std::string_view what) {
    return std::string(what) + ": " + SystemErrorText(::GetLastError());
}

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// Creates a new file beside path under a name nobody else uses; its name goes to tempPath.
FileHandle CreateTemporary(const std::string& path, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + "." + std::to_string(::GetCurrentProcessId()) + "." + std::to_string(counter++) + ".tmp";
        FileHandle file(::CreateFileW(SystemPathOf(tempPath).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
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

// The name of the mutex of a file, made from its full path in upper case, which names it
// whatever the case it was given in. A mutex's name is short: the path goes in as its hash.
std::wstring MutexNameOf(const std::string& nativePath) {
    const std::wstring wide = WideOf(nativePath);
    std::wstring full(MAX_PATH * 4, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    full.resize(length > 0 && length < full.size() ? length : 0);
    if (full.empty()) full = wide;
    ::CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const wchar_t character : full) hash = (hash ^ static_cast<std::uint16_t>(character)) * 1099511628211ull;
    wchar_t name[64];
    std::swprintf(name, std::size(name), L"Local\\zanod-update-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const std::wstring folder = std::filesystem::path(WideOf(path)).parent_path().wstring();
    return folder.empty() ? "." : Utf8Of(folder);
}

bool EnsureDirectory(const std::string& directory) {
    const std::wstring system = SystemPathOf(directory);
    const DWORD attributes = ::GetFileAttributesW(system.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return IsMissing(::GetLastError()) && ::CreateDirectoryW(system.c_str(), nullptr);
}

std::optional<std::string> ReplacementRefused(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(SystemPathOf(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (IsMissing(::GetLastError())) return std::nullopt;
        return SystemSays("it cannot be looked at");
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return std::string(kNotRegular);
    if (attributes & FILE_ATTRIBUTE_READONLY) return std::string("this user may not write it: it is read-only");
    // A device (NUL, CON, COM1) has a name like a file's.
    if (OpenRegularFile(path, GENERIC_READ).notRegular) return std::string(kNotRegular);
    return std::nullopt;
}

std::string LinkTarget(const std::string& path) {
    const std::wstring wide = SystemPathOf(path);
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

// The replaced file's attributes (read-only refuses the rename) and the folder's permissions,
// which the new file takes, stay as they are.
std::optional<std::string> WriteAndRename(const std::string& nativePath, std::string_view bytes) {
    std::string tempPath;
    FileHandle temp = CreateTemporary(nativePath, tempPath);
    if (!temp.IsOpen()) return SystemSays("no new file can be made beside it");
    std::optional<std::string> problem;
    if (!WriteAll(temp.Get(), bytes) || !::FlushFileBuffers(temp.Get())) {
        problem = SystemSays("its new text cannot be written");
    }
    if (!temp.Close() && !problem) problem = SystemSays("its new text cannot be written");
    const std::wstring from = SystemPathOf(tempPath), to = SystemPathOf(nativePath);
    constexpr DWORD kMove = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    // A reader that has the file open a moment holds the rename up: it is tried a while.
    for (int attempt = 0; !problem && !::MoveFileExW(from.c_str(), to.c_str(), kMove); ++attempt) {
        const DWORD error = ::GetLastError();
        if (attempt == 50 || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)) {
            problem = SystemSays("it cannot be replaced");
        } else {
            ::Sleep(20);
        }
    }
    if (problem) {
        ::DeleteFileW(from.c_str());
        return problem;
    }
    return std::nullopt;
}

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

std::optional<std::string> UpdateFileBytes(const std::string& linkOrPath, const BytesUpdate& update) {
    const DWORD attributes = ::GetFileAttributesW(SystemPathOf(linkOrPath).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return std::string(kNotRegular);
    } else if (!IsMissing(::GetLastError())) {
        return SystemSays("it cannot be looked at");
    } else if (!EnsureDirectory(FolderOf(linkOrPath))) {
        return SystemSays("its folder cannot be made");
    }
    const std::string nativePath = LinkTarget(linkOrPath);
    // Windows renames nothing over a file that is open, so the file cannot hold the lock as on
    // POSIX: programs updating it take turns by a mutex named after its full path instead.
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, MutexNameOf(nativePath).c_str());
    if (mutex == nullptr) return SystemSays("it cannot be locked");
    const FileHandle turn(mutex);
    const DWORD waited = ::WaitForSingleObject(turn.Get(), INFINITE);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) return SystemSays("it cannot be locked");
    std::optional<std::string> problem;
    {
        RegularFile file = OpenRegularFile(nativePath, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
        std::optional<std::string> present;
        if (file.notRegular) {
            problem = std::string(kNotRegular);
        } else if (!file.handle.IsOpen()) {
            problem = SystemSays("it cannot be opened for reading and writing");
        } else if (!(present = ReadToEnd(file.handle.Get()))) {
            problem = SystemSays("it cannot be read");
        } else {
            file.handle.Close();
            problem = WriteAndRename(nativePath, update(*present));
            // A file that this update made to hold, and could not fill, is not left behind empty.
            if (problem && attributes == INVALID_FILE_ATTRIBUTES && present->empty()) {
                ::DeleteFileW(SystemPathOf(nativePath).c_str());
            }
        }
    }
    ::ReleaseMutex(turn.Get());
    return problem;
}

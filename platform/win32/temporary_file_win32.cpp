/*
 * Keeps bytes in a temporary file that the system deletes once its handle is closed. Make creates
 * the file, Append adds at the end that size_ tracks, and ReadAt fetches a range from a given
 * offset. Both transfers pass their position with each call, so neither relies on where the other
 * left the file pointer, and both put the reason for a failure in problem_.
 */
#include "platform/temporary_file.h"

#include <windows.h>

#include <algorithm>

#include "wide_text_win32.h"

namespace {

HANDLE HandleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

std::optional<TemporaryFile> TemporaryFile::Make(std::string& problem) {
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    // With 0 as its number, GetTempFileNameW picks a unique name and creates an empty file under
    // it. Hence CREATE_ALWAYS below, which opens over that file, and the DeleteFileW when this
    // fails.
    if (::GetTempPathW(MAX_PATH + 1, folder) == 0 || ::GetTempFileNameW(folder, L"zan", 0, name) == 0) {
        problem = "no temporary file could be made: " + SystemErrorText(::GetLastError());
        return std::nullopt;
    }
    const HANDLE file = ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        problem = "no temporary file could be made: " + SystemErrorText(::GetLastError());
        ::DeleteFileW(name);
        return std::nullopt;
    }
    return TemporaryFile(reinterpret_cast<std::intptr_t>(file));
}

void TemporaryFile::Close(std::intptr_t handle) {
    if (handle != kNoHandle) ::CloseHandle(HandleOf(handle));
}

bool TemporaryFile::Append(const void* bytes, std::size_t size) {
    const auto* from = static_cast<const char*>(bytes);
    while (size > 0) {
        OVERLAPPED at{};
        // The 64-bit position travels as two halves: 0x100000010 gives Offset 0x10 and OffsetHigh
        // 1.
        at.Offset = static_cast<DWORD>(size_);
        at.OffsetHigh = static_cast<DWORD>(size_ >> 32);
        DWORD written = 0;
        // One call takes a 32-bit count, so a part is at most 1 GiB; 3 GiB need at least three
        // rounds.
        const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        if (!::WriteFile(HandleOf(handle_), from, asked, &written, &at) || written == 0) {
            problem_ = "the temporary file could not be written: " + SystemErrorText(::GetLastError());
            return false;
        }
        from += written;
        size -= written;
        size_ += written;
    }
    return true;
}

bool TemporaryFile::ReadAt(std::uint64_t offset, void* into, std::size_t size) {
    auto* to = static_cast<char*>(into);
    while (size > 0) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD got = 0;
        const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        // Reading nothing counts as failure, so a range that runs past the file's end returns
        // false, though the bytes before the end may already be in the buffer.
        if (!::ReadFile(HandleOf(handle_), to, asked, &got, &at) || got == 0) {
            problem_ = "the temporary file could not be read: " + SystemErrorText(::GetLastError());
            return false;
        }
        to += got;
        size -= got;
        offset += got;
    }
    return true;
}

#include "platform/system_services.h"

#include "platform/encoding.h"
#include "wide_text_win32.h"

// The program's file as the system loaded it: its module file name.
std::optional<std::string> SystemProgramLocation::ExecutablePath() const {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::nullopt;
        if (length < path.size()) {
            path.resize(length);
            return Utf8ToCp932(Utf8Of(path));
        }
        path.resize(path.size() * 2);  // it was cut: try a larger buffer
    }
}

// The logical drives, "[-c-]" for c:\, in the order of their letters.
std::vector<SearchDrive> SystemDriveList::Drives() const {
    std::vector<SearchDrive> drives;
    const DWORD present = ::GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        if (!(present & (DWORD{1} << letter))) continue;
        const char name = static_cast<char>('a' + letter);
        drives.push_back({std::string("[-") + name + "-]", std::string(1, name) + ":\\"});
    }
    return drives;
}

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/directory_lister.h"
#include "platform/drive_list.h"
#include "platform/native_path.h"
#include "platform/program_location.h"

// The system's own services behind the platform interfaces, for the real windows; each
// platform implements them in platform/<os>/.

class SystemDirectoryLister final : public DirectoryLister {
public:
    DirectoryListing List(const std::string& directory) const override { return ListDirectory(directory); }
};

// The running program's own location.
class SystemProgramLocation final : public ProgramLocation {
public:
    std::optional<std::string> ExecutablePath() const override;
};

// The system's drives. On POSIX, which has no drive letters, they are the root "[-/-]" and
// the user's home directory (when it is known, has a CP932 form and is not the root itself).
class SystemDriveList final : public DriveList {
public:
    bool HasDriveLetters() const override { return kDriveLetters; }
    std::vector<SearchDrive> Drives() const override;
};

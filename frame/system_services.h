#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/drive_list.h"
#include "platform/program_location.h"

// The running program's own location: /proc/self/exe.
class SystemProgramLocation final : public ProgramLocation {
public:
    std::optional<std::string> ExecutablePath() const override;
};

// POSIX has no drive letters: the drives are the root "[-/-]" and the user's home directory
// (when it is known, has a CP932 form and is not the root itself).
class SystemDriveList final : public DriveList {
public:
    bool HasDriveLetters() const override { return false; }
    std::vector<SearchDrive> Drives() const override;
};

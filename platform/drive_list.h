#pragma once

#include <string>
#include <vector>

// The drives the search drive dialog offers. Each has its list entry, "[-" + name + "-]"
// (for drive C: "[-c-]"), and the root it stands for ("c:\"). On POSIX the drives are the
// root "[-/-]" and the user's home directory.
struct SearchDrive {
    std::string entry;  // CP932
    std::string root;   // CP932
    bool operator==(const SearchDrive&) const = default;
};

class DriveList {
public:
    virtual ~DriveList() = default;
    // True where drives are letters with a colon (the path's first character names the drive).
    virtual bool HasDriveLetters() const = 0;
    // In the order the system gives them; the dialog sorts its list itself.
    virtual std::vector<SearchDrive> Drives() const = 0;
};

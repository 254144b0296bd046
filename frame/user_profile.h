#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/profile.h"

// The user's profile as the program holds it from start to exit: read once, changed by the
// parts of the program that keep something in it, and saved once. The save merges: the file is
// read again under a lock and only what this program changed goes into it, so that what another
// program saved since this one started stays.
class UserProfile {
public:
    // Reads the profile at nativePath; a missing file is an empty profile.
    explicit UserProfile(std::string nativePath);

    const std::string& Path() const { return path_; }
    // The profile as it was read.
    const ProfileFile& AsRead() const { return read_; }
    // Why a profile that is there could not be read ("it is not a regular file", or what the
    // system said). The profile then counts as empty and is never written. Empty when it was read.
    const std::string& ReadProblem() const { return readProblem_; }
    // True when there was no profile to read: the program's first start for this profile.
    bool IsNew() const { return isNew_; }

    // The key's value at the save. A value the key held already when the profile was read is
    // written only where the key is missing by then: another program's newer value stands
    // against one this program never changed. Setting a key again replaces the earlier value.
    void SetString(std::string_view section, std::string_view key, std::string_view value);
    void SetInt(std::string_view section, std::string_view key, int value);
    // An edit made on the profile as it stands at the save, for what merges in its own way
    // (a list that other programs change as well). Edits are made in the order they were given.
    void Edit(std::function<void(ProfileFile&)> edit);

    // Writes this program's changes into the profile as it stands now. Nothing is written when
    // there are none. The reason when nothing could be written.
    std::optional<std::string> Save() const;

private:
    struct Change {
        std::string section;  // the key set, or both empty for an edit
        std::string key;
        std::function<void(ProfileFile&)> apply;
    };

    std::string path_;
    ProfileFile read_;
    std::string readProblem_;
    bool isNew_ = false;
    std::vector<Change> changes_;
};

#pragma once

#include <string>
#include <vector>

class ProfileFile;
class UserProfile;

// The recent-file list, kept in the profile: section "Recent File List", keys File1 to File4.
// Paths are native; the profile holds them as CP932, as every value in it.
class RecentFiles {
public:
    static constexpr int kSize = 4;

    void Load(const ProfileFile& profile);
    // What this program did to the list goes into the profile's save: its additions and
    // removals are done again, in their order, on the list as it stands in the file by then, so
    // that the files another program added meanwhile stay listed. A list this program left as
    // it was is not written.
    void Save(UserProfile& profile) const;
    // Puts path first, made absolute against the current directory so that the entry opens
    // from anywhere; a path already listed moves up, the oldest falls off the end.
    void Add(const std::string& nativePath);
    // Takes path off the list, a relative one as Add would have listed it.
    void Remove(const std::string& nativePath);
    const std::vector<std::string>& Paths() const { return paths_; }

private:
    struct Step {
        bool add;  // else a removal
        std::string path;
    };

    void Apply(const Step& step);
    void Write(ProfileFile& profile) const;

    std::vector<std::string> paths_;
    std::vector<Step> steps_;  // every addition and removal since the list was loaded
};

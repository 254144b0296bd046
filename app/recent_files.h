#pragma once

#include <string>
#include <vector>

class ProfileFile;

// The recent-file list, kept in the profile: section "Recent File List", keys File1 to File4.
// Paths are native; the profile holds them as CP932, as every value in it.
class RecentFiles {
public:
    static constexpr int kSize = 4;

    void Load(const ProfileFile& profile);
    void Save(ProfileFile& profile) const;
    // Puts path first, made absolute against the current directory so that the entry opens
    // from anywhere; a path already listed moves up, the oldest falls off the end.
    void Add(const std::string& nativePath);
    // Takes path off the list, a relative one as Add would have listed it.
    void Remove(const std::string& nativePath);
    const std::vector<std::string>& Paths() const { return paths_; }

private:
    std::vector<std::string> paths_;
};

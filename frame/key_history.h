#pragma once

#include <string>
#include <vector>

class ProfileFile;
class UserProfile;

// The keys searched last, the newest first, offered as completion in the key box; kept in the
// profile, section "Key History", keys Key1 to Key20, as CP932 like every value there.
class KeyHistory {
public:
    static constexpr int kSize = 20;

    void Load(const ProfileFile& profile);
    // The keys this program searched go into the profile's save on top of the list as it stands
    // in the file by then, in the order they were searched, so that the keys another program
    // added meanwhile stay below them. A list this program left as it was is not written.
    void Save(UserProfile& profile) const;
    // Puts key first; a key already listed moves up, the oldest falls off the end. An empty key
    // is no key.
    void Add(const std::string& key);
    const std::vector<std::string>& Keys() const { return keys_; }

private:
    void Write(ProfileFile& profile) const;

    std::vector<std::string> keys_;
    std::vector<std::string> added_;  // every key added since the list was loaded, in order
};

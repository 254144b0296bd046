/*
 * Keeps the searched keys as a newest-first list without duplicates and merges them into the
 * profile. Load fills keys_ from the profile, while Add changes keys_ and also records the key in
 * added_. Save passes only added_ on, to be replayed over the list the profile holds when the edit
 * runs.
 */
#include "frame/key_history.h"

#include <algorithm>

#include "frame/profile.h"
#include "frame/user_profile.h"

namespace {

constexpr std::string_view kSection = "Key History";

std::string KeyOf(int number) { return "Key" + std::to_string(number); }

}  // namespace

void KeyHistory::Load(const ProfileFile& profile) {
    keys_.clear();
    for (int number = 1; number <= kSize; ++number) {
        const auto value = profile.GetString(kSection, KeyOf(number));
        // Empty and repeated entries are skipped, so the list closes up: Key1=a, an empty Key2 and
        // Key3=b load as a, b.
        if (value && !value->empty() && std::find(keys_.begin(), keys_.end(), *value) == keys_.end()) {
            keys_.push_back(*value);
        }
    }
}

void KeyHistory::Save(UserProfile& profile) const {
    if (added_.empty()) return;
    profile.Edit([added = added_](ProfileFile& present) {
        KeyHistory merged;
        merged.Load(present);
        // Replayed in search order: A then B over a stored C gives B, A, C.
        for (const std::string& key : added) merged.Add(key);
        merged.Write(present);
    });
}

void KeyHistory::Write(ProfileFile& profile) const {
    for (int number = 1; number <= kSize; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        // Keys past the list's end are written only to empty what stands there.
        if (index < keys_.size() || profile.GetString(kSection, KeyOf(number)).value_or("") != "") {
            profile.SetString(kSection, KeyOf(number), index < keys_.size() ? keys_[index] : "");
        }
    }
}

void KeyHistory::Add(const std::string& key) {
    if (key.empty()) return;
    added_.push_back(key);
    keys_.erase(std::remove(keys_.begin(), keys_.end(), key), keys_.end());
    keys_.insert(keys_.begin(), key);
    if (keys_.size() > kSize) keys_.resize(kSize);
}

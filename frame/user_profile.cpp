/*
 * Reads the profile once, then queues changes as functions instead of altering what was read. Save
 * runs them in order on the text the file holds at that moment, so AsRead keeps showing the state
 * at the start.
 */
#include "frame/user_profile.h"

#include <utility>

#include "platform/file_bytes.h"

UserProfile::UserProfile(std::string nativePath) : path_(std::move(nativePath)) {
    FileRead file = ReadFileBytes(path_);
    if (file.bytes) read_ = ProfileFile(*file.bytes);
    readProblem_ = std::move(file.problem);
    isNew_ = !file.bytes && readProblem_.empty();
}

void UserProfile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    const bool asRead = read_.GetString(section, key) == value;
    // The lambda owns copies, since the caller's views may be gone by the time Save runs it.
    auto apply = [section = std::string(section), key = std::string(key), value = std::string(value),
                  asRead](ProfileFile& present) {
        // If Case was 1 when read and is set to 1 here, a 0 saved meanwhile by another program
        // stays; setting 2 would overwrite it.
        if (!asRead || !present.GetString(section, key)) present.SetString(section, key, value);
    };
    for (Change& change : changes_) {
        if (change.section == section && change.key == key) {
            change.apply = std::move(apply);
            return;
        }
    }
    changes_.push_back({std::string(section), std::string(key), std::move(apply)});
}

void UserProfile::SetInt(std::string_view section, std::string_view key, int value) {
    SetString(section, key, std::to_string(value));
}

void UserProfile::Edit(std::function<void(ProfileFile&)> edit) {
    changes_.push_back({{}, {}, std::move(edit)});
}

std::optional<std::string> UserProfile::Save() const {
    if (!readProblem_.empty()) return "it could not be read at start (" + readProblem_ + ")";
    if (changes_.empty()) return std::nullopt;
    return UpdateFileBytes(path_, [this](std::string_view present) {
        ProfileFile profile(present);
        for (const Change& change : changes_) change.apply(profile);
        return profile.Text();
    });
}

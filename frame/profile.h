#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/search_settings.h"

// The program's profile: an INI text in CP932. Read and written byte by byte, so that
// sections the program does not own, line ends and every byte of a value survive a save.
class ProfileFile {
public:
    // The profile held in text (empty: every key missing).
    explicit ProfileFile(std::string_view text = {});
    // The text again, with the changes made to it.
    std::string Text() const;

    // The value of key in section; both are found regardless of ASCII case, and only the first
    // section of that name and the first line of the key count. The value is every byte after
    // the '=' up to the line end. Empty when missing.
    std::optional<std::string> GetString(std::string_view section, std::string_view key) const;
    // The value read as a decimal integer, optionally signed, blanks around allowed. Empty when
    // missing or when the value is no such number (or does not fit an int).
    std::optional<int> GetInt(std::string_view section, std::string_view key) const;

    // Replaces the value where the key stands, or adds the key after the last key of its
    // section (the section is appended to the file when missing). New lines end like the file's
    // first line (CR LF in a new file). A value is cut at its first CR or LF.
    void SetString(std::string_view section, std::string_view key, std::string_view value);
    void SetInt(std::string_view section, std::string_view key, int value);

private:
    std::vector<std::string> lines_;  // each with its own line end, exactly as read
};

class UserProfile;

// Fills the persisted fields from the profile, each with its default when missing (or, for
// Case and SubDir, when no number); the fields that are not persisted keep their values.
void LoadSearchSettings(const ProfileFile& profile, SearchSettings& settings);
// Sets the eleven persisted fields for the profile's save, in the order the program has always
// written them.
void SaveSearchSettings(const SearchSettings& settings, UserProfile& profile);

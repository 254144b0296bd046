#include "frame/profile.h"
#include "frame/user_profile.h"

namespace {

constexpr std::string_view kSection = "Zanod";

struct StringKey {
    std::string_view name;
    std::string SearchSettings::*field;
};
struct IntKey {
    std::string_view name;
    int SearchSettings::*field;
};

// In the order a new profile gets them; the numbers come after the texts.
constexpr StringKey kStringKeys[] = {
    {"SearchString", &SearchSettings::SearchString},
    {"FilePattern", &SearchSettings::FilePattern},
    {"Delimiter", &SearchSettings::Delimiter},
    {"KwicPosStart", &SearchSettings::KwicPosStart},
    {"KwicPosEnd", &SearchSettings::KwicPosEnd},
    {"ExceptStart", &SearchSettings::ExceptStart},
    {"ExceptEnd", &SearchSettings::ExceptEnd},
    {"ItaijiPath", &SearchSettings::ItaijiPath},
    {"SearchPath", &SearchSettings::SearchPath},
};
constexpr IntKey kIntKeys[] = {
    {"Case", &SearchSettings::Case},
    {"SubDir", &SearchSettings::SubDir},
};

// The options that the first section does not know, in a section of their own, each off (0) by
// default.
constexpr std::string_view kOptionsSection = "Zanod Options";
constexpr IntKey kOptionKeys[] = {
    {"AozoraNotation", &SearchSettings::AozoraNotation},
    {"KwicAllFiles", &SearchSettings::KwicAllFiles},
};

}  // namespace

void LoadSearchSettings(const ProfileFile& profile, SearchSettings& settings) {
    const SearchSettings defaults;
    for (const auto& [name, field] : kStringKeys) {
        settings.*field = profile.GetString(kSection, name).value_or(defaults.*field);
    }
    for (const auto& [name, field] : kIntKeys) {
        settings.*field = profile.GetInt(kSection, name).value_or(defaults.*field);
    }
    for (const auto& [name, field] : kOptionKeys) {
        settings.*field = profile.GetInt(kOptionsSection, name).value_or(defaults.*field);
    }
}

void SaveSearchSettings(const SearchSettings& settings, UserProfile& profile) {
    for (const auto& [name, field] : kStringKeys) profile.SetString(kSection, name, settings.*field);
    for (const auto& [name, field] : kIntKeys) profile.SetInt(kSection, name, settings.*field);
    // An option left at its default is written only where the profile has it already, so that
    // a profile that never had one stays as it was.
    const SearchSettings defaults;
    for (const auto& [name, field] : kOptionKeys) {
        if (settings.*field != defaults.*field || profile.AsRead().GetInt(kOptionsSection, name)) {
            profile.SetInt(kOptionsSection, name, settings.*field);
        }
    }
}

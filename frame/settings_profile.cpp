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

// The settings added since, in a section of their own, so that "Zanod" keeps its bytes.
constexpr std::string_view kOptionsSection = "Zanod Options";
constexpr StringKey kOptionStringKeys[] = {
    {"InputEncoding", &SearchSettings::InputEncoding},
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
    for (const auto& [name, field] : kOptionStringKeys) {
        settings.*field = profile.GetString(kOptionsSection, name).value_or(defaults.*field);
    }
}

void SaveSearchSettings(const SearchSettings& settings, UserProfile& profile) {
    for (const auto& [name, field] : kStringKeys) profile.SetString(kSection, name, settings.*field);
    for (const auto& [name, field] : kIntKeys) profile.SetInt(kSection, name, settings.*field);
    // A profile that never had them, and has no call for them, stays as it was.
    const SearchSettings defaults;
    for (const auto& [name, field] : kOptionStringKeys) {
        if (settings.*field != defaults.*field || profile.AsRead().GetString(kOptionsSection, name)) {
            profile.SetString(kOptionsSection, name, settings.*field);
        }
    }
}

#include "frame/profile.h"
#include "frame/user_profile.h"
#include "platform/encoding.h"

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

// The settings this program adds to those of its section, in a section of their own so that
// "Zanod" keeps its bytes. A profile gets one only once it is set otherwise than by default,
// so a profile of settings left as they were stays as it was.
constexpr std::string_view kOptionsSection = "Zanod Options";
constexpr StringKey kOptionStringKeys[] = {
    {"InputEncoding", &SearchSettings::InputEncoding},
};
constexpr IntKey kOptionIntKeys[] = {
    {"RegularExpression", &SearchSettings::RegularExpression},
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
    for (const auto& [name, field] : kOptionStringKeys) {
        settings.*field = profile.GetString(kOptionsSection, name).value_or(defaults.*field);
    }
    for (const auto& [name, field] : kOptionIntKeys) {
        settings.*field = profile.GetInt(kOptionsSection, name).value_or(defaults.*field);
    }
}

void SaveSearchSettings(const SearchSettings& settings, UserProfile& profile) {
    for (const auto& [name, field] : kStringKeys) {
        if (field != &SearchSettings::SearchString) {
            profile.SetString(kSection, name, settings.*field);
            continue;
        }
        // The key, typed for files of another encoding, may hold codes of characters that CP932
        // lacks, which mean nothing to the next run: it keeps their escapes.
        std::string key;
        AppendCp932EscapingOutside(settings.*field, key);
        profile.SetString(kSection, name, key);
    }
    for (const auto& [name, field] : kIntKeys) profile.SetInt(kSection, name, settings.*field);
    const SearchSettings defaults;
    for (const auto& [name, field] : kOptionStringKeys) {
        if (settings.*field != defaults.*field || profile.AsRead().GetString(kOptionsSection, name)) {
            profile.SetString(kOptionsSection, name, settings.*field);
        }
    }
    for (const auto& [name, field] : kOptionIntKeys) {
        if (settings.*field != defaults.*field || profile.AsRead().GetInt(kOptionsSection, name)) {
            profile.SetInt(kOptionsSection, name, settings.*field);
        }
    }
}

#include "app/recent_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "frame/profile.h"
#include "frame/user_profile.h"
#include "platform/encoding.h"
#include "platform/native_path.h"

namespace {

constexpr std::string_view kSection = "Recent File List";

std::string KeyOf(int number) { return "File" + std::to_string(number); }

// The path itself when there is no current directory to make it absolute against. The path
// goes in and out as UTF-8: on Windows a std::string would be taken in the system's code page.
std::string Absolute(const std::string& nativePath) {
    std::error_code noCurrentDirectory;
    const std::filesystem::path absolute = std::filesystem::absolute(
        std::filesystem::path(std::u8string(nativePath.begin(), nativePath.end())), noCurrentDirectory);
    if (noCurrentDirectory) return nativePath;
    const std::u8string utf8 = absolute.u8string();
    return std::string(utf8.begin(), utf8.end());
}

}  // namespace

void RecentFiles::Load(const ProfileFile& profile) {
    paths_.clear();
    for (int number = 1; number <= kSize; ++number) {
        const auto value = profile.GetString(kSection, KeyOf(number));
        // Empty slots are skipped, so File1 and File3 alone load as two neighbouring entries.
        if (value && !value->empty()) paths_.push_back(NativePath(*value));
    }
}

void RecentFiles::Save(UserProfile& profile) const {
    if (steps_.empty()) return;
    profile.Edit([steps = steps_](ProfileFile& present) {
        RecentFiles merged;
        merged.Load(present);
        for (const Step& step : steps) merged.Apply(step);
        merged.Write(present);
    });
}

void RecentFiles::Write(ProfileFile& profile) const {
    // A path that CP932 cannot write is left out rather than written changed.
    std::vector<std::string> values;
    for (const std::string& path : paths_) {
        if (auto cp932 = Utf8ToCp932(path)) values.push_back(*std::move(cp932));
    }
    // All the keys are written, so a shorter list blanks the old ones: with two paths, File3 and
    // File4 become empty.
    for (int number = 1; number <= kSize; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        profile.SetString(kSection, KeyOf(number), index < values.size() ? values[index] : "");
    }
}

void RecentFiles::Add(const std::string& nativePath) {
    steps_.push_back({true, Absolute(nativePath)});
    Apply(steps_.back());
}

void RecentFiles::Remove(const std::string& nativePath) {
    steps_.push_back({false, Absolute(nativePath)});
    Apply(steps_.back());
}

void RecentFiles::Apply(const Step& step) {
    // Erasing first prevents duplicates: with A, B, C, D listed, adding C gives C, A, B, D, while
    // adding E gives E, A, B, C and drops D.
    paths_.erase(std::remove(paths_.begin(), paths_.end(), step.path), paths_.end());
    if (!step.add) return;
    paths_.insert(paths_.begin(), step.path);
    if (paths_.size() > kSize) paths_.resize(kSize);
}

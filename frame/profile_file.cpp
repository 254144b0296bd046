#include <string>

#include "frame/profile.h"
#include "frame/profile_lines.h"
#include "platform/file_bytes.h"
#include "search/text_fields.h"

namespace {

using Lines = std::vector<std::string>;

// Lines added to a file end the way its first line ends; a file with no line end yet gets CR LF.
std::string NewLineEnd(const Lines& lines) {
    for (const std::string& line : lines) {
        const std::string_view end = LineEnd(line);
        if (!end.empty()) return std::string(end);
    }
    return "\r\n";
}

// The header line of the first section of that name.
std::optional<std::size_t> FindSection(const Lines& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(LineBody(lines[i]));
        if (name && SameName(*name, section)) return i;
    }
    return std::nullopt;
}

// The key lines of the section that starts at header, in file order, up to the next header.
template <typename Visit>
void ForEachKeyLine(const Lines& lines, std::size_t header, Visit visit) {
    for (std::size_t i = header + 1; i < lines.size(); ++i) {
        const std::string_view body = LineBody(lines[i]);
        if (SectionName(body)) return;
        if (const auto keyLine = ParseKeyLine(body)) {
            if (!visit(i, *keyLine)) return;
        }
    }
}

struct FoundKey {
    std::size_t line;
    std::size_t valueStart;
};

// The first line of the key in the section; a later repetition of the key is never seen.
std::optional<FoundKey> FindKey(const Lines& lines, std::size_t header, std::string_view key) {
    std::optional<FoundKey> found;
    ForEachKeyLine(lines, header, [&](std::size_t i, const KeyLine& keyLine) {
        if (SameName(keyLine.key, key)) found = FoundKey{i, keyLine.valueStart};
        return !found;
    });
    return found;
}

// Where a new key goes: after the section's last key line, so that the blank lines and
// comments in front of the next section stay in front of it.
std::size_t LastKeyLine(const Lines& lines, std::size_t header) {
    std::size_t last = header;
    ForEachKeyLine(lines, header, [&](std::size_t i, const KeyLine&) {
        last = i;
        return true;
    });
    return last;
}

}  // namespace

ProfileFile::ProfileFile(std::string_view text) : lines_(SplitLines(text)) {}

std::string ProfileFile::Text() const {
    std::string text;
    for (const std::string& line : lines_) text += line;
    return text;
}

std::optional<std::string> ProfileFile::GetString(std::string_view section,
                                                  std::string_view key) const {
    const auto header = FindSection(lines_, section);
    if (!header) return std::nullopt;
    const auto found = FindKey(lines_, *header, key);
    if (!found) return std::nullopt;
    return std::string(LineBody(lines_[found->line]).substr(found->valueStart));
}

std::optional<int> ProfileFile::GetInt(std::string_view section, std::string_view key) const {
    const auto text = GetString(section, key);
    if (!text) return std::nullopt;
    return ParseDecimalInt(*text);
}

void ProfileFile::SetString(std::string_view section, std::string_view key,
                            std::string_view value) {
    // A line break would end the line early and start a stray line of its own.
    value = value.substr(0, value.find_first_of("\r\n"));
    const std::string lineEnd = NewLineEnd(lines_);
    const auto newLine = [&](std::string_view keyName) {
        return std::string(keyName) + "=" + std::string(value) + lineEnd;
    };

    const auto header = FindSection(lines_, section);
    if (!header) {
        if (!lines_.empty() && LineEnd(lines_.back()).empty()) lines_.back() += lineEnd;
        lines_.push_back("[" + std::string(section) + "]" + lineEnd);
        lines_.push_back(newLine(key));
        return;
    }
    if (const auto found = FindKey(lines_, *header, key)) {
        std::string& line = lines_[found->line];
        const std::string end(LineEnd(line));
        line.replace(found->valueStart, std::string::npos, std::string(value) + end);
        return;
    }
    const std::size_t after = LastKeyLine(lines_, *header);
    if (LineEnd(lines_[after]).empty()) lines_[after] += lineEnd;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after + 1), newLine(key));
}

void ProfileFile::SetInt(std::string_view section, std::string_view key, int value) {
    SetString(section, key, std::to_string(value));
}

/*
 * Turns the text of a file field into a list of names and puts a directory in front of a name,
 * each split replacing the list of the one before.
 */
#include "search/file_field.h"

#include "platform/native_path.h"
#include "search/mbcs.h"
#include "search/text_fields.h"

std::size_t FileField::SplitFileList(std::string_view text) {
    text = UpToZeroByte(text);
    fileList_.clear();
    std::size_t start = 0;
    auto takeName = [&](std::size_t end) {
        // The piece is measured before it is trimmed, so one that trims away to nothing still
        // enters the list, as an empty name; SplitNamesAFile tests the first name for that.
        if (end > start) fileList_.emplace_back(TrimBlanksAndTrailingLineFeeds(text.substr(start, end - start)));
    };
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
        if (text[i] == ';') {
            takeName(i);
            start = i + 1;
        }
    }
    // The last name has no ";" behind it to end it.
    takeName(text.size());
    return fileList_.size();
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    if (!directory.empty() && directory[LastCharOffset(directory)] == kPathSeparator) {
        return std::string(directory).append(name);
    }
    return JoinPathUnchecked(directory, name);
}

std::string JoinPathUnchecked(std::string_view directory, std::string_view name) {
    std::string path(directory);
    path.push_back(kPathSeparator);
    return path.append(name);
}

#include "search/file_field.h"

#include "platform/native_path.h"
#include "search/mbcs.h"

std::size_t FileField::SplitFileList(std::string_view text) {
    text = UpToZeroByte(text);
    fileList_.clear();
    std::size_t start = 0;
    auto takeName = [&](std::size_t end) {
        if (end > start) TrimBlanks(fileList_.emplace_back(text.substr(start, end - start)));
    };
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
        if (text[i] == ';') {
            takeName(i);
            start = i + 1;
        }
    }
    takeName(text.size());
    return fileList_.size();
}

std::string& TrimBlanks(std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        text.clear();
        return text;
    }
    text.erase(0, first);
    text.erase(text.find_last_not_of(" \t\n") + 1);
    return text;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (path.empty() || path[LastCharOffset(path)] != kPathSeparator) path.push_back(kPathSeparator);
    path.append(name);
    return path;
}

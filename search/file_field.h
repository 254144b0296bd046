#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Turning what the user typed into the search bar into paths a search can open.
class FileField {
public:
    // Keeps the directory of the current search.
    void SetSearchDirectory(std::string_view text) { searchDirectory_ = text; }
    const std::string& SearchDirectory() const { return searchDirectory_; }

    // Cuts the file field into names at ";" (runs of ";" count as one, none at either end
    // gives an empty name; the second byte of a two-byte character is never a ";"), each
    // name trimmed. Returns the number of names.
    std::size_t SplitFileList(std::string_view text);
    // Splits text as SplitFileList does; true when its first name, the one a search takes, is
    // not empty.
    bool SplitNamesAFile(std::string_view text) { return SplitFileList(text) != 0 && !fileList_.front().empty(); }
    const std::vector<std::string>& FileList() const { return fileList_; }

private:
    std::string searchDirectory_;
    std::vector<std::string> fileList_;
};

// directory + separator + name; no second separator when directory already ends with one
// (as a whole character, so a two-byte character's second byte is never taken for it).
std::string JoinPath(std::string_view directory, std::string_view name);

// directory + separator + name, whatever ends the directory (the gaiji scan's path: the file
// text as it stands after one separator).
std::string JoinPathUnchecked(std::string_view directory, std::string_view name);

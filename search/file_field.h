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
    const std::vector<std::string>& FileList() const { return fileList_; }

private:
    std::string searchDirectory_;
    std::vector<std::string> fileList_;
};

// Removes spaces and tabs at the start and spaces, tabs and line feeds at the end.
std::string& TrimBlanks(std::string& text);

// directory + separator + name; no second separator when directory already ends with one
// (as a whole character, so a two-byte character's second byte is never taken for it).
std::string JoinPath(std::string_view directory, std::string_view name);

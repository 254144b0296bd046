/*
 * Loads the variant-character file into two parallel texts and looks units up in them by a shared
 * offset. A load skips the read when the stamp still matches; otherwise it clears both texts,
 * splits the chunks into lines, hands each to AddEntryLine, and only then remembers the file.
 */
#include "search/variant_table.h"

#include <algorithm>

#include "search/mbcs.h"

bool VariantTable::LoadVariantTable(const std::string& path) {
    // Where nothing is to be seen, nothing can be opened.
    const std::optional<FileStamp> now = StampOfFile(path);
    if (now && read_.Holds(path, *now)) return true;
    bases_.clear();
    variants_.clear();
    read_.Forget();
    const auto readStart = std::chrono::system_clock::now();
    if (!now || !reader_.Open(path)) return false;
    std::string line;
    for (auto chunk = reader_.NextChunk(); !chunk.empty(); chunk = reader_.NextChunk()) {
        for (unsigned char byte : chunk) {
            if (byte == '\n') {
                AddEntryLine(line);
                line.clear();
            } else {
                line.push_back(static_cast<char>(byte));
            }
        }
    }
    if (!line.empty()) AddEntryLine(line);
    // Must follow the last AddEntryLine, since each call forgets the stamp.
    read_.Remember(path, reader_, readStart);
    reader_.Close();
    return true;
}

void VariantTable::AddEntryLine(std::string_view line) {
    read_.Forget();  // the table is no longer the file's alone
    line = UpToZeroByte(line);
    std::string_view base;
    std::string_view variant = line;
    if (const std::size_t slash = FindCharAtBoundary(line, '/'); slash != std::string_view::npos) {
        base = line.substr(0, slash);
        variant = line.substr(slash + 1);
    }
    // For "ab/c" the width is 3: the bases gain "ab" and one space, the variants "c" and two, so
    // offsets stay aligned.
    const std::size_t width = std::max(base.size(), variant.size()) + 1;
    bases_.append(base).append(width - base.size(), ' ');
    variants_.append(variant).append(width - variant.size(), ' ');
}

std::optional<std::string_view> VariantTable::LookupVariant(std::string_view unit) const {
    const std::size_t at = FindAtCharBoundary(bases_, unit);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = std::string_view(variants_).substr(at);
    // A view into variants_, so a later load or added line can invalidate it.
    return rest.substr(0, rest.find(' '));
}

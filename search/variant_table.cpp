#include "search/variant_table.h"

#include <algorithm>

#include "search/mbcs.h"

// A file in another encoding is read through its decoder; a byte that is not valid in it ends
// the table there.
bool VariantTable::LoadVariantTable(const std::string& path, InputEncoding encoding) {
    // Where nothing is to be seen, nothing can be opened.
    const std::optional<FileStamp> now = StampOfFile(path);
    if (now && encoding == readAs_ && read_.Holds(path, *now)) return true;
    bases_.clear();
    variants_.clear();
    read_.Forget();
    const auto readStart = std::chrono::system_clock::now();
    const std::unique_ptr<TextDecoder> decoder = MakeTextDecoder(path, encoding);
    if (!now || !decoder->Open(reader_, path)) return false;
    readAs_ = encoding;
    std::string line;
    for (auto chunk = decoder->NextChunk(); !chunk.empty(); chunk = decoder->NextChunk()) {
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
    const std::size_t width = std::max(base.size(), variant.size()) + 1;
    bases_.append(base).append(width - base.size(), ' ');
    variants_.append(variant).append(width - variant.size(), ' ');
}

std::optional<std::string_view> VariantTable::LookupVariant(std::string_view unit) const {
    const std::size_t at = FindAtCharBoundary(bases_, unit);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = std::string_view(variants_).substr(at);
    return rest.substr(0, rest.find(' '));
}

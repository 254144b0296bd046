/*
 * Reads a variant file into two space-padded texts of equal length and answers lookups by offset:
 * where a unit stands in the bases, its variant stands at the same offset in the other text.
 * Loading splits the decoded chunks into lines and hands each to AddEntryLine, which extends both
 * texts and chains entries of equal base. Both lookups go through FirstPlaceOf, whose remembered
 * places hold only until the bases change, and cut their answers with VariantAt.
 */
#include "search/variant_table.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "search/mbcs.h"

// A file in another encoding is read through its decoder; a byte that is not valid in it ends
// the table there.
bool VariantTable::LoadVariantTable(const std::string& path, InputEncoding encoding) {
    // Where nothing is to be seen, nothing can be opened.
    const std::optional<FileStamp> now = StampOfFile(path);
    if (now && encoding == readAs_ && read_.Holds(path, *now)) return true;
    bases_.clear();
    variants_.clear();
    entries_.clear();
    lastEntryOfBase_.clear();
    everyLine_ = false;
    foundAt_.clear();
    read_.Forget();
    const auto readStart = std::chrono::system_clock::now();
    const std::unique_ptr<TextDecoder> decoder = MakeTextDecoder(path, encoding);
    // By now the old table is gone, so a failure leaves an empty one with no remembered file, and
    // the next call tries again.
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
    // After the last AddEntryLine, as each call forgets the stamp; done earlier, the file would be
    // read again every time.
    read_.Remember(path, reader_, readStart);
    reader_.Close();
    return true;
}

void VariantTable::AddEntryLine(std::string_view line) {
    read_.Forget();  // the table is no longer the file's alone
    foundAt_.clear();
    line = UpToZeroByte(line);
    if (entries_.empty() && line == kEveryLineMark) {
        everyLine_ = true;
        return;
    }
    std::string_view base;
    std::string_view variant = line;
    if (const std::size_t slash = FindCharAtBoundary(line, '/'); slash != std::string_view::npos) {
        base = line.substr(0, slash);
        variant = line.substr(slash + 1);
    }
    const std::size_t index = entries_.size();
    // The start is taken before the texts grow below. For ab/c the width is 3: the bases gain "ab
    // " and the variants "c  ".
    entries_.push_back({bases_.size(), base.size(), std::string_view::npos});
    const auto [last, isNew] = lastEntryOfBase_.try_emplace(std::string(base), index);
    if (!isNew) entries_[std::exchange(last->second, index)].nextSameBase = index;
    const std::size_t width = std::max(base.size(), variant.size()) + 1;
    bases_.append(base).append(width - base.size(), ' ');
    variants_.append(variant).append(width - variant.size(), ' ');
}

std::size_t VariantTable::FirstPlaceOf(std::string_view unit) const {
    const auto [found, isNew] = foundAt_.try_emplace(std::string(unit), 0);
    if (isNew) found->second = FindAtCharBoundary(bases_, unit);
    return found->second;
}

std::optional<std::string_view> VariantTable::LookupVariant(std::string_view unit) const {
    const std::size_t at = FirstPlaceOf(unit);
    if (at == std::string_view::npos) return std::nullopt;
    return VariantAt(at);
}

void VariantTable::LookupVariants(std::string_view unit, std::vector<std::string_view>& variants) const {
    variants.clear();
    const std::size_t at = FirstPlaceOf(unit);
    if (at == std::string_view::npos) return;
    variants.push_back(VariantAt(at));
    if (!everyLine_) return;
    const auto entry = std::prev(std::upper_bound(entries_.begin(), entries_.end(), at,
                                                  [](std::size_t offset, const Entry& e) { return offset < e.start; }));
    const std::size_t offset = at - entry->start;
    // A unit that runs past its base into the padding stands in no other entry's base.
    if (offset + unit.size() > entry->baseLength) return;
    // The entry is the first with its base, since an earlier one would have matched at the same
    // offset; so following the chain forward misses none.
    for (std::size_t next = entry->nextSameBase; next != std::string_view::npos; next = entries_[next].nextSameBase) {
        const std::string_view variant = VariantAt(entries_[next].start + offset);
        if (std::find(variants.begin(), variants.end(), variant) == variants.end()) variants.push_back(variant);
    }
}

std::string_view VariantTable::VariantAt(std::size_t offset) const {
    // An offset past the variant's end falls in the padding and gives an empty text: with ab/c, b
    // is found at 1, where the variants hold a space.
    const std::string_view rest = std::string_view(variants_).substr(offset);
    return rest.substr(0, rest.find(' '));
}

#include "results/hit_sorter.h"

#include <algorithm>
#include <cstring>
#include <queue>

namespace {

// An entry's head, before its key and bytes.
struct EntryHead {
    std::uint32_t keySize = 0;
    std::uint32_t bytesSize = 0;
    std::uint64_t place = 0;
};

EntryHead HeadAt(const char* entry) {
    EntryHead head;
    std::memcpy(&head, entry, sizeof head);
    return head;
}

std::string_view KeyAt(const char* entry) { return {entry + sizeof(EntryHead), HeadAt(entry).keySize}; }

std::size_t EntrySize(const char* entry) {
    const EntryHead head = HeadAt(entry);
    return sizeof head + head.keySize + head.bytesSize;
}

std::string_view BytesAt(const char* entry) {
    const EntryHead head = HeadAt(entry);
    return {entry + sizeof head + head.keySize, head.bytesSize};
}

// Whether entry a comes before entry b: by key, then by place.
bool Before(const char* a, const char* b) {
    const int order = KeyAt(a).compare(KeyAt(b));
    return order != 0 ? order < 0 : HeadAt(a).place < HeadAt(b).place;
}

// Eight bytes of a key from at, first byte highest, zeros past its end.
std::uint64_t KeyWord(std::string_view key, std::size_t at) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        word = word << 8 | (at + i < key.size() ? static_cast<unsigned char>(key[at + i]) : 0u);
    }
    return word;
}

constexpr std::size_t kPrefetchAhead = 8;

}  // namespace

// The entries of one run of the temporary file, read a block at a time.
class HitSorter::RunReader {
public:
    RunReader(TemporaryFile& file, const Run& run, std::size_t blockSize)
        : file_(file), next_(run.begin), end_(run.end), blockSize_(blockSize) {}

    // Makes the next entry current; false at the run's end or when the file failed.
    bool Advance() {
        at_ += current_ ? EntrySize(block_.data() + at_) : 0;
        current_ = false;
        if (!Holds(sizeof(EntryHead))) return false;
        if (!Holds(EntrySize(block_.data() + at_))) return false;
        current_ = true;
        return true;
    }
    const char* Current() const { return block_.data() + at_; }
    bool failed = false;

private:
    // Whether size bytes from at_ are in the block, reading on when they are not.
    bool Holds(std::size_t size) {
        if (block_.size() - at_ >= size) return true;
        block_.erase(0, at_);
        at_ = 0;
        const std::uint64_t wanted = std::max<std::uint64_t>(size - block_.size(), blockSize_);
        const auto more = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, end_ - next_));
        if (block_.size() + more < size) return false;
        const std::size_t old = block_.size();
        block_.resize(old + more);
        if (!file_.ReadAt(next_, block_.data() + old, more)) {
            failed = true;
            return false;
        }
        next_ += more;
        return true;
    }

    TemporaryFile& file_;
    std::uint64_t next_;
    std::uint64_t end_;
    std::size_t blockSize_;
    std::string block_;
    std::size_t at_ = 0;
    bool current_ = false;
};

bool HitSorter::Add(std::string_view key, std::uint64_t place, std::string_view bytes) {
    const EntryHead head{static_cast<std::uint32_t>(key.size()), static_cast<std::uint32_t>(bytes.size()), place};
    const std::size_t more = sizeof head + key.size() + bytes.size() + sizeof(Held);
    if (!held_.empty() && held_.size() + entries_.size() * sizeof(Held) + more > budget_ && !SpillHeld()) return false;
    Held& entry = entries_.emplace_back();
    for (std::size_t word = 0; word < kKeyWords; ++word) entry.keyWords[word] = KeyWord(key, 8 * word);
    entry.keySize = key.size();
    entry.place = place;
    entry.at = held_.size();
    held_.append(reinterpret_cast<const char*>(&head), sizeof head).append(key).append(bytes);
    return true;
}

void HitSorter::SortHeld() {
    const char* base = held_.data();
    std::sort(entries_.begin(), entries_.end(), [&](const Held& a, const Held& b) {
        for (std::size_t word = 0; word < kKeyWords; ++word) {
            if (a.keyWords[word] != b.keyWords[word]) return a.keyWords[word] < b.keyWords[word];
        }
        // Keys that end within the words and agree there differ only by their size (a shorter
        // one padded with zeros comes first).
        if (a.keySize <= 8 * kKeyWords && b.keySize <= 8 * kKeyWords) {
            return a.keySize != b.keySize ? a.keySize < b.keySize : a.place < b.place;
        }
        return Before(base + a.at, base + b.at);
    });
}

bool HitSorter::SpillHeld() {
    if (!file_) file_ = TemporaryFile::Make(problem_);
    if (!file_) return false;
    SortHeld();
    Run run{file_->Size(), 0};
    std::string block;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // In key order the entries lie anywhere in held_: the ones a few places on are asked
        // for while this one is copied.
        if (i + kPrefetchAhead < entries_.size()) __builtin_prefetch(held_.data() + entries_[i + kPrefetchAhead].at);
        block.append(held_.data() + entries_[i].at, EntrySize(held_.data() + entries_[i].at));
        if (block.size() >= (std::size_t{1} << 20) || i + 1 == entries_.size()) {
            if (!file_->Append(block.data(), block.size())) {
                problem_ = file_->Problem();
                return false;
            }
            block.clear();
        }
    }
    run.end = file_->Size();
    runs_.push_back(run);
    held_.clear();
    entries_.clear();
    return true;
}

bool HitSorter::WriteInOrder(const Writer& write) {
    if (runs_.empty()) {
        SortHeld();
        for (const Held& entry : entries_) {
            if (!write(BytesAt(held_.data() + entry.at))) return false;
        }
        return true;
    }
    if (!entries_.empty() && !SpillHeld()) return false;
    // The runs share the budget for their blocks.
    const std::size_t blockSize = std::clamp<std::size_t>(budget_ / (runs_.size() + 1), 4096, std::size_t{1} << 20);
    std::vector<RunReader> readers;
    readers.reserve(runs_.size());
    const auto later = [&](std::size_t a, std::size_t b) { return Before(readers[b].Current(), readers[a].Current()); };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> next(later);
    for (const Run& run : runs_) {
        readers.emplace_back(*file_, run, blockSize);
        if (readers.back().Advance()) next.push(readers.size() - 1);
    }
    while (!next.empty()) {
        const std::size_t reader = next.top();
        next.pop();
        if (!write(BytesAt(readers[reader].Current()))) return false;
        if (readers[reader].Advance()) next.push(reader);
    }
    for (const RunReader& reader : readers) {
        if (reader.failed) {
            problem_ = file_->Problem();
            return false;
        }
    }
    return true;
}

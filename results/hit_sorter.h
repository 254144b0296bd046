#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/temporary_file.h"

// Puts any number of entries in order in bounded memory: each is a key, compared byte by byte,
// its place in the order the search reported it (which breaks ties) and the bytes to write
// for it. While the entries fit in the budget they are sorted in memory; beyond it each full
// buffer is sorted and written to a temporary file as a run (platform/temporary_file.h), and the
// runs are merged as the entries are handed out.
class HitSorter {
public:
    static constexpr std::size_t kBudget = std::size_t{256} << 20;

    explicit HitSorter(std::size_t budget = kBudget) : budget_(budget) {}

    // False, the reason in Problem, when the temporary file failed.
    bool Add(std::string_view key, std::uint64_t place, std::string_view bytes);
    // Hands each entry's bytes to write in order, while it answers true; false when write did
    // not, or the temporary file failed (Problem says so then).
    using Writer = std::function<bool(std::string_view bytes)>;
    bool WriteInOrder(const Writer& write);

    const std::string& Problem() const { return problem_; }
    std::size_t Budget() const { return budget_; }
    std::size_t Runs() const { return runs_.size(); }  // written to the temporary file so far

private:
    struct Run {
        std::uint64_t begin = 0, end = 0;  // in the temporary file
    };
    class RunReader;

    void SortHeld();
    bool SpillHeld();

    std::size_t budget_;
    // An entry held: the first kKeyWords * 8 bytes of its key as numbers that compare as the
    // bytes do (zeros after a shorter key), its key's size and its place, which decide the
    // comparison of keys no longer than those words without a look at held_; where it is there.
    static constexpr std::size_t kKeyWords = 4;
    struct Held {
        std::uint64_t keyWords[kKeyWords] = {};
        std::uint64_t keySize = 0;
        std::uint64_t place = 0;
        std::uint64_t at = 0;
    };
    std::string held_;           // the entries held: their head, key and bytes each
    std::vector<Held> entries_;
    std::optional<TemporaryFile> file_;
    std::vector<Run> runs_;
    std::string problem_;
};

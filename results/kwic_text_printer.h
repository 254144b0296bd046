#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "results/text_printer.h"

// The KWIC result text: the key header, then the lines of every hit: the location field, 12
// codes of context, the hit in "［" "］" and the rest of a 13-code window from the hit; a
// paired hit gets a second line for its tail.
class KwicTextPrinter final : public TextPrinter {
public:
    static constexpr std::size_t kLocationWidth = 13;
    static constexpr std::size_t kLeftContext = 12;
    static constexpr std::size_t kWindow = 13;

    explicit KwicTextPrinter(ResultSink& sink);

    // A search of many files: each file's hits come under a line that names it, as GREP's do.
    void NameFiles(bool name) { nameFiles_ = name; }

    Flow OnFileStart(std::string_view path, TextEncoding encoding) override {
        return nameFiles_ ? WriteFileLine(path, encoding) : Flow::Go;
    }
    Flow OnHit(const SearchHit& hit) override;

private:
    // Room for a line of at most bytes bytes; where it begins.
    char* LineRoom(std::size_t bytes);
    Flow WriteLineUpTo(const char* end);
    // Writes the code text of slots [from, to); slots before slot 0 show as "　".
    static char* WriteSlots(char* out, std::span<const CharCode> record, std::ptrdiff_t from, std::ptrdiff_t to);
    // 12 codes of context, the codes [at, at + length) between open and close, the rest of
    // the window from at.
    static char* WriteMarked(char* out, std::span<const CharCode> record, std::size_t at, std::size_t length,
                             std::string_view open, std::string_view close);

    // Written in place, two bytes a code: it grows only for a longer line than any before.
    std::string line_;
    bool nameFiles_ = false;
};

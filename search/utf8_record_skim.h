#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "search/char_code.h"
#include "search/utf8_runs.h"

// Finds, in the bytes of a UTF-8 file, the records (the text up to the delimiter) that can hold
// no hit, so that its decoder need not convert them: a record in which none of the key's
// needles starts (searched for as their UTF-8 forms, utf8_forms.h) holds none, as the engine's
// own pass over records without a needle has it. Such a record stands for its line feeds and
// its delimiter only (PassOver), so that lines are still counted.
//
// Only plain UTF-8 is passed over (PlainUtf8Prefix): a fault is left for the conversion to find and
// tell, U+001A to end the text, and a half-width katakana to be read as it is (LastLoneByteCode),
// and so are the records after one until the codes are read where they begin again.
class Utf8RecordSkim {
public:
    // The CP932 needles of the key (every record holding a hit holds one of them at the start of
    // a code) and the code that ends records. False when their UTF-8 forms cannot tell where
    // they stand (Utf8FormsOf), when a needle holds a line feed or a CR (which the text leaves
    // out before a line feed), or when the delimiter is a CR, U+001A or a code of one byte of
    // 0x80 or more.
    bool Prepare(std::span<const std::string> needles, CharCode delimiter);

    // The first place in [from, end) where a needle's form stands, or end.
    const unsigned char* NextNeedle(const unsigned char* from, const unsigned char* end) const;
    // The first delimiter in [from, end): where it begins, and its length; nullptr when none.
    const unsigned char* NextDelimiter(const unsigned char* from, const unsigned char* end,
                                       std::size_t& length) const;
    // The last delimiter that ends within [from, to): where it begins, and its length; nullptr
    // when none.
    const unsigned char* LastDelimiter(const unsigned char* from, const unsigned char* to, std::size_t& length) const;
    // A half-width katakana (U+FF61 to U+FF9F) is a CP932 code of one byte of 0x80 or more,
    // which the engines read with the byte after it as one code: the codes after it may be read
    // a byte off, a delimiter taken into a code with the byte before it, until a byte below
    // 0x80 (but a CR, which the text leaves out before a line feed) is read alone or as a
    // second byte. The end of the last of them in [from, to), or nullptr.
    static const unsigned char* LastLoneByteCode(const unsigned char* from, const unsigned char* to);
    // Whether [from, to) holds a byte below 0x80 but a CR, after which the codes are read where
    // they begin.
    static bool Realigns(const unsigned char* from, const unsigned char* to);

    // Of [from, to), whole records of plain UTF-8: calls mark(code, after) for each line feed and
    // delimiter in it in their order, after the end of its bytes.
    template <typename Mark>
    void PassOver(const unsigned char* from, const unsigned char* to, Mark mark) const;

private:
    const unsigned char* NextLineFeed(const unsigned char* from, const unsigned char* end) const;

    std::vector<std::string> needles_;
    std::vector<std::string> delimiters_;  // the delimiter's forms, when it is not a line feed
    CharCode delimiter_ = kLineFeedCode;
};

template <typename Mark>
void Utf8RecordSkim::PassOver(const unsigned char* from, const unsigned char* to, Mark mark) const {
    if (delimiter_ == kLineFeedCode) {
        for (const unsigned char* p = from; p < to;) {
            p = NextLineFeed(p, to) + 1;
            mark(kLineFeedCode, p);
        }
        return;
    }
    std::size_t length = 0;
    const unsigned char* delimiter = NextDelimiter(from, to, length);
    for (const unsigned char* p = from; p < to;) {
        const unsigned char* const lineFeed = NextLineFeed(p, delimiter != nullptr ? delimiter : to);
        if (delimiter == nullptr || lineFeed < delimiter) {
            p = lineFeed + 1;
            mark(kLineFeedCode, p);
            continue;
        }
        p = delimiter + length;
        mark(delimiter_, p);
        delimiter = NextDelimiter(p, to, length);
    }
}

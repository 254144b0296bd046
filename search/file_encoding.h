#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "search/text_encoding.h"

// The encoding a file is read in, and the byte-order mark before its text.
struct FileEncoding {
    TextEncoding encoding = TextEncoding::Cp932;
    std::size_t byteOrderMark = 0;  // its bytes at the file's start, passed over
    bool markMissing = false;       // UTF-16 without its mark: not valid from the first byte
    bool operator==(const FileEncoding&) const = default;
};

// What "auto" makes of a file's bytes, all of them handed in, in pieces cut anywhere:
// - a byte-order mark tells: EF BB BF is UTF-8, FF FE UTF-16LE, FE FF UTF-16BE;
// - else a file that is valid UTF-8 and holds a byte of 0x80 or more is UTF-8;
// - else a file that is valid EUC-JP and not valid CP932 is EUC-JP;
// - else it is CP932 (a file of ASCII only, one valid in none of them, one valid in both
//   CP932 and EUC-JP, such as one of half-width katakana in pairs).
// Shift_JIS-2004 and EUC-JIS-2004 are never guessed: a file of them that is valid CP932 or
// EUC-JP is read as that, the codes they add being few; the setting names them.
class EncodingGuess {
public:
    EncodingGuess();
    void Feed(std::span<const unsigned char> bytes);
    // Whether the bytes still to come can change the result no more: past the marks, a text
    // valid neither as UTF-8 nor as EUC-JP is CP932 whatever follows.
    bool Decided() const { return headSize_ == sizeof head_ && utf8_.Failed() && eucJp_.Failed(); }
    FileEncoding Result();

    // Whether a text is valid in one encoding (CP932 too), fed in pieces, the last one last.
    class Validity {
    public:
        explicit Validity(TextEncoding encoding) : encoding_(encoding) {}
        void Feed(std::span<const unsigned char> bytes);
        bool Valid() const { return valid_ && carried_ == 0; }
        // Whether some byte so far was not valid: no byte to come makes the text valid.
        bool Failed() const { return !valid_; }

    private:
        TextEncoding encoding_;
        unsigned char carry_[4] = {};  // the start of a character the last piece cut off
        std::size_t carried_ = 0;
        bool valid_ = true;
    };

private:
    unsigned char head_[3] = {};
    std::size_t headSize_ = 0;
    bool highByte_ = false;
    Validity utf8_{TextEncoding::Utf8}, eucJp_{TextEncoding::EucJp}, cp932_{TextEncoding::Cp932};
};

// The encoding the setting gives the file at path (CP932): for Auto, EncodingGuess of its
// bytes (it is read through once); for UTF-8 and UTF-16, their byte-order mark, which UTF-16
// must have. A file that cannot be read is CP932.
FileEncoding FileEncodingOf(const std::string& path, InputEncoding setting);

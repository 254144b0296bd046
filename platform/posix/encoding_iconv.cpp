#include "platform/encoding.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <iconv.h>
#include <system_error>
#include <utility>

namespace {

// "CP932" rather than "SHIFT_JIS": glibc's SHIFT_JIS turns 0x5C into the yen sign and 0x7E
// into the overline, while Windows text keeps both as ASCII.
constexpr const char* kCp932 = "CP932";
constexpr const char* kUtf8 = "UTF-8";

constexpr std::string_view kGetaMark = "\xE3\x80\x93";  // U+3013, in place of an invalid byte
constexpr std::string_view kCp932GetaMark = "\x81\xac";  // 〓 in CP932

// One conversion direction, opened on first use in a thread and closed when the thread ends.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::system_error(errno, std::generic_category(), "iconv_open");
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of the input as it can, appending to out, and leaves the input at the
    // first byte iconv refused. Returns 0 when all was converted, else EILSEQ or EINVAL.
    int Convert(std::string_view& input, std::string& out) {
        char* in = const_cast<char*>(input.data());  // iconv reads through a non-const pointer
        std::size_t inLeft = input.size();
        int error = 0;
        while (inLeft > 0) {
            char buffer[4096];
            char* o = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(cd_, &in, &inLeft, &o, &outLeft);
            const int saved = errno;
            out.append(buffer, o);
            if (result == static_cast<std::size_t>(-1) && saved != E2BIG) {
                error = saved;
                break;
            }
        }
        input.remove_prefix(input.size() - inLeft);
        return error;
    }

    // Puts the descriptor back in its initial state before a new text.
    void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t cd_;
};

// The bytes of the UTF-8 sequence at offset, or 1 for a byte that starts none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 1;
    for (std::size_t k = 1; k < length; ++k) {
        if (offset + k >= text.size() || (static_cast<unsigned char>(text[offset + k]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

Converter& FromCp932() {
    thread_local Converter converter(kUtf8, kCp932);
    converter.Reset();
    return converter;
}

Converter& ToCp932() {
    thread_local Converter converter(kCp932, kUtf8);
    converter.Reset();
    return converter;
}

// Converts cp932 into utf8, calling onValid with each run of whole characters and onInvalid
// with each byte that begins none. iconv stops at a bad sequence without taking any of it: the
// walk takes its first byte only and starts anew on the byte after, which may well begin a
// good character.
template <typename OnValid, typename OnInvalid>
void WalkCp932(std::string_view cp932, std::string& utf8, OnValid onValid, OnInvalid onInvalid) {
    Converter& converter = FromCp932();
    for (;;) {
        const std::string_view rest = cp932;
        const int error = converter.Convert(cp932, utf8);
        onValid(rest.substr(0, rest.size() - cp932.size()));
        if (error == 0) return;
        onInvalid(cp932.front());
        cp932.remove_prefix(1);
    }
}

void AppendEscape(char byte, std::string& out) {
    constexpr char kHex[] = "0123456789ABCDEF";
    const auto value = static_cast<unsigned char>(byte);
    out.append("\\x").push_back(kHex[value >> 4]);
    out.push_back(kHex[value & 0xF]);
}

// Converts utf8 to CP932 by convert, handing each character that it refuses (or byte that
// starts no UTF-8 character) to mark(sequence, cp932) instead.
template <typename Convert, typename Mark>
std::string Utf8ToCp932Marking(std::string_view utf8, Convert convert, Mark mark) {
    if (auto whole = convert(utf8)) return *std::move(whole);
    std::string cp932;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::string_view sequence = utf8.substr(i, Utf8SequenceLength(utf8, i));
        if (const auto converted = convert(sequence)) {
            cp932 += *converted;
        } else {
            mark(sequence, cp932);
        }
        i += sequence.size();
    }
    return cp932;
}

// A text this long is converted through the table below: iconv takes some 20 ns a byte, the
// table a tenth of that. Making the table costs as much as converting 300 KB, once.
constexpr std::size_t kTableWorthBytes = 64 * 1024;

// The UTF-8 form of every CP932 character, asked of iconv once, character by character, so
// that a text converts through it exactly as through iconv: a byte that begins no valid
// character is one mark, and the text goes on with the byte after it.
class Cp932Utf8Table {
public:
    Cp932Utf8Table() {
        Converter converter(kUtf8, kCp932);
        for (int first = 0; first < 256; ++first) {
            const char one[] = {static_cast<char>(first)};
            const int error = Ask(converter, std::string_view(one, 1), singles_[first]);
            if (error != EINVAL) continue;  // a character of one byte, or no character
            leads_[first] = true;
            for (int second = 0; second < 256; ++second) {
                const char two[] = {static_cast<char>(first), static_cast<char>(second)};
                Ask(converter, std::string_view(two, 2), pairs_[(first << 8) | second]);
            }
        }
    }

    void Convert(std::string_view cp932, std::string& utf8) const {
        const std::size_t start = utf8.size();
        // Three bytes at most for each byte, and one spare, since every form is copied whole.
        utf8.resize(start + 3 * cp932.size() + 1);
        char* out = utf8.data() + start;
        const auto* in = reinterpret_cast<const unsigned char*>(cp932.data());
        const auto* end = in + cp932.size();
        while (in < end) {
            const Form* form = &singles_[*in];
            std::size_t taken = 1;
            if (leads_[*in] && in + 1 < end) {
                form = &pairs_[(in[0] << 8) | in[1]];
                taken = form->length == 0 ? 1 : 2;
            }
            if (form->length == 0) form = &kGeta;
            std::memcpy(out, form->bytes, sizeof form->bytes);
            out += form->length;
            in += taken;
        }
        utf8.resize(static_cast<std::size_t>(out - utf8.data()));
    }

private:
    struct Form {
        char bytes[3] = {};
        std::uint8_t length = 0;  // 0: no character
    };
    static constexpr Form kGeta{{'\xE3', '\x80', '\x93'}, 3};

    // The form of the whole of cp932 if it is one character; else iconv's error.
    static int Ask(Converter& converter, std::string_view cp932, Form& form) {
        converter.Reset();
        std::string utf8;
        const int error = converter.Convert(cp932, utf8);
        if (error == 0 && cp932.empty() && utf8.size() <= sizeof form.bytes) {
            std::memcpy(form.bytes, utf8.data(), utf8.size());
            form.length = static_cast<std::uint8_t>(utf8.size());
        }
        return error;
    }

    std::array<Form, 256> singles_{};
    std::array<bool, 256> leads_{};
    std::array<Form, 65536> pairs_{};
};

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
    std::string utf8;
    if (cp932.size() >= kTableWorthBytes) {
        static const auto table = std::make_unique<Cp932Utf8Table>();
        table->Convert(cp932, utf8);
        return utf8;
    }
    utf8.reserve(cp932.size() + cp932.size() / 2);
    WalkCp932(cp932, utf8, [](std::string_view) {}, [&](char) { utf8 += kGetaMark; });
    return utf8;
}

namespace {

// The first byte of a two-byte CP932 character.
bool IsCp932LeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// A user-defined code: the private-use rows 0xF040 to 0xF9FC, which iconv would give Unicode's
// private-use characters that name nothing.
bool IsUserDefinedCode(unsigned char lead, unsigned char trail) {
    return lead >= 0xF0 && lead <= 0xF9 && trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
}

}  // namespace

std::string Cp932ToUtf8WithEscapes(std::string_view cp932) {
    std::string utf8;
    utf8.reserve(cp932.size() + cp932.size() / 2);
    const auto convertRun = [&](std::string_view run) {
        WalkCp932(run, utf8, [](std::string_view) {}, [&](char invalid) { AppendEscape(invalid, utf8); });
    };
    std::size_t runStart = 0;
    for (std::size_t at = 0; at < cp932.size();) {
        const auto lead = static_cast<unsigned char>(cp932[at]);
        if (!IsCp932LeadByte(lead) || at + 1 == cp932.size()) {
            ++at;
            continue;
        }
        if (IsUserDefinedCode(lead, static_cast<unsigned char>(cp932[at + 1]))) {
            convertRun(cp932.substr(runStart, at - runStart));
            AppendEscape(cp932[at], utf8);
            AppendEscape(cp932[at + 1], utf8);
            runStart = at + 2;
        }
        at += 2;
    }
    convertRun(cp932.substr(runStart));
    return utf8;
}

std::string EscapeInvalidCp932(std::string_view cp932) {
    std::string shown;
    std::string utf8;
    WalkCp932(cp932, utf8, [&](std::string_view valid) { shown += valid; },
              [&](char invalid) { AppendEscape(invalid, shown); });
    return shown;
}

bool IsValidCp932(std::string_view cp932) {
    bool valid = true;
    std::string utf8;
    WalkCp932(cp932, utf8, [](std::string_view) {}, [&](char) { valid = false; });
    return valid;
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
    Converter& converter = ToCp932();
    std::string cp932;
    cp932.reserve(utf8.size());
    if (converter.Convert(utf8, cp932) != 0) {
        return std::nullopt;
    }
    return cp932;
}

std::optional<std::string> Utf8NameToCp932(std::string_view utf8) {
    auto cp932 = Utf8ToCp932(utf8);
    if (cp932 && Cp932ToUtf8(*cp932) != utf8) return std::nullopt;
    return cp932;
}

std::string Utf8ToCp932WithGeta(std::string_view utf8) {
    return Utf8ToCp932Marking(utf8, Utf8ToCp932, [](std::string_view, std::string& cp932) { cp932 += kCp932GetaMark; });
}

std::string Utf8ToCp932WithEscapes(std::string_view utf8) {
    return Utf8ToCp932Marking(utf8, Utf8NameToCp932, [](std::string_view sequence, std::string& cp932) {
        for (const char byte : sequence) AppendEscape(byte, cp932);
    });
}

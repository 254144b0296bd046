// The CP932 texts' markings and checks, the same on every platform: built on the platform's own
// conversions (platform/encoding_conversion.h, the forms of CP932's codes asked of it once into
// platform/cp932_utf8_table.h, and Utf8ToCp932).
#include "platform/encoding.h"

#include "platform/cp932_bytes.h"
#include "platform/cp932_utf8_table.h"

namespace {

constexpr std::string_view kGetaMark = "\xE3\x80\x93";  // U+3013, in place of an invalid byte
constexpr std::string_view kCp932GetaMark = "\x81\xac";  // 〓 in CP932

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

// Converts cp932 into utf8, calling onValid with each run of whole characters and onInvalid
// with each byte that begins none. The conversion (through the table of the platform's own
// forms) stops at a bad sequence without taking any of it: the walk takes its first byte only
// and starts anew on the byte after, which may well begin a good character.
template <typename OnValid, typename OnInvalid>
void WalkCp932(std::string_view cp932, std::string& utf8, OnValid onValid, OnInvalid onInvalid) {
    const Cp932Utf8Table& table = Cp932Utf8Table::Get();
    for (;;) {
        const std::size_t taken = table.ConvertValidStart(cp932, utf8);
        onValid(cp932.substr(0, taken));
        cp932.remove_prefix(taken);
        if (cp932.empty()) return;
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

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
    std::string utf8;
    utf8.reserve(cp932.size() + cp932.size() / 2);
    AppendCp932AsUtf8(cp932, utf8);
    return utf8;
}

void AppendCp932AsUtf8(std::string_view cp932, std::string& utf8) {
    WalkCp932(cp932, utf8, [](std::string_view) {}, [&](char) { utf8 += kGetaMark; });
}

namespace {

// A user-defined code: the private-use rows 0xF040 to 0xF9FC, which the conversion would give
// Unicode's private-use characters that name nothing.
bool IsUserDefinedCode(unsigned char lead, unsigned char trail) {
    return lead >= 0xF0 && lead <= 0xF9 && IsCp932TrailByte(trail);
}

}  // namespace

std::string Cp932ToUtf8WithEscapes(std::string_view cp932) {
    std::string utf8;
    utf8.reserve(cp932.size() + cp932.size() / 2);
    AppendCp932AsUtf8WithEscapes(cp932, utf8);
    return utf8;
}

void AppendCp932AsUtf8WithEscapes(std::string_view cp932, std::string& utf8) {
    // A backslash of the text is doubled, so that it cannot be taken for the start of an escape.
    std::size_t unescaped = 0;
    const auto doubleBackslashes = [&](std::string_view) {
        if (utf8.find('\\', unescaped) != std::string::npos) {
            const std::string converted = utf8.substr(unescaped);
            utf8.resize(unescaped);
            for (const char c : converted) {
                if (c == '\\') utf8.push_back('\\');
                utf8.push_back(c);
            }
        }
        unescaped = utf8.size();
    };
    const auto convertRun = [&](std::string_view run) {
        unescaped = utf8.size();
        WalkCp932(run, utf8, doubleBackslashes, [&](char invalid) {
            AppendEscape(invalid, utf8);
            unescaped = utf8.size();
        });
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

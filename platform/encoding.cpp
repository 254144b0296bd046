// The CP932 texts' markings and checks, the same on every platform: built on the platform's own
// conversions (platform/encoding_conversion.h, the forms of CP932's codes asked of it once into
// platform/cp932_utf8_table.h, and Utf8ToCp932).
#include "platform/encoding.h"

#include <cstdio>

#include "platform/cp932_bytes.h"
#include "platform/cp932_utf8_table.h"
#include "platform/outside_codes.h"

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

// Converts cp932 into utf8, calling onValid with each run of whole characters, onOutside with
// each code given to a character that CP932 lacks (OutsideCodes) after its UTF-8 is appended,
// and onInvalid with each byte that begins neither. The conversion (through the table of the
// platform's own forms) stops at a bad sequence without taking any of it: the walk takes its
// first byte only and starts anew on the byte after, which may well begin a good character.
template <typename OnValid, typename OnInvalid, typename OnOutside>
void WalkCp932(std::string_view cp932, std::string& utf8, OnValid onValid, OnInvalid onInvalid, OnOutside onOutside) {
    const Cp932Utf8Table& table = Cp932Utf8Table::Get();
    for (;;) {
        const std::size_t taken = table.ConvertValidStart(cp932, utf8);
        onValid(cp932.substr(0, taken));
        cp932.remove_prefix(taken);
        if (cp932.empty()) return;
        const OutsideCodes& outside = OutsideCodes::Get();
        if (cp932.size() >= 2 && outside.AnyGiven()) {
            const char32_t character =
                outside.CharacterOf(static_cast<unsigned char>(cp932[0]), static_cast<unsigned char>(cp932[1]));
            if (character != 0) {
                AppendUtf8(character, utf8);
                onOutside(cp932.substr(0, 2), character);
                cp932.remove_prefix(2);
                continue;
            }
        }
        onInvalid(cp932.front());
        cp932.remove_prefix(1);
    }
}

// The walk for the callers to whom a character that CP932 lacks is as good as any.
template <typename OnValid, typename OnInvalid>
void WalkCp932(std::string_view cp932, std::string& utf8, OnValid onValid, OnInvalid onInvalid) {
    WalkCp932(cp932, utf8, onValid, onInvalid, [&](std::string_view code, char32_t) { onValid(code); });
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

namespace {

// The character of a whole UTF-8 sequence (as Utf8SequenceLength cuts them), 0 for a byte that
// starts none.
char32_t CharacterOfSequence(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1) return lead < 0x80 ? lead : 0;
    constexpr unsigned char kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t character = lead & kLeadBits[sequence.size()];
    for (const char byte : sequence.substr(1)) character = character << 6 | (static_cast<unsigned char>(byte) & 0x3F);
    return character;
}

void AppendCode(std::uint16_t code, std::string& cp932) {
    cp932 += static_cast<char>(code >> 8);
    cp932 += static_cast<char>(code & 0xFF);
}

// "〓[U+20BB7]": the escape of a character that CP932 lacks.
void AppendOutsideEscape(char32_t character, std::string& cp932) {
    cp932.append(kCp932GetaMark).push_back('[');
    AppendUnicodeValue(character, cp932);
    cp932.push_back(']');
}

}  // namespace

void AppendUtf8(char32_t character, std::string& utf8) {
    if (character < 0x80) {
        utf8 += static_cast<char>(character);
        return;
    }
    const int continuations = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    utf8 += static_cast<char>(kLeads[continuations] | character >> (6 * continuations));
    for (int k = continuations - 1; k >= 0; --k) utf8 += static_cast<char>(0x80 | ((character >> (6 * k)) & 0x3F));
}

void AppendUnicodeValue(char32_t character, std::string& text) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "U+%04X", static_cast<unsigned>(character));
    text.append(digits);
}

std::optional<std::string> Utf8ToCp932GivingOutsideCodes(std::string_view utf8) {
    bool converts = true;
    std::string cp932 = Utf8ToCp932Marking(utf8, Utf8ToCp932, [&](std::string_view sequence, std::string& text) {
        const char32_t character = CharacterOfSequence(sequence);
        const std::uint16_t code = character == 0 ? OutsideCodes::kNone : OutsideCodes::Get().CodeOf(character);
        if (code == OutsideCodes::kNone) converts = false;
        else AppendCode(code, text);
    });
    if (!converts) return std::nullopt;
    return cp932;
}

std::optional<std::string> Utf8ToCp932EscapingOutside(std::string_view utf8) {
    bool converts = true;
    std::string cp932 = Utf8ToCp932Marking(utf8, Utf8ToCp932, [&](std::string_view sequence, std::string& text) {
        const char32_t character = CharacterOfSequence(sequence);
        if (character != 0 && OutsideCodes::Get().CodeGiven(character) != OutsideCodes::kNone) {
            AppendOutsideEscape(character, text);
        } else {
            converts = false;
        }
    });
    if (!converts) return std::nullopt;
    return cp932;
}

void AppendCp932EscapingOutside(std::string_view cp932, std::string& out) {
    if (!OutsideCodes::Get().AnyGiven()) {
        out.append(cp932);
        return;
    }
    std::string utf8;
    WalkCp932(
        cp932, utf8, [&](std::string_view valid) { out.append(valid); }, [&](char invalid) { out.push_back(invalid); },
        [&](std::string_view, char32_t character) { AppendOutsideEscape(character, out); });
}

std::string Utf8ToCp932WithEscapes(std::string_view utf8) {
    return Utf8ToCp932Marking(utf8, Utf8NameToCp932, [](std::string_view sequence, std::string& cp932) {
        for (const char byte : sequence) AppendEscape(byte, cp932);
    });
}

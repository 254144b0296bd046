// The table of CP932's forms converts every text exactly as the platform's own converter does,
// from which it was made: the same UTF-8 and the same stop at the first byte that begins no
// character.
#include "platform/cp932_utf8_table.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "platform/encoding.h"
#include "platform/encoding_conversion.h"

namespace {

struct Converted {
    std::size_t taken = 0;
    std::string utf8;
    bool operator==(const Converted&) const = default;
};

// Both append to what the text held: the prefix must stay.
Converted ByTable(std::string_view cp932) {
    Converted converted{0, "<"};
    converted.taken = Cp932Utf8Table::Get().ConvertValidStart(cp932, converted.utf8);
    return converted;
}

Converted ByPlatform(std::string_view cp932) {
    Converted converted{0, "<"};
    converted.taken = ConvertValidCp932Start(cp932, converted.utf8);
    return converted;
}

std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) {
        constexpr char kDigits[] = "0123456789ABCDEF";
        hex += kDigits[static_cast<unsigned char>(byte) >> 4];
        hex += kDigits[byte & 0xF];
        hex += ' ';
    }
    return hex;
}

// Every text of one and two bytes, and each of those before a byte of every kind (ASCII, a
// half-width kana, a first byte, a byte that is no CP932, a trail byte only): the codes of
// one and two bytes, the unassigned ones, the user-defined rows 0xF040-0xF9FC, lone first
// bytes at the end and before each kind of byte, bytes that begin no character.
TEST(Cp932Utf8TableTest, ConvertsEveryShortTextAsThePlatformDoes) {
    const char after[] = {'a', '\n', '\xB1', '\x81', '\x82', '\xE0', '\xF0', '\x80', '\xA0', '\xFD', '\xFF', '\x40', '\x7F'};
    int differing = 0;
    const auto check = [&](const std::string& text) {
        if (ByTable(text) == ByPlatform(text)) return;
        ADD_FAILURE() << "differs on " << Hex(text);
        ++differing;
    };
    for (int first = 0; first < 256 && differing < 10; ++first) {
        const std::string one(1, static_cast<char>(first));
        check(one);
        for (int second = 0; second < 256; ++second) {
            const std::string two = one + static_cast<char>(second);
            check(two);
            for (const char third : after) check(two + third);
        }
    }
}

// Long texts of random bytes, most of them codes of two bytes; the walk of the marking
// conversions (one 〓 for each byte that begins no character, then on with the next byte)
// gives the same whether each step is taken by the table or by the platform.
TEST(Cp932Utf8TableTest, ConvertsLongRandomTextsAsThePlatformDoes) {
    std::mt19937 random(932);
    const auto randomByte = [&] {
        switch (random() % 4) {
        case 0: return static_cast<char>(random() % 0x80);
        case 1: return static_cast<char>(0x81 + random() % 0x1F);  // first bytes of JIS rows
        case 2: return static_cast<char>(0xE0 + random() % 0x20);  // later first bytes, user rows, no CP932
        default: return static_cast<char>(random());
        }
    };
    for (int round = 0; round < 200; ++round) {
        std::string text(1 + random() % 20000, '\0');
        for (char& byte : text) byte = randomByte();
        for (std::string_view rest = text; !rest.empty();) {
            const Converted byTable = ByTable(rest);
            ASSERT_EQ(byTable, ByPlatform(rest)) << "round " << round << " at " << text.size() - rest.size();
            rest.remove_prefix(byTable.taken == rest.size() ? byTable.taken : byTable.taken + 1);
        }
    }
}

}  // namespace

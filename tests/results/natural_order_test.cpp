// The natural order of location marks: numbers by value in any of their writings, other codes
// by code, checked on a table of cases and against a model on random marks.
#include "results/natural_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "tests/search/test_support.h"

namespace {

bool Before(std::string_view a, std::string_view b) { return NaturalOrderKey(a) < NaturalOrderKey(b); }

TEST(NaturalOrder, NumbersGoByValueInEveryWriting) {
    // Each list in its natural order (UTF-8, compared as CP932).
    const std::vector<std::vector<std::string>> orders = {
        {"巻一", "巻二", "巻三", "巻四", "巻五", "巻六"},
        {"巻九", "巻十", "巻十一", "巻十九", "巻二十", "巻二十一", "巻九十九", "巻百", "巻百一", "巻百十", "巻二百",
         "巻千", "巻千二百三十四"},
        {"巻一〇", "巻一一", "巻九九", "巻一〇〇"},  // digits alone, place by place
        {"２", "９", "１０", "１１"},
        {"2", "9", "10", "011", "12"},
        {"巻〇", "巻1", "巻１", "巻一", "巻2"},  // the same value: by their codes
        {"【巻一・００１】", "【巻一・００２】", "【巻一・０１０】", "【巻一】", "【巻二】"},  // ・ 81 45, 】 81 7A
        {"", "巻", "巻一", "巻下", "巻上"},  // a text before the texts it begins; a number before a code
        {"a", "a2", "a10", "b"},
        {"一二三四五六七八九〇一二三四五六七八九〇一二三", "一二三四五六七八九〇一二三四五六七八九〇一二三四"},
    };
    for (const auto& order : orders) {
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            EXPECT_TRUE(Before(Sj(order[i]), Sj(order[i + 1]))) << order[i] << " before " << order[i + 1];
            EXPECT_FALSE(Before(Sj(order[i + 1]), Sj(order[i]))) << order[i + 1] << " after " << order[i];
        }
    }
}

// A mark of the model: a code, a number written one of four ways, and a code after it; the
// model knows the number's value.
struct Mark {
    std::string text;  // CP932
    std::string head;  // the codes before the number, and after it
    unsigned value;
    std::string tail;
};

std::string Traditional(unsigned n) {
    static const char* const digits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    std::string text;
    const struct {
        unsigned unit;
        const char* name;
    } places[] = {{1000, "千"}, {100, "百"}, {10, "十"}};
    for (const auto& place : places) {
        const unsigned d = n / place.unit % 10;
        if (d == 0) continue;
        if (d > 1) text += digits[d];
        text += place.name;
    }
    if (n % 10 != 0) text += digits[n % 10];
    return n == 0 ? "〇" : text;
}

std::string PlaceByPlace(unsigned n, const char* const (&digits)[10]) {
    std::string text;
    for (const char c : std::to_string(n)) text += digits[c - '0'];
    return text;
}

Mark RandomMark(std::mt19937& random) {
    static const char* const heads[] = {"巻", "第", "a", "上", "・"};
    static const char* const kanji[] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static const char* const wide[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    Mark mark;
    mark.head = Sj(heads[random() % 5]);
    mark.tail = random() % 2 ? Sj(heads[random() % 5]) : "";
    mark.value = random() % 3 ? random() % 30 : random() % 3000;
    std::string number;
    switch (random() % 4) {
        case 0: number = Traditional(mark.value); break;
        case 1: number = PlaceByPlace(mark.value, kanji); break;
        case 2: number = PlaceByPlace(mark.value, wide); break;
        default: number = std::string(random() % 3, '0') + std::to_string(mark.value); break;
    }
    mark.text = mark.head + Sj(number) + mark.tail;
    return mark;
}

// The model's order: head by codes, then the value, then the tail by codes (nothing first),
// then the whole text by codes.
bool ModelBefore(const Mark& a, const Mark& b) {
    if (a.head != b.head) return a.head < b.head;
    if (a.value != b.value) return a.value < b.value;
    if (a.tail != b.tail) return a.tail < b.tail;
    return a.text < b.text;
}

TEST(NaturalOrder, AgreesWithAModelOnRandomMarks) {
    std::mt19937 random(28);
    for (int i = 0; i < 20'000; ++i) {
        const Mark a = RandomMark(random);
        const Mark b = RandomMark(random);
        // The heads all lie outside the numerals, so a tail never joins the number.
        ASSERT_EQ(Before(a.text, b.text), ModelBefore(a, b)) << Cp932ToUtf8(a.text) << " " << Cp932ToUtf8(b.text);
    }
}

}  // namespace

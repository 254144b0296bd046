#include "search/key_units.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

struct Cut {
    std::vector<std::string> units;
    std::string errors;
    bool operator==(const Cut&) const = default;
};

Cut CutOf(const std::string& key) {
    Cut cut;
    CutKeyUnits(
        key, [&](KeyUnit unit) { cut.units.push_back(key.substr(unit.offset, unit.length)); },
        [&](char byte) { cut.errors.push_back(byte); });
    return cut;
}

}  // namespace

TEST(CutKeyUnits, FollowsTheStateTable) {
    const struct {
        std::string key;
        Cut cut;
    } cases[] = {
        {Sj("国体"), {{Sj("国"), Sj("体")}, ""}},
        {"abcde", {{"ab", "cd", "e"}, ""}},
        // A unit may join a single-byte character and a first byte.
        {Sj("a国"), {{"a\x8d", "\x91"}, ""}},
        {"&x1;", {{"&x1;"}, ""}},
        {"a;", {{"a;"}, ""}},
        {";", {{}, ";"}},
        {"ab;cd", {{"ab", "cd"}, ";"}},
        {"&;", {{}, ";"}},
        // The second "&" is an error and then opens a reference of its own, left open.
        {"&&a", {{}, "&"}},
        // A first byte inside a reference is an error and then starts a unit.
        {Sj("&国"), {{Sj("国")}, "\x8d"}},
        {Sj("&a国;"), {{Sj("国")}, "\x8d;"}},
        {"ab&cd", {{"ab"}, ""}},
        {"", {{}, ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(CutOf(c.key), c.cut) << c.key;
}

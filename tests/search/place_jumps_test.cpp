// The jumps of a decoder's places against a plain list of them, on random jumps: short and long
// distances, shifts that grow by little and by more than a step holds, places asked for in
// order and at random; and with the jumps before a place forgotten now and then, as a decoder
// forgets them while it reads on, the places from there on.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "search/place_jumps.h"

namespace {

TEST(PlaceJumps, ShiftsAsAListOfTheJumpsSays) {
    std::mt19937_64 random(5);
    for (int round = 0; round < 50; ++round) {
        PlaceJumps jumps;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> list = {{0, 0}};
        std::uint64_t place = 0, shift = 0;
        for (std::size_t n = random() % 300; n > 0; --n) {
            place += random() % 8 == 0 ? (random() % 3) << 32 : random() % 40;
            shift += random() % 16 == 0 ? (std::uint64_t{1} << 32) + random() % 9 : random() % 30;
            jumps.JumpTo(place, shift);
            list.emplace_back(place, shift);
        }
        auto expected = [&](std::uint64_t at) {
            std::uint64_t found = 0;
            for (const auto& [from, by] : list) {
                if (from <= at) found = by;
            }
            return found;
        };
        for (const auto& [from, by] : list) {
            for (const std::uint64_t at : {from, from + 1, from == 0 ? 0 : from - 1}) {
                ASSERT_EQ(jumps.ShiftAt(at), expected(at)) << "round " << round << ", place " << at;
            }
        }
        for (int ask = 0; ask < 200; ++ask) {
            const std::uint64_t at = random() % (place + 2);
            ASSERT_EQ(jumps.ShiftAt(at), expected(at)) << "round " << round << ", place " << at;
        }
    }
}

TEST(PlaceJumps, ShiftsAsAListOfTheJumpsSaysFromWhereTheyWereForgotten) {
    std::mt19937_64 random(6);
    for (int round = 0; round < 20; ++round) {
        PlaceJumps jumps;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> list = {{0, 0}};
        std::uint64_t place = 0, shift = 0, forgotten = 0;
        auto expected = [&](std::uint64_t at) {
            const auto after = std::upper_bound(list.begin(), list.end(), at,
                                                [](std::uint64_t p, const auto& jump) { return p < jump.first; });
            return (after - 1)->second;
        };
        // Enough jumps for many anchors to be forgotten, several times over.
        for (std::size_t n = 200'000 + random() % 100'000; n > 0; --n) {
            place += 1 + random() % 40;
            shift += random() % 30;
            jumps.JumpTo(place, shift);
            list.emplace_back(place, shift);
            if (random() % 500 == 0) {
                forgotten += random() % (place - forgotten + 1);
                jumps.ForgetBefore(forgotten);
            }
            if (random() % 50 == 0) {
                const std::uint64_t at = forgotten + random() % (place - forgotten + 2);
                ASSERT_EQ(jumps.ShiftAt(at), expected(at)) << "round " << round << ", place " << at;
            }
        }
        for (int ask = 0; ask < 2000; ++ask) {
            const std::uint64_t at = forgotten + random() % (place - forgotten + 2);
            ASSERT_EQ(jumps.ShiftAt(at), expected(at)) << "round " << round << ", place " << at;
        }
    }
}

}  // namespace

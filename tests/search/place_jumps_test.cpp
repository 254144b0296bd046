// The jumps of a decoder's places against a plain list of them, on random jumps: short and long
// distances, shifts that grow by little and by more than a step holds, places asked for in
// order and at random.
#include <gtest/gtest.h>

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

}  // namespace

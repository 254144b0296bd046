/*
 * Checks the status text of a running search: digits grouped by thousands, the percentage rounded
 * down and held at 100, and the file or byte part left out when its total is 0.
 */
#include "app/search_progress_text.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchProgressText, SaysHowFarTheSearchHasComeAndHowToStopIt) {
    // The largest 64-bit value: multiplying it by 100 for the percentage would overflow.
    constexpr std::uint64_t kMost = 18446744073709551615u;
    const struct {
        SearchProgress::State state;
        const char* text;
    } cases[] = {
        {{0, 0, 0, 0}, "検索中  Escで中止"},
        {{65536, 2469134, 0, 0}, "検索中 65,536/2,469,134バイト (2%)  Escで中止"},
        {{999, 1000, 0, 0}, "検索中 999/1,000バイト (99%)  Escで中止"},
        {{1000, 1000, 0, 0}, "検索中 1,000/1,000バイト (100%)  Escで中止"},
        // The file grew while it was read.
        {{1200, 1000, 0, 0}, "検索中 1,200/1,000バイト (100%)  Escで中止"},
        {{kMost, kMost, 0, 0}, "検索中 18,446,744,073,709,551,615/18,446,744,073,709,551,615バイト (100%)  Escで中止"},
        {{0, 0, 0, 3}, "検索中 0/3ファイル  Escで中止"},
        {{500, 2000, 1234, 5000}, "検索中 1,234/5,000ファイル 500/2,000バイト (25%)  Escで中止"},
    };
    for (const auto& c : cases) EXPECT_EQ(SearchProgressText(c.state), c.text) << c.text;
}

}  // namespace

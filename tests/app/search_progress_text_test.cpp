#include "app/search_progress_text.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchProgressText, SaysHowFarTheSearchHasComeAndHowToStopIt) {
    using Unit = SearchProgress::Unit;
    const struct {
        SearchProgress::State state;
        const char* text;
    } cases[] = {
        {{Unit::Bytes, 0, 0}, "検索中  Escで中止"},
        {{Unit::Bytes, 65536, 2469134}, "検索中 65,536/2,469,134バイト (2%)  Escで中止"},
        {{Unit::Bytes, 999, 1000}, "検索中 999/1,000バイト (99%)  Escで中止"},
        // The text may end before the file's size: a byte 0x1A, CRs dropped before LFs.
        {{Unit::Bytes, 1000, 1000}, "検索中 1,000/1,000バイト (100%)  Escで中止"},
        {{Unit::Bytes, 18446744073709551615u, 18446744073709551615u},
         "検索中 18,446,744,073,709,551,615/18,446,744,073,709,551,615バイト (100%)  Escで中止"},
        {{Unit::Files, 0, 3}, "検索中 0/3ファイル  Escで中止"},
        {{Unit::Files, 1234, 5000}, "検索中 1,234/5,000ファイル  Escで中止"},
    };
    for (const auto& c : cases) EXPECT_EQ(SearchProgressText(c.state), c.text) << c.text;
}

}  // namespace

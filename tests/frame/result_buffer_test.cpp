/*
 * Checks how result lines reach the view: each accepted line shows the whole text gathered so far,
 * and a line that would not fit is refused with an error box.
 */
#include "frame/result_buffer.h"

#include <gtest/gtest.h>

#include "tests/search/test_support.h"
#include "texts/cp932_texts.h"

namespace {

// Copies every text it is given, so a test can compare each intermediate state and not just the
// last.
class RecordedView final : public ResultView {
public:
    void ShowResultText(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

}  // namespace

TEST(ResultBuffer, ShowsTheWholeTextAfterEveryLine) {
    RecordedView view;
    RecordedMessages messages;
    ResultBuffer buffer(view, messages);
    EXPECT_TRUE(buffer.AppendResultLine("one"));
    EXPECT_TRUE(buffer.AppendResultLine(""));
    // A line's own CR LF is kept and another added, hence "two\r\n\r\n" below.
    EXPECT_TRUE(buffer.AppendResultLine("two\r\n"));
    EXPECT_EQ(view.shown, (std::vector<std::string>{"one\r\n", "one\r\n\r\n", "one\r\n\r\ntwo\r\n\r\n"}));
    buffer.EmptyResult();
    EXPECT_TRUE(buffer.Text().empty());
}

TEST(ResultBuffer, ALineThatWouldNotFitIsNotWritten) {
    RecordedView view;
    RecordedMessages messages;
    ResultBuffer buffer(view, messages);
    const std::string line(ResultBuffer::kCapacity - 3, 'x');  // with its CR LF, exactly full
    EXPECT_TRUE(buffer.AppendResultLine(line));
    // Even an empty line needs two bytes for its CR LF, and the text already holds kCapacity - 3 +
    // 2 = kCapacity - 1.
    EXPECT_FALSE(buffer.AppendResultLine(""));
    EXPECT_EQ(buffer.Text().size(), ResultBuffer::kCapacity - 1);
    EXPECT_EQ(messages.shown, (std::vector<ShownMessage>{{"Error", std::string(texts::kMsgResultBufferFull)}}));
}

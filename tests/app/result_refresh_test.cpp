/*
 * Drives a ResultRefresh with a fake text control and a clock the tests move by hand, so the
 * throttling is checked without waiting. Show takes the whole result so far and writes at most
 * once an interval; text held back stays pending until a later Show or Finish. A write appends
 * when the result continues what the view holds, and replaces the text when it does not or the
 * view was edited.
 */
#include "app/result_refresh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A text control that records what was done to it, on a clock the test moves.
class FakeTarget final : public ResultRefresh::Target {
public:
    void ReplaceText(std::string_view text) override {
        text_ = text;
        ++replaces;
    }
    void AppendText(std::string_view text) override {
        text_ += text;
        appended += text.size();
    }
    bool ChangedSinceWritten() const override { return edited; }
    void Repaint() override {
        ++repaints;
        // Only typing after the last write counts as an edit.
        edited = false;
    }
    void ScheduleFinish() override { ++finishRequests; }
    void Type(const std::string& text) {
        text_ += text;
        edited = true;
    }

    std::string text_;
    int replaces = 0, repaints = 0, finishRequests = 0;
    std::size_t appended = 0;
    bool edited = false;
};

struct Fixture {
    FakeTarget target;
    std::chrono::steady_clock::time_point now{};
    // Declared last, since it takes target and a lambda that reads now through this; in a copied
    // Fixture both would still refer to the old one.
    ResultRefresh refresh{target, [this] { return now; }};
};

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

TEST(ResultRefresh, ManyLinesWithinOneIntervalAreOneWriteAndTheEndWritesTheRest) {
    Fixture f;
    const std::string all = Lines(1000);
    f.refresh.Show("");
    for (std::size_t end = 0; (end = all.find("\r\n", end)) != std::string::npos;) {
        end += 2;
        f.refresh.Show(std::string_view(all).substr(0, end));
        f.now += 1ms;
    }
    // One write every 100 ms of the 1000 ms, each only what was new, and one at the end.
    EXPECT_LE(f.target.repaints, 12);
    // One request covers all the pending text, however many Show calls are held back.
    EXPECT_EQ(f.target.finishRequests, 1);
    EXPECT_NE(f.target.text_, all);
    f.refresh.Finish();
    EXPECT_EQ(f.target.text_, all);
    // No byte was appended twice.
    EXPECT_EQ(f.target.appended, all.size());
    EXPECT_EQ(f.target.replaces, 0);  // the result continued the empty view throughout
}

TEST(ResultRefresh, TextTypedIntoTheViewIsReplacedAtTheNextWrite) {
    Fixture f;
    const std::string first = Lines(2), second = Lines(3);
    f.refresh.Show(first);
    f.target.Type("typed");
    f.now += 1s;
    f.refresh.Show(second);
    // The second text continues the first, so appending would do but for what was typed in
    // between.
    EXPECT_EQ(f.target.text_, second);
}

TEST(ResultRefresh, ANewResultThatDoesNotContinueTheOldIsWrittenWhole) {
    Fixture f;
    f.refresh.Show("old result\r\n");
    f.now += 1s;
    f.refresh.Show("new result, longer than the old\r\n");
    EXPECT_EQ(f.target.text_, "new result, longer than the old\r\n");
    EXPECT_EQ(f.target.replaces, 1);
}

TEST(ResultRefresh, FinishWithNothingPendingChangesNothing) {
    Fixture f;
    f.refresh.Show("a\r\n");
    // The first Show writes at once, so nothing is left for Finish.
    const int repaints = f.target.repaints;
    f.refresh.Finish();
    EXPECT_EQ(f.target.repaints, repaints);
    EXPECT_FALSE(f.refresh.Pending());
}

}  // namespace

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/message_reporter.h"
#include "platform/result_view.h"
#include "results/result_sink.h"

// The program's one result text, of fixed size. A line that would not fit is not written:
// the buffer says so once and the search stops.
class ResultBuffer final : public ResultSink {
public:
    static constexpr std::size_t kCapacity = 1'500'000;  // bytes, the ending zero byte included

    ResultBuffer(ResultView& view, MessageReporter& messages);

    bool AppendResultLine(std::string_view line) override;
    void EmptyResult() override;
    // The result in another order, as long as it was: the whole text at once, shown once.
    void ReplaceResult(std::string_view text);
    std::string_view Text() const { return text_; }
    // A line did not fit since the result was last emptied.
    bool Overflowed() const { return overflowed_; }

private:
    std::string text_;
    bool overflowed_ = false;
    ResultView& view_;
    MessageReporter& messages_;
};

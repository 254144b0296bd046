#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "platform/message_reporter.h"
#include "platform/outside_codes.h"
#include "results/result_sink.h"

// Streams the result text to a file as the result buffer would hold it, line by line with
// CR LF, in the output encoding. No size limit. The lines are handed to the file in blocks:
// Flush hands over the last one, and must come before anything else writes to the file.
class StreamResultSink final : public ResultSink {
public:
    StreamResultSink(std::FILE* out, OutputEncoding encoding);
    bool AppendResultLine(std::string_view line) override;
    // False when the file did not take all the text.
    bool Flush();

private:
    static constexpr std::size_t kBlockSize = std::size_t{1} << 16;

    std::FILE* out_;
    OutputEncoding encoding_;
    const OutsideCodes& outside_ = OutsideCodes::Get();
    std::string block_;  // grows past kBlockSize only for a longer line
    std::string lastLine_, lastUtf8_;  // the line written last and its UTF-8
    bool failed_ = false;
};

// Prints every message as one line "CAPTION: TEXT" and counts them.
class StreamMessageReporter final : public MessageReporter {
public:
    StreamMessageReporter(std::FILE* out, OutputEncoding encoding) : out_(out), encoding_(encoding) {}
    void ShowMessage(std::string_view text, std::string_view caption) override;
    std::size_t Count() const { return count_; }

private:
    std::FILE* out_;
    OutputEncoding encoding_;
    std::size_t count_ = 0;
};

#include "cli/stream_output.h"

#include "platform/encoding.h"

namespace {

bool WriteText(std::FILE* out, OutputEncoding encoding, std::string_view cp932) {
    if (encoding == OutputEncoding::Utf8) {
        const std::string utf8 = Cp932ToUtf8(cp932);
        return std::fwrite(utf8.data(), 1, utf8.size(), out) == utf8.size();
    }
    return std::fwrite(cp932.data(), 1, cp932.size(), out) == cp932.size();
}

}  // namespace

StreamResultSink::StreamResultSink(std::FILE* out, OutputEncoding encoding) : out_(out), encoding_(encoding) {
    block_.reserve(kBlockSize);
}

bool StreamResultSink::AppendResultLine(std::string_view line) {
    // A CP932 byte is at most three bytes of UTF-8 (a half-width katakana, a geta mark).
    const std::size_t most = (encoding_ == OutputEncoding::Utf8 ? 3 : 1) * line.size() + 2;
    if (block_.size() + most > kBlockSize) Flush();
    if (encoding_ == OutputEncoding::Utf8) {
        // A GREP record with many hits is written once for each: it is converted once.
        if (line != lastLine_) {
            lastLine_.assign(line);
            lastUtf8_.clear();
            AppendCp932AsUtf8(line, lastUtf8_);
        }
        block_.append(lastUtf8_);
    } else if (outside_.AnyGiven()) {
        AppendCp932EscapingOutside(line, block_);
    } else {
        block_.append(line);  // the common case, and all of a search of CP932 files, at no cost
    }
    block_.append("\r\n");
    return !failed_;
}

bool StreamResultSink::Flush() {
    // A failure sticks: after it the short circuit skips fwrite, so later blocks are dropped and
    // every later call returns false.
    failed_ = failed_ || std::fwrite(block_.data(), 1, block_.size(), out_) != block_.size();
    block_.clear();
    return !failed_;
}

void StreamMessageReporter::ShowMessage(std::string_view text, std::string_view caption) {
    ++count_;
    std::string line(caption.empty() ? kApplicationTitle : caption);
    line.append(": ").append(text).append("\n");
    WriteText(out_, encoding_, line);
    std::fflush(out_);
}

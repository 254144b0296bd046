#include "cli/stream_output.h"

#include "platform/encoding.h"

namespace {

bool WriteText(std::FILE* out, TextEncoding encoding, std::string_view cp932) {
    if (encoding == TextEncoding::Utf8) {
        const std::string utf8 = Cp932ToUtf8(cp932);
        return std::fwrite(utf8.data(), 1, utf8.size(), out) == utf8.size();
    }
    return std::fwrite(cp932.data(), 1, cp932.size(), out) == cp932.size();
}

}  // namespace

StreamResultSink::StreamResultSink(std::FILE* out, TextEncoding encoding) : out_(out), encoding_(encoding) {
    block_.reserve(kBlockSize);
}

void StreamResultSink::Append(std::string_view text) {
    if (block_.size() + text.size() > kBlockSize) Flush();
    if (text.size() > kBlockSize) {
        failed_ = failed_ || std::fwrite(text.data(), 1, text.size(), out_) != text.size();
    } else {
        block_.append(text);
    }
}

bool StreamResultSink::AppendResultLine(std::string_view line) {
    if (encoding_ == TextEncoding::Utf8) {
        Append(Cp932ToUtf8(line));
    } else {
        Append(line);
    }
    Append("\r\n");
    return !failed_;
}

bool StreamResultSink::Flush() {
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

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

bool StreamResultSink::AppendResultLine(std::string_view line) {
    pending_.assign(line).append("\r\n");
    return WriteText(out_, encoding_, pending_);
}

void StreamMessageReporter::ShowMessage(std::string_view text, std::string_view caption) {
    ++count_;
    std::string line(caption.empty() ? kApplicationTitle : caption);
    line.append(": ").append(text).append("\n");
    WriteText(out_, encoding_, line);
    std::fflush(out_);
}

/*
 * Keeps the result as one string and hands the view the whole text after each appended line.
 */
#include "frame/result_buffer.h"

#include "texts/cp932_texts.h"

ResultBuffer::ResultBuffer(ResultView& view, MessageReporter& messages)
    : view_(view), messages_(messages) {
    text_.reserve(kCapacity);
}

bool ResultBuffer::AppendResultLine(std::string_view line) {
    // The 2 is the "\r\n", the 1 the ending zero byte: an empty buffer takes a line of up to
    // 1,499,997 bytes.
    if (text_.size() + line.size() + 2 > kCapacity - 1) {
        overflowed_ = true;
        messages_.ShowMessage(texts::kMsgResultBufferFull, texts::kCaptionError);
        return false;
    }
    text_.append(line).append("\r\n");
    view_.ShowResultText(text_);
    return true;
}

void ResultBuffer::EmptyResult() {
    text_.clear();
    overflowed_ = false;
}

void ResultBuffer::ReplaceResult(std::string_view text) {
    text_.assign(text);
    view_.ShowResultText(text_);
}

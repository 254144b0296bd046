/*
 * Holds back what an output writes during a search and gives it out again with the hits sorted.
 * Captured() picks the buffer by the state of the events: hitBytes_ inside a hit or a grouped file
 * start, head_ before the first sorter entry, tail_ after it. The two write methods are for use
 * once the search has ended.
 */
#include "results/sorted_output.h"

bool SortedOutput::LineCapture::AppendResultLine(std::string_view line) {
    owner_.Captured().append(line).append("\r\n");
    return true;
}

void SortedOutput::LineCapture::EmptyResult() {
    owner_.head_.clear();
    owner_.tail_.clear();
}

bool SortedOutput::WriteBytes(std::string_view bytes) {
    Captured().append(bytes);
    return true;
}

void SortedOutput::OnSearchStart() {
    sorter_ = HitSorter(sorter_.Budget());
    // Zeroed before the output hears of the start, so that what it writes then goes to head_.
    hits_ = 0;
    files_ = 0;
    output_->OnSearchStart();
}

Flow SortedOutput::OnFileStart(std::string_view path, TextEncoding encoding) {
    file_.assign(path);
    ++files_;
    if (!groupByFile_) return output_->OnFileStart(path, encoding);
    // The file's start is an entry of its own, first of the file's.
    hitBytes_.clear();
    inHit_ = true;
    const Flow flow = output_->OnFileStart(path, encoding);
    inHit_ = false;
    StartKey();
    if (!sorter_.Add(key_, hits_++, hitBytes_)) return Flow::Fail;
    return flow;
}

void SortedOutput::StartKey() {
    key_.clear();
    if (!groupByFile_) return;
    // Most significant byte first, so that unsigned byte order is file order: file 258 gives 00 00
    // 01 02.
    for (int shift = 24; shift >= 0; shift -= 8) key_.push_back(static_cast<char>((files_ >> shift) & 0xFF));
}

Flow SortedOutput::OnHit(const SearchHit& hit) {
    hitBytes_.clear();
    inHit_ = true;
    const Flow flow = output_->OnHit(hit);
    inHit_ = false;
    StartKey();
    AppendSortKey(key_, cutter_.Cut(hit, file_), order_);
    if (!sorter_.Add(key_, hits_++, hitBytes_)) return Flow::Fail;
    return flow;
}

bool SortedOutput::WriteLinesTo(ResultSink& sink) {
    const auto lines = [&](std::string_view text) {
        for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos; text.remove_prefix(end + 2)) {
            if (!sink.AppendResultLine(text.substr(0, end))) return false;
        }
        return true;
    };
    // A line refused in the head keeps the hits and the tail from being written.
    return lines(head_) && sorter_.WriteInOrder(lines) && lines(tail_);
}

bool SortedOutput::WriteBytesTo(const HitSorter::Writer& write) {
    return write(head_) && sorter_.WriteInOrder(write) && write(tail_);
}

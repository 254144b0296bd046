/*
 * Builds a list of hits from search events and works out which line of the result text each hit
 * falls on, without reading that text. Keys, hits and, where files are named, file starts move
 * nextLine_ on by the lines they take, so events must come in the order the lines are written. Hit
 * texts go into one growing store_, and each ResultHit holds offsets into it. Trimming and
 * reordering change the hit list alone.
 */
#include "results/result_hits.h"

#include <algorithm>
#include <utility>

#include "results/code_text.h"
#include "platform/cp932_bytes.h"
#include "results/hit_context.h"
#include "texts/cp932_texts.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The lines of a key header: the key line and "検索結果：", whose own line end leaves an empty
// line after it.
const std::size_t kKeyHeaderLines = 2 + CountResultLines(texts::kResultHeader);

}  // namespace

std::size_t CountResultLines(std::string_view text) {
    std::size_t lines = 0;
    for (std::size_t at = text.find(kLineEnd); at != std::string_view::npos; at = text.find(kLineEnd, at + 2)) {
        ++lines;
    }
    return lines;
}

void ResultHits::SetKind(ResultKind kind) {
    kind_ = kind;
    Clear();
}

// The kind and the notation, regex and file-line settings stay. The record's location offsets and
// column count are not reset here: the first hit of a record sets them anew.
void ResultHits::Clear() {
    hits_.clear();
    forms_.clear();
    files_.clear();
    fileBytes_.clear();
    fileStamps_.clear();
    fileEncodings_.clear();
    store_.clear();
    nextLine_ = 0;
}

Flow ResultHits::OnKey(std::span<const std::string> forms) {
    forms_.assign(forms.begin(), forms.end());
    nextLine_ += kKeyHeaderLines;
    return Flow::Go;
}

Flow ResultHits::OnFileStart(std::string_view path, TextEncoding encoding) {
    files_.emplace_back(path);
    fileEncodings_.push_back(encoding);
    fileBytes_.push_back(0);
    fileStamps_.emplace_back();
    if (FileLines()) ++nextLine_;
    return Flow::Go;
}

Flow ResultHits::OnHit(const SearchHit& hit) {
    const HitContextSlots slots = ContextSlotsOf(hit);
    // Later hits of the same record reuse these two offsets, so a location is stored once for them
    // all.
    if (hit.firstInRecord) {
        recordLocationBegin_ = store_.size();
        for (CharCode code : hit.location) AppendCodeText(store_, code);
        recordLocationEnd_ = store_.size();
    }
    const auto store = [&](std::size_t from, std::size_t to) {
        AppendCodesText(store_, hit.record.subspan(from, to - from));
        return store_.size();
    };
    const std::size_t contextBegin = store_.size();
    // The three calls must run in this order with nothing else appended between them: the end each
    // one returns is also where the next text begins.
    const std::size_t matchBegin = store(slots.from, slots.matchFrom);
    const std::size_t matchEnd = store(slots.matchFrom, slots.matchTo);
    const std::size_t contextEnd = store(slots.matchTo, slots.to);
    ResultHit& kept = hits_.emplace_back();
    kept.file = files_.empty() ? 0 : files_.size() - 1;
    // Looked at once per file, and only for a file with hits: most files of a GREP have none.
    if (!files_.empty() && hit.firstInRecord && !fileStamps_.back()) fileStamps_.back() = StampOfFile(files_.back());
    kept.form = hit.form;
    kept.fileOrder = hits_.size() - 1;
    kept.firstLine = hit.firstLine;
    kept.lastLine = hit.lastLine;
    kept.recordBegin = hit.recordBegin;
    kept.recordEnd = hit.recordEnd;
    kept.hitBegin = hit.hitBegin;
    kept.hitEnd = hit.hitEnd;
    kept.paired = hit.where.paired;
    kept.textLine = nextLine_;
    kept.textLines = hit.where.paired ? 2 : 1;
    if (regex_ && kind_ == ResultKind::Grep) kept.textColumn = TextColumnOf(hit);
    kept.locationBegin = recordLocationBegin_;
    kept.locationEnd = recordLocationEnd_;
    kept.contextBegin = contextBegin;
    kept.matchBegin = matchBegin;
    kept.matchEnd = matchEnd;
    kept.contextEnd = contextEnd;
    nextLine_ += kept.textLines;
    return Flow::Go;
}

std::size_t ResultHits::TextColumnOf(const SearchHit& hit) {
    // The hits of a record come in the order of their places, so its text is counted once.
    if (hit.firstInRecord || hit.where.position < columnSlot_) {
        columnSlot_ = hit.textStart;
        columnCount_ = 0;
        columnLeadOpen_ = false;
    }
    const auto countByte = [&](unsigned char byte) {
        // The byte after a lead byte belongs to a character already counted: 0x41 0x8C 0x9F counts
        // as 2. The flag outlives the call, so a pair stays one character when counting pauses
        // between its bytes.
        if (std::exchange(columnLeadOpen_, false)) return;
        ++columnCount_;
        columnLeadOpen_ = IsCp932LeadByte(byte);
    };
    for (; columnSlot_ < hit.where.position; ++columnSlot_) {
        char text[2];
        const char* const end = WriteCodeText(text, hit.record[columnSlot_]);
        for (const char* byte = text; byte != end; ++byte) countByte(static_cast<unsigned char>(*byte));
    }
    return columnCount_;
}

void ResultHits::OnFileRead(std::uint64_t bytes) {
    if (!fileBytes_.empty()) fileBytes_.back() = bytes;
}

std::size_t ResultHits::FilesWithHits() const {
    std::vector<bool> holds(files_.size());
    for (const ResultHit& hit : hits_) holds[hit.file] = true;
    return static_cast<std::size_t>(std::count(holds.begin(), holds.end(), true));
}

void ResultHits::KeepWithin(std::size_t textLines) {
    std::erase_if(hits_, [&](const ResultHit& hit) { return hit.textLine + hit.textLines > textLines; });
}

std::vector<ResultHits::LineSpan> ResultHits::FileLineSpans() const {
    std::vector<LineSpan> spans(files_.size());
    std::vector<bool> seen(spans.size(), false);
    for (const ResultHit& hit : hits_) {
        LineSpan& span = spans[hit.file];
        // The first hit seeds the span, since the default first of 0 would otherwise win the min
        // below.
        if (!seen[hit.file]) span = {hit.textLine, hit.textLine};
        seen[hit.file] = true;
        span.first = std::min(span.first, hit.textLine);
        span.end = std::max(span.end, hit.textLine + hit.textLines);
    }
    return spans;
}

void ResultHits::Reorder(std::span<const std::size_t> order) {
    if (hits_.empty()) return;
    const std::vector<LineSpan> spans = FileLineSpans();
    std::vector<ResultHit> reordered;
    reordered.reserve(hits_.size());
    std::size_t line = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        ResultHit& hit = reordered.emplace_back(hits_[order[i]]);
        // A change of file restarts the count at that file's old first line, so a file whose hits
        // were split up would get the same lines twice. With a span from 5, a 2-line hit followed
        // by a 1-line hit get 5 and 7.
        if (i == 0 || reordered[i - 1].file != hit.file) line = spans[hit.file].first;
        hit.textLine = line;
        line += hit.textLines;
    }
    hits_ = std::move(reordered);
}

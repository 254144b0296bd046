#include "search/grep_search.h"

#include <algorithm>

#include "search/changed_file.h"
#include "search/code_alignment.h"
#include "search/find_hits.h"
#include "search/key_header.h"
#include "search/mbcs.h"
#include "search/texts.h"

namespace {

constexpr std::size_t kInitialRecordSlots = 20'000;

}  // namespace

GrepSearch::GrepSearch(ResultSink& sink, MessageReporter& messages, std::size_t readBufferSize)
    : sink_(sink), messages_(messages), layout_(sink), reader_(readBufferSize), record_(kInitialRecordSlots) {}

void GrepSearch::SetRecordRule(const SearchSettings& settings) {
    // An empty delimiter setting leaves records at line feeds.
    const auto chosen = settings.UseGrepDelimiter == 1 ? FirstCharCode(settings.GrepDelimiter) : std::nullopt;
    delimiter_ = chosen.value_or(kLineFeedCode);
    ignoreBlanks_ = settings.IgnoreBlanks == 1;
    // Passing over records needs records that are whole lines of the raw text: a record of
    // another delimiter, or one with its blanks left out, may hold a hit its raw text lacks.
    passOver_ = delimiter_ == kLineFeedCode && !ignoreBlanks_ && candidates_.Prepare(key_);
}

bool GrepSearch::GrepFile(const SearchSettings& settings, const std::string& path) {
    key_.PrepareSearchKey(settings, messages_);
    if (!WriteKeyHeader(key_.KeyForms(), sink_)) return false;
    const std::string openPath(UpToZeroByte(path));
    if (!reader_.Open(openPath)) {
        messages_.ShowMessage(texts::kMsgSearchFileError, texts::kCaptionError);
        return true;
    }
    std::string header(texts::kGrepFileOpen);
    header.append(openPath).append(texts::kGrepFileClose);
    if (!sink_.AppendResultLine(header)) return false;

    SetRecordRule(settings);
    length_ = 0;
    line_ = 1;
    firstLine_ = 1;
    recordStart_ = true;
    pendingFirstByte_.reset();
    // A first byte still pending at the end is dropped; the last record is matched.
    Step step = ReadText();
    if (step == Step::Go) step = EndRecord();
    if (step == Step::Go) ReportChangedFile(reader_, openPath, messages_);
    // A record too long for its bound ends this file's search only.
    if (step == Step::RecordFull) messages_.ShowMessage(texts::kMsgRecordBufferFull, texts::kCaptionGrep);
    reader_.Close();
    return step != Step::Stop;
}

GrepSearch::Step GrepSearch::ReadText() {
    for (auto chunk = reader_.NextChunk(); !chunk.empty(); chunk = reader_.NextChunk()) {
        const unsigned char* from = chunk.data();
        const unsigned char* const end = from + chunk.size();
        if (!passOver_) {
            if (const Step step = ReadCodes(from, end, false); step != Step::Go) return step;
            continue;
        }
        // The record the previous chunk left open is read to its end first.
        if (!recordStart_ || pendingFirstByte_) {
            if (const Step step = ReadCodes(from, end, true); step != Step::Go) return step;
        }
        if (from < end) {
            if (const Step step = PassOverRecords(from, end); step != Step::Go) return step;
        }
    }
    return Step::Go;
}

// from starts a record. Records before the next candidate place are counted for their line
// feeds and not read; the record around the place is read and matched.
GrepSearch::Step GrepSearch::PassOverRecords(const unsigned char* from, const unsigned char* end) {
    candidates_.NewText(end);
    while (from < end) {
        const unsigned char* const place = candidates_.Next(from);
        const unsigned char* const lineFeed = LastLineFeedCode(from, place);
        const unsigned char* const recordStart = lineFeed != nullptr ? lineFeed + 1 : from;
        line_ += CountLineFeedCodes(from, recordStart);
        from = recordStart;
        const unsigned char* const recordEnd = place < end ? NextLineFeedCode(recordStart, place, end) : nullptr;
        if (recordEnd != nullptr && static_cast<std::size_t>(recordEnd - recordStart) <= kMaxRecordCodes) {
            if (ReadLine(recordStart, recordEnd) == Step::Stop) return Step::Stop;
            from = recordEnd + 1;
            continue;
        }
        // The open record at the chunk's end, whose end comes with the next chunk, or a line
        // that may pass the bound.
        if (const Step step = ReadCodes(from, end, true); step != Step::Go) return step;
    }
    return Step::Go;
}

// A whole record of a line: begin starts it and lineFeed ends it, so no line-feed code lies
// between and every first byte before lineFeed has its second byte there too.
GrepSearch::Step GrepSearch::ReadLine(const unsigned char* begin, const unsigned char* lineFeed) {
    MakeRecordRoom(static_cast<std::size_t>(lineFeed - begin) + 1);
    CharCode* const codes = record_.data();
    std::size_t length = 0;
    for (const unsigned char* p = begin; p < lineFeed; ++p) {
        if (StartsTwoByteCode(*p)) {
            codes[length++] = static_cast<CharCode>(p[0] << 8 | p[1]);
            ++p;
        } else {
            codes[length++] = *p;
        }
    }
    length_ = length;
    firstLine_ = line_;
    if (EndRecord() == Step::Stop) return Step::Stop;
    ++line_;
    return Step::Go;
}

GrepSearch::Step GrepSearch::ReadCodes(const unsigned char*& from, const unsigned char* end,
                                       bool untilRecordEnd) {
    int pending = pendingFirstByte_ ? *pendingFirstByte_ : -1;
    const unsigned char* p = from;
    bool recordEnded = false;
    while (p < end && !recordEnded) {
        // A slice of the text in which the record can pass its bound by one code at most, as
        // every code takes a byte at least. Room for every byte of it as a code, and the code
        // 0: nothing is tested per code.
        const std::size_t left = length_ < kMaxRecordCodes ? kMaxRecordCodes - length_ : 1;
        const unsigned char* const sliceEnd = p + std::min(static_cast<std::size_t>(end - p), left);
        MakeRecordRoom(length_ + static_cast<std::size_t>(sliceEnd - p) + 1);
        CharCode* const codes = record_.data();
        while (p < sliceEnd) {
            const unsigned char byte = *p++;
            CharCode code;
            if (pending >= 0) {
                code = static_cast<CharCode>(pending << 8 | byte);
                pending = -1;
            } else if (StartsTwoByteCode(byte)) {
                pending = byte;
                continue;
            } else {
                code = byte;
            }
            if (recordStart_) {
                firstLine_ = line_;
                recordStart_ = false;
            }
            if (code == delimiter_) {
                if (EndRecord() == Step::Stop) return Step::Stop;
                if (code == kLineFeedCode) ++line_;
                if (untilRecordEnd) {
                    recordEnded = true;
                    break;
                }
                continue;
            }
            if (code == kLineFeedCode) {
                ++line_;
            } else if (!(ignoreBlanks_ && (code == kSpaceCode || code == kIdeographicSpaceCode))) {
                codes[length_++] = code;
            }
        }
        if (length_ > kMaxRecordCodes) return Step::RecordFull;
    }
    pendingFirstByte_ = pending >= 0 ? std::optional<unsigned char>(static_cast<unsigned char>(pending))
                                     : std::nullopt;
    from = p;
    return Step::Go;
}

void GrepSearch::MakeRecordRoom(std::size_t slots) {
    if (record_.size() < slots) record_.resize(std::min(std::max(slots, record_.size() * 2), kMaxRecordCodes + 2));
}

GrepSearch::Step GrepSearch::EndRecord() {
    record_[length_] = 0;
    recordHasHit_ = false;
    for (std::size_t form = 0; form < key_.KeyFormCount(); ++form) {
        if (MatchGrepRecord(form) == Step::Stop) return Step::Stop;
    }
    length_ = 0;
    recordStart_ = true;
    return Step::Go;
}

GrepSearch::Step GrepSearch::MatchGrepRecord(std::size_t form) {
    const bool go = FindHits(key_.Pattern(form), record_.data(), length_, [&](const Hit& hit) {
        if (!recordHasHit_) {
            layout_.SetRecord(record_.data(), length_, firstLine_, line_);
            recordHasHit_ = true;
        }
        return layout_.WriteGrepHit() && (!hit.paired || layout_.WriteGrepHit());
    });
    return go ? Step::Go : Step::Stop;
}

#include "search/grep_search.h"

#include <algorithm>

#include "search/changed_file.h"
#include "search/code_alignment.h"
#include "search/invalid_bytes.h"
#include "search/mbcs.h"
#include "search/record_hits.h"
#include "texts/cp932_texts.h"

namespace {

constexpr std::size_t kInitialRecordSlots = 20'000;

}  // namespace

GrepSearch::GrepSearch(SearchEvents& events, MessageReporter& messages, std::size_t readBufferSize,
                       TextDecoderFactory makeDecoder)
    : events_(events),
      messages_(messages),
      reader_(readBufferSize),
      makeDecoder_(makeDecoder),
      fileOffsetHits_(events),
      record_(kInitialRecordSlots),
      places_(kInitialRecordSlots) {}

void GrepSearch::SetRecordRule(const SearchSettings& settings) {
    // An empty delimiter setting leaves records at line feeds.
    const auto chosen = settings.UseGrepDelimiter == 1 ? FirstCharCode(settings.GrepDelimiter) : std::nullopt;
    delimiter_ = chosen.value_or(kLineFeedCode);
    ignoreBlanks_ = settings.IgnoreBlanks == 1;
    // A record with its blanks left out, or one of another delimiter, which leaves out the line
    // feeds inside it, may hold a hit whose codes stand apart in the raw text: each of its codes
    // is there all the same, so the needles are single codes then.
    NeedleRules rules;
    if (ignoreBlanks_ || delimiter_ != kLineFeedCode) rules.maxCodes = 1;
    passOver_ = candidates_.Prepare(KeyMatcher(), rules);
    if (passOver_) decoder_->PassOverRecordsWithout(candidates_.Needles(), delimiter_);
}

Flow GrepSearch::GrepFile(const SearchSettings& settings, const std::string& path) {
    key_.PrepareSearchKey(settings, messages_);
    KeyMatcher().PrepareMatcher(key_);
    if (!KeyMatcher().Fault().empty()) {
        // The key is the same for every file: the search ends here.
        messages_.ShowMessage(KeyMatcher().Fault(), texts::kCaptionKeyInput);
        return Flow::Stop;
    }
    Flow flow = events_.OnKey(key_.KeyForms());
    if (flow != Flow::Go) return flow;
    const std::string openPath(UpToZeroByte(path));
    decoder_ = MakeReadingDecoder(makeDecoder_, openPath, InputEncodingOrCp932(settings.InputEncoding),
                                  settings.AozoraNotation != 0);
    if (!decoder_->Open(reader_, openPath)) {
        messages_.ShowMessage(texts::kMsgSearchFileError, texts::kCaptionError);
        return Flow::Go;
    }
    hitEvents_ = &fileOffsetHits_.HitsOf(*decoder_);
    SetRecordRule(settings);
    // Each code of a hit stands in its line as the file has it, where the reading leaves out text.
    if (delimiter_ == kLineFeedCode) {
        NeedleRules single;
        single.maxCodes = 1;
        decoder_->PassOverLinesWithout(KeyMatcher().PrefilterNeedles(single));
    }
    length_ = 0;
    line_ = 1;
    firstLine_ = 1;
    recordStart_ = true;
    pendingFirstByte_.reset();
    recordBegin_ = 0;
    recordFull_ = false;
    flow = events_.OnFileStart(openPath, decoder_->Encoding());
    // A first byte still pending at the end is dropped; the last record is matched.
    if (flow == Flow::Go) flow = ReadText();
    // A file not valid in its encoding: the record it cut is not matched, and the search goes
    // on with the next file.
    const bool invalid = flow == Flow::Go && ReportInvalidBytes(*decoder_, openPath, texts::kCaptionGrep, messages_);
    if (flow == Flow::Go && !invalid) flow = EndRecord(decoder_->TextEndOffset());
    if (flow == Flow::Go) ReportOutsideCodesRanOut(texts::kCaptionGrep, messages_);
    if (flow == Flow::Go) ReportChangedFile(reader_, openPath, messages_);
    if (recordFull_) {
        // A record too long for its bound ends this file's search only.
        messages_.ShowMessage(texts::kMsgRecordBufferFull, texts::kCaptionGrep);
        flow = Flow::Go;
    }
    const std::uint64_t bytesRead = decoder_->FileOffset(decoder_->TextEndOffset());
    reader_.Close();
    return ReportFileEnd(events_, flow, bytesRead);
}

Flow GrepSearch::ReadText() {
    TextDecoder& decoder = *decoder_;
    for (auto chunk = decoder.NextChunk(); !chunk.empty(); chunk = decoder.NextChunk()) {
        const Flow progress = events_.OnProgress(ProgressUnit::FileBytes, decoder.FileOffset(decoder.TextEndOffset()),
                                                 reader_.OpenedStamp().size);
        if (progress != Flow::Go) return progress;
        const unsigned char* from = chunk.data();
        const unsigned char* const end = from + chunk.size();
        chunkPlaces_.Set(decoder, from);
        // A record passed over leaves recordBegin_ behind: with none open, the chunk begins the next.
        decoder.ForgetPlacesBefore(recordStart_ && !pendingFirstByte_ ? decoder.ChunkOffset() : recordBegin_);
        if (!passOver_) {
            if (const Flow flow = ReadCodes(from, end, false); flow != Flow::Go) return flow;
            continue;
        }
        // The record the previous chunk left open is read to its end first.
        if (!recordStart_ || pendingFirstByte_) {
            if (const Flow flow = ReadCodes(from, end, true); flow != Flow::Go) return flow;
        }
        if (from < end) {
            if (const Flow flow = PassOverRecords(from, end); flow != Flow::Go) return flow;
        }
    }
    return Flow::Go;
}

// from starts a record. Records before the next candidate place are counted for their line
// feeds and not read; the record around the place is read and matched.
Flow GrepSearch::PassOverRecords(const unsigned char* from, const unsigned char* end) {
    candidates_.NewText(end);
    while (from < end) {
        const unsigned char* const place = candidates_.Next(from);
        const unsigned char* const delimiter = LastCodeOf(delimiter_, from, place, end);
        const unsigned char* const recordStart = delimiter != nullptr ? delimiter + CodeBytes(delimiter_) : from;
        line_ += CountLineFeedCodes(from, recordStart);
        from = recordStart;
        const unsigned char* const recordEnd = place < end ? NextCodeOf(delimiter_, recordStart, place, end) : nullptr;
        if (recordEnd != nullptr && static_cast<std::size_t>(recordEnd - recordStart) <= kMaxRecordCodes) {
            // Its blanks, or the line feeds inside it, are left out code by code.
            if (ignoreBlanks_ || delimiter_ != kLineFeedCode) {
                if (const Flow flow = ReadCodes(from, end, true); flow != Flow::Go) return flow;
                continue;
            }
            if (const Flow flow = ReadLine(recordStart, recordEnd); flow != Flow::Go) return flow;
            from = recordEnd + 1;
            continue;
        }
        // The open record at the chunk's end, whose end comes with the next chunk, or a line
        // that may pass the bound.
        if (const Flow flow = ReadCodes(from, end, true); flow != Flow::Go) return flow;
    }
    return Flow::Go;
}

// A whole record of a line: begin starts it and lineFeed ends it, so no line-feed code lies
// between and every first byte before lineFeed has its second byte there too.
Flow GrepSearch::ReadLine(const unsigned char* begin, const unsigned char* lineFeed) {
    MakeRecordRoom(static_cast<std::size_t>(lineFeed - begin) + 1);
    CharCode* const codes = record_.data();
    CodePlace* const places = places_.data();
    ChunkPlaces::Cursor cursor = chunkPlaces_.CursorAt(begin);
    recordBegin_ = cursor.OffsetOf(begin);
    std::size_t length = 0;
    for (const unsigned char* p = begin; p < lineFeed; ++p) {
        places[length] = cursor.OffsetOf(p);
        if (StartsTwoByteCode(*p)) {
            // A line feed after a first byte is its second byte, and a CR may have been left
            // out before it.
            if (p[1] == kLineFeedCode && cursor.PassLineFeed(p + 1)) places[length] |= kCarriageReturnInside;
            codes[length++] = static_cast<CharCode>(p[0] << 8 | p[1]);
            ++p;
        } else {
            codes[length++] = *p;
        }
    }
    length_ = length;
    firstLine_ = line_;
    if (const Flow flow = EndRecord(cursor.OffsetOf(lineFeed)); flow != Flow::Go) return flow;
    ++line_;
    return Flow::Go;
}

Flow GrepSearch::ReadCodes(const unsigned char*& from, const unsigned char* end, bool untilRecordEnd) {
    int pending = pendingFirstByte_ ? *pendingFirstByte_ : -1;
    CodePlace pendingPlace = pendingPlace_;
    ChunkPlaces::Cursor cursor = chunkPlaces_.CursorAt(from);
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
        CodePlace* const places = places_.data();
        while (p < sliceEnd) {
            const unsigned char* const at = p;
            const unsigned char byte = *p++;
            CharCode code;
            CodePlace place;
            if (pending >= 0) {
                code = static_cast<CharCode>(pending << 8 | byte);
                pending = -1;
                place = pendingPlace;
                if (byte == kLineFeedCode && cursor.PassLineFeed(at)) place |= kCarriageReturnInside;
            } else if (StartsTwoByteCode(byte)) {
                pending = byte;
                pendingPlace = cursor.OffsetOf(at);
                continue;
            } else {
                code = byte;
                // A line feed's place is right after the byte before it, so that a record ends
                // before a CR left out.
                place = cursor.OffsetOf(at);
                if (code == kLineFeedCode) cursor.PassLineFeed(at);
            }
            if (recordStart_) {
                firstLine_ = line_;
                recordBegin_ = CodeBegin(place);
                recordStart_ = false;
            }
            if (code == delimiter_) {
                if (const Flow flow = EndRecord(CodeBegin(place)); flow != Flow::Go) return flow;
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
                places[length_] = place;
                codes[length_++] = code;
            }
        }
        if (length_ > kMaxRecordCodes) {
            recordFull_ = true;
            return Flow::Stop;
        }
    }
    pendingFirstByte_ = pending >= 0 ? std::optional<unsigned char>(static_cast<unsigned char>(pending))
                                     : std::nullopt;
    pendingPlace_ = pendingPlace;
    from = p;
    return Flow::Go;
}

void GrepSearch::MakeRecordRoom(std::size_t slots) {
    if (record_.size() < slots) {
        record_.resize(std::min(std::max(slots, record_.size() * 2), kMaxRecordCodes + 2));
        places_.resize(record_.size());
    }
}

Flow GrepSearch::EndRecord(std::uint64_t recordEnd) {
    record_[length_] = 0;
    SearchHit hit;
    hit.record = std::span<const CharCode>(record_.data(), length_);
    hit.firstLine = firstLine_;
    hit.lastLine = line_;
    hit.recordBegin = recordBegin_;
    hit.recordEnd = recordEnd;
    if (const Flow flow = ReportRecordHits(KeyMatcher(), hit, places_.data(), *hitEvents_, messages_); flow != Flow::Go) return flow;
    length_ = 0;
    recordStart_ = true;
    return Flow::Go;
}

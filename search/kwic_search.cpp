#include "search/kwic_search.h"

#include <algorithm>
#include <limits>

#include "search/changed_file.h"
#include "search/code_alignment.h"
#include "search/cp932_decoder.h"
#include "search/invalid_bytes.h"
#include "search/kwic_piece_cuts.h"
#include "search/mbcs.h"
#include "search/parallel_grep.h"
#include "search/record_hits.h"
#include "texts/cp932_texts.h"

namespace {

constexpr unsigned char kCarriageReturnByte = 0x0D;
constexpr unsigned char kLineFeedByte = 0x0A;

}  // namespace

KwicSearch::KwicSearch(SearchEvents& events, MessageReporter& messages, std::size_t readBufferSize,
                       TextDecoderFactory makeDecoder)
    : events_(events),
      messages_(messages),
      reader_(readBufferSize),
      makeDecoder_(makeDecoder),
      fileOffsetHits_(events),
      record_(std::make_unique<RecordBuffer>()),
      places_(std::make_unique<std::array<CodePlace, RecordBuffer::kSlots>>()),
      codeFlags_(std::make_unique<KwicCodeFlags>()),
      readBufferSize_(readBufferSize) {
    location_.reserve(kMaxLocationCodes);
    for (std::size_t slot = 0; slot < kLeadSlots; ++slot) record_->codes[slot] = kIdeographicSpaceCode;
}

void KwicSearch::SetMarkers(const SearchSettings& settings) {
    auto& flags = *codeFlags_;
    flags.fill(0);
    flags[kLineFeedCode] |= kBlank;
    flags[kSpaceCode] |= kBlank;
    flags[kIdeographicSpaceCode] |= kBlank;
    flags[kCarriageReturnByte] |= kCarriageReturn;
    delimiter_ = FirstCharCode(settings.Delimiter);
    locationStart_ = FirstCharCode(settings.KwicPosStart);
    locationEnd_ = FirstCharCode(settings.KwicPosEnd);
    exclusionStart_ = FirstCharCode(settings.ExceptStart);
    exclusionEnd_ = FirstCharCode(settings.ExceptEnd);
    const std::pair<std::optional<CharCode>, KwicCodeFlag> markers[] = {
        {exclusionStart_, kExclusionStart},
        {exclusionEnd_, kExclusionEnd},
        {locationStart_, kLocationStart},
        {locationEnd_, kLocationEnd},
        {delimiter_, kDelimiter},
    };
    for (const auto& [marker, flag] : markers) {
        if (marker) flags[*marker] |= flag;
    }
}

// A record stored by the rules holds no more codes than the skim tallies, and its location
// information one or two more (the delimiter when it is a location mark too): a record of at
// most this tally cannot fill either buffer.
constexpr std::size_t kCodesOfAnyRecord = KwicSearch::kMaxLocationCodes - 2;

namespace {

bool HoldsLineBytes(CharCode code) {
    const auto low = static_cast<unsigned char>(code & 0xFF), high = static_cast<unsigned char>(code >> 8);
    return low == kLineFeedByte || low == kCarriageReturnByte || high == kLineFeedByte || high == kCarriageReturnByte;
}

// A lone first byte 0x81 stands for any code that begins with it, "　" of the lead slots too.
bool UnfitForSkim(std::string_view needle) {
    const auto first = static_cast<unsigned char>(needle[0]);
    const CharCode code = needle.size() == 1 ? (first < 0x80 ? first : static_cast<CharCode>(first << 8))
                                             : static_cast<CharCode>(first << 8 | static_cast<unsigned char>(needle[1]));
    return IsBlankCode(code) || HoldsLineBytes(code) || (needle.size() == 1 && first == 0x81);
}

double SkimNeedleCost(std::string_view needle) { return UnfitForSkim(needle) ? 1e12 : NeedleCost(needle); }

}  // namespace

// Records may be passed over when every hit's record holds a needle in its raw bytes: a code of
// every form that the lead slots never hold and the record text must, and a delimiter that is
// no blank. Codes with a line feed or a CR in them are read by the rules, where a CR before an
// LF is left out; so are the markers with one, as their codes would not be seen in the raw
// bytes where the rules see them.
bool KwicSearch::CanPassOverRecords() {
    // A marker that is a lone first byte (a code of it and a zero byte) is left to the rules.
    auto unfitMarker = [&](std::optional<CharCode> marker) {
        return marker && (HoldsLineBytes(*marker) || (*marker >= 0x80 && (*marker & 0xFF) == 0));
    };
    if (!delimiter_ || IsBlankCode(*delimiter_) || unfitMarker(delimiter_) || unfitMarker(locationStart_) ||
        unfitMarker(locationEnd_) || unfitMarker(exclusionStart_) || unfitMarker(exclusionEnd_)) {
        return false;
    }
    NeedleRules rules;
    rules.maxCodes = 1;
    rules.maxNeedles = KwicRecordSkim::kMaxNeedles;
    rules.cost = SkimNeedleCost;
    const std::span<const std::string> needles = KeyMatcher().PrefilterNeedles(rules);
    if (needles.empty() || std::any_of(needles.begin(), needles.end(), UnfitForSkim)) return false;
    KwicRecordSkim::Markers markers;
    markers.delimiter = *delimiter_;
    markers.exclusionStart = exclusionStart_;
    markers.exclusionEnd = exclusionEnd_;
    markers.locationStart = locationStart_;
    markers.locationEnd = locationEnd_;
    return skim_.Prepare(needles, markers, kCodesOfAnyRecord);
}

Flow KwicSearch::BeginSearch(const SearchSettings& settings) {
    events_.OnSearchStart();
    SetMarkers(settings);
    key_.PrepareSearchKey(settings, messages_);
    KeyMatcher().PrepareMatcher(key_);
    if (!KeyMatcher().Fault().empty()) {
        messages_.ShowMessage(KeyMatcher().Fault(), texts::kCaptionKeyInput);
        return Flow::Stop;
    }
    encoding_ = InputEncodingOrCp932(settings.InputEncoding);
    aozoraNotation_ = settings.AozoraNotation != 0;
    settings_ = &settings;
    return events_.OnKey(key_.KeyForms());
}

void KwicSearch::SearchKwicFile(const SearchSettings& settings, const std::string& path) {
    Flow flow = BeginSearch(settings);
    fileWorkers_ = workers_;
    if (flow == Flow::Go) flow = SearchFile(path);
    fileWorkers_ = 1;
    settings_ = nullptr;
    ReportSearchEnd(events_, flow);
}

namespace {

// A worker's engine of a KWIC search of many files.
class KwicFileSearcher final : public FileSearcher {
public:
    KwicFileSearcher(const SearchSettings& settings, SearchEvents& events, MessageReporter& messages,
                     Matcher& matcher)
        : search_(events, messages) {
        search_.UseMatcher(matcher);
        search_.PrepareWorker(settings);
    }
    Flow SearchFile(const std::string& path) override { return search_.SearchFileOfMany(path); }

private:
    KwicSearch search_;
};

// A worker's engine of a KWIC search of one file in pieces, reading as the search's own does.
class KwicPieceSearcher final : public PartSearcher {
public:
    KwicPieceSearcher(const SearchSettings& settings, KwicSearch::FilePieces& pieces, SearchEvents& events,
                      MessageReporter& messages, Matcher& matcher, std::size_t readBufferSize, bool readEveryCode)
        : pieces_(pieces), search_(events, messages, readBufferSize) {
        search_.UseMatcher(matcher);
        search_.ReadEveryCode(readEveryCode);
        search_.PrepareWorker(settings);
        search_.PrepareReading();
    }
    Flow SearchPart(std::size_t piece) override { return search_.SearchPieceOf(pieces_, piece); }

private:
    KwicSearch::FilePieces& pieces_;
    KwicSearch search_;
};

class Unsaid final : public MessageReporter {
public:
    void ShowMessage(std::string_view, std::string_view) override {}
};

}  // namespace

void KwicSearch::PrepareWorker(const SearchSettings& settings) {
    SetMarkers(settings);
    Unsaid unsaid;
    key_.PrepareSearchKey(settings, unsaid);
    KeyMatcher().PrepareMatcher(key_);
    encoding_ = InputEncodingOrCp932(settings.InputEncoding);
    aozoraNotation_ = settings.AozoraNotation != 0;
}

void KwicSearch::SearchKwicFiles(const SearchSettings& settings, const std::string& directory,
                                 std::span<const std::string> names, std::size_t workers) {
    Flow flow = BeginSearch(settings);
    std::optional<ParallelGrep> parallel;
    if (flow == Flow::Go && workers > 1 && names.size() > 1) {
        parallel.emplace(
            [&settings](SearchEvents& events, MessageReporter& messages, Matcher& matcher) {
                return std::make_unique<KwicFileSearcher>(settings, events, messages, matcher);
            },
            directory, names, workers, KeyMatcher());
    }
    // A single file is searched in pieces, as SearchKwicFile searches it.
    fileWorkers_ = parallel ? 1 : workers_;
    for (std::size_t done = 0; done < names.size() && flow == Flow::Go; ++done) {
        flow = events_.OnProgress(ProgressUnit::Files, done, names.size());
        if (flow != Flow::Go) break;
        flow = parallel ? parallel->HandOn(done, events_, messages_) : SearchFile(directory + names[done], true);
    }
    parallel.reset();  // the workers are called off and gone before the search ends
    fileWorkers_ = 1;
    settings_ = nullptr;
    ReportSearchEnd(events_, flow);
}

Flow KwicSearch::SearchFile(const std::string& path, bool nameIfUnopened) {
    const std::string openPath(UpToZeroByte(path));
    decoder_ = MakeReadingDecoder(makeDecoder_, openPath, encoding_, aozoraNotation_);
    if (!decoder_->Open(reader_, openPath)) {
        if (nameIfUnopened) {
            std::string message(texts::kMsgSearchFileErrorOf);
            messages_.ShowMessage(message.append(openPath), texts::kCaptionError);
        } else {
            messages_.ShowMessage(texts::kMsgSearchFileError, texts::kCaptionError);
        }
        return Flow::Go;
    }
    hitEvents_ = &fileOffsetHits_.HitsOf(*decoder_);
    std::optional<FilePieces> pieces = CutIntoPieces(openPath);
    Flow flow = events_.OnFileStart(openPath, decoder_->Encoding());
    if (flow == Flow::Go && pieces) return SearchPieces(*pieces);
    StartText(0);
    PrepareReading();
    if (flow == Flow::Go) flow = ReadText();
    // A file not valid in its encoding ends the search: the record it cut gives no lines.
    if (flow == Flow::Go && ReportInvalidBytes(*decoder_, openPath, texts::kCaptionKwic, messages_)) {
        flow = Flow::Stop;
    }
    if (flow == Flow::Go) {
        record_->codes[record_->length] = 0;
        flow = ReportHits(decoder_->TextEndOffset());
    }
    return EndFile(flow, openPath, reader_.ReadAsOpened(), decoder_->FileOffset(decoder_->TextEndOffset()));
}

Flow KwicSearch::EndFile(Flow flow, const std::string& path, bool readAsOpened, std::uint64_t bytesRead) {
    if (flow == Flow::Go) ReportOutsideCodesRanOut(texts::kCaptionKwic, messages_);
    if (flow == Flow::Go) ReportChangedFile(readAsOpened, path, messages_);
    reader_.Close();
    return ReportFileEnd(events_, flow, bytesRead);
}

namespace {

// A file is cut into pieces of about this size: small enough for the hits of a piece of a
// worker ahead to fit the output it may hold, large enough for the cost of a piece (opening
// the file, looking for its cut) to be small beside its reading.
constexpr std::uint64_t kPieceBytes = 1 << 20;
// A worker holds as output ahead of the piece handed on the records of the hits of a piece or
// two (a record of a rare key's hit may be long, and every hit carries its record), in tapes
// large enough for the handing on of a key found everywhere to cost little beside its output.
constexpr ParallelGrep::Handing kPiecesHanding{512 << 10, 4 << 20};

}  // namespace

// Only a CP932 file is searched in pieces: its places are its offsets, and every byte is read
// as it is (none is bad). A file of another encoding goes through its decoder from the start.
std::optional<KwicSearch::FilePieces> KwicSearch::CutIntoPieces(const std::string& path) {
    if (fileWorkers_ < 2 || settings_ == nullptr || !delimiter_ || !CutsAtDelimiter(*delimiter_) || aozoraNotation_ ||
        decoder_->Encoding() != TextEncoding::Cp932 || !decoder_->Linear()) {
        return std::nullopt;
    }
    const std::uint64_t size = reader_.OpenedStamp().size;
    const std::uint64_t pieceBytes = pieceBytes_ != 0 ? pieceBytes_ : kPieceBytes;
    if (size < 2 * pieceBytes) return std::nullopt;
    FilePieces pieces;
    pieces.cuts = {path, size, pieceBytes, *delimiter_};
    pieces.ends.resize(pieces.cuts.Count());
    return pieces;
}

// The pieces are handed on up to the one the text ends in. A piece that ends the search (its
// consumer's answer, a record too long) has told the file's end as the search of the whole
// file tells it there.
Flow KwicSearch::SearchPieces(FilePieces& pieces) {
    std::optional<ParallelGrep> parallel;
    parallel.emplace(
        [this, &pieces](SearchEvents& events, MessageReporter& messages, Matcher& matcher) {
            return std::make_unique<KwicPieceSearcher>(*settings_, pieces, events, messages, matcher, readBufferSize_,
                                                       readEveryCode_);
        },
        pieces.cuts.Count(), fileWorkers_, KeyMatcher(), kPiecesHanding);
    bool readAsOpened = true;
    std::size_t piece = 0;
    for (;; ++piece) {
        const Flow flow = parallel->HandOn(piece, events_, messages_);
        if (flow != Flow::Go) {
            parallel.reset();
            reader_.Close();
            return flow;
        }
        readAsOpened = readAsOpened && pieces.ends[piece].readAsOpened;
        if (pieces.ends[piece].textEnded || piece + 1 == pieces.ends.size()) break;
    }
    parallel.reset();
    // The file as the search opened it, before the pieces were.
    readAsOpened = readAsOpened && reader_.ReadAsOpened();
    return EndFile(Flow::Go, pieces.cuts.path, readAsOpened, pieces.ends[piece].textEnd);
}

Flow KwicSearch::SearchPieceOf(FilePieces& pieces, std::size_t piece) {
    FilePieces::End& end = pieces.ends[piece];
    // The pieces' cuts are found here, on every worker, each from the bytes around it.
    const std::optional<KwicPieceCuts::Piece> bounds = pieces.cuts.PieceAt(piece);
    if (!bounds) return Flow::Go;  // an empty piece
    const std::uint64_t begin = bounds->begin;
    const bool last = bounds->last;
    const std::uint64_t readEnd = last ? std::numeric_limits<std::uint64_t>::max() : bounds->end;
    decoder_ = std::make_unique<Cp932Decoder>();
    if (!decoder_->Open(reader_, pieces.cuts.path) || !reader_.ReadOnlyBetween(begin, readEnd)) {
        // The file was opened by the search and is gone, or cannot be read there: it changed.
        end = {true, begin, false};
        reader_.Close();
        return Flow::Go;
    }
    hitEvents_ = &fileOffsetHits_.HitsOf(*decoder_);
    StartText(begin);
    Flow flow = ReadText();
    end.textEnd = reader_.TextEndOffset();
    end.textEnded = last || end.textEnd < readEnd;
    end.readAsOpened = reader_.ReadAsOpened();
    if (flow == Flow::Go && end.textEnded) {
        record_->codes[record_->length] = 0;
        flow = ReportHits(end.textEnd);
    }
    reader_.Close();
    // A search that stops on its own tells the file's end there.
    return flow == Flow::Stop ? ReportFileEnd(events_, flow, end.textEnd) : flow;
}

void KwicSearch::StartText(std::uint64_t begin) {
    if (begin == 0) {
        record_->length = kLeadSlots;
        recordBegin_ = 0;
        location_.clear();
        state_ = ReaderState::Normal;
        remembered_ = ReaderState::Normal;
    } else {
        const CharCode delimiter = *delimiter_;
        BeginNextRecord(delimiter, begin - CodeBytes(delimiter), ((*codeFlags_)[delimiter] & kBlank) == 0);
    }
}

void KwicSearch::PrepareReading() {
    passOver_ = !readEveryCode_ && CanPassOverRecords();
    readBlocks_ = !readEveryCode_ && blocks_.Prepare(*codeFlags_);
}

// The text's bytes are read as they are, and a CR before an LF is passed over here, so that
// every code's place in the text is the place of its bytes in the piece read.
Flow KwicSearch::ReadText() {
    leadPending_ = false;
    recordOpen_ = false;
    keep_ = 0;
    TextDecoder& decoder = *decoder_;
    for (auto chunk = decoder.NextRawChunk(); !chunk.empty(); chunk = decoder.NextRawChunk(keep_)) {
        const Flow progress = events_.OnProgress(ProgressUnit::FileBytes, decoder.FileOffset(decoder.TextEndOffset()),
                                                 reader_.OpenedStamp().size);
        if (progress != Flow::Go) return progress;
        chunkBegin_ = chunk.data();
        chunkOffset_ = decoder.ChunkOffset();
        decoder.ForgetPlacesBefore(recordBegin_);
        const unsigned char* at = chunk.data();
        const unsigned char* const end = at + chunk.size();
        // Only the record kept from the chunk before: the text ended in it.
        const bool textEnded = chunk.size() <= keep_;
        const Flow flow = passOver_ && !textEnded ? PassOverRecords(at, end) : ReadCodes(at, end, false);
        if (flow != Flow::Go || textEnded) return flow;
    }
    // A first byte at the very end of the file has no second byte and is dropped.
    return Flow::Go;
}

// Records in which no needle starts a code hold no hit and are passed over; the others, and
// records that may fill a buffer, are read by the rules, from the start of the record. A record
// longer in bytes than any record can be in codes is skimmed again, tallying its codes. A record
// that runs on past the chunk is kept for the next one, where it is skimmed again from its
// start; one too long to keep is read by the rules. A record starts with the same state
// wherever it stands.
Flow KwicSearch::PassOverRecords(const unsigned char* at, const unsigned char* end) {
    keep_ = 0;
    if (recordOpen_) {
        if (const Flow flow = ReadCodes(at, end, true); flow != Flow::Go) return flow;
        recordOpen_ = !recordEnded_;
    }
    const unsigned char* recordStart = at;
    while (at < end) {
        KwicRecordSkim::Event event = skim_.Next(at, end);
        if (event.what != KwicRecordSkim::Found::Needle &&
            static_cast<std::size_t>(event.at - recordStart) > kCodesOfAnyRecord) {
            KwicRecordSkim::Tally tally;
            event = skim_.Next(recordStart, end, tally);
            if (tally.codes > kCodesOfAnyRecord) event.what = KwicRecordSkim::Found::TooLong;
        }
        if (event.what == KwicRecordSkim::Found::Delimiter) {
            const CharCode delimiter = *delimiter_;
            BeginNextRecord(delimiter, chunkOffset_ + static_cast<std::uint64_t>(event.at - chunkBegin_), true);
            at = recordStart = event.at + (delimiter >= 0x80 ? 2 : 1);
            continue;
        }
        if (event.what == KwicRecordSkim::Found::Nothing &&
            static_cast<std::size_t>(end - recordStart) <= decoder_->MaxKeep()) {
            keep_ = static_cast<std::size_t>(end - recordStart);
            return Flow::Go;
        }
        at = recordStart;
        if (const Flow flow = ReadCodes(at, end, true); flow != Flow::Go) return flow;
        recordOpen_ = !recordEnded_;
        recordStart = at;
    }
    return Flow::Go;
}

Flow KwicSearch::ReadCodes(const unsigned char*& at, const unsigned char* const end, bool untilRecordEnd) {
    const std::uint8_t* const flags = codeFlags_->data();
    CharCode* const codes = record_->codes.data();
    CodePlace* const places = places_->data();
    const unsigned char* const begin = chunkBegin_;
    const std::uint64_t chunkOffset = chunkOffset_;
    recordEnded_ = false;
    const bool stopAtRecordEnd = untilRecordEnd;
    // A piece ends in a CR only when no LF follows it.
    auto crBeforeLineFeed = [end](const unsigned char* p) {
        return *p == kCarriageReturnByte && p + 1 < end && p[1] == kLineFeedByte;
    };
    // The place of the code that began at start and ends before at: three bytes hold a CR
    // left out between its two.
    auto placeOf = [&](const unsigned char* start) {
        return (chunkOffset + static_cast<std::uint64_t>(start - begin)) | (at - start == 3 ? kCarriageReturnInside : 0);
    };
    if (leadPending_ && at < end) {
        leadPending_ = false;
        CodePlace place = leadPlace_;
        if (crBeforeLineFeed(at)) {
            ++at;
            place |= kCarriageReturnInside;
        }
        if (const Flow flow = TakeCode(static_cast<CharCode>(lead_ << 8 | *at++), place); flow != Flow::Go) return flow;
        if (stopAtRecordEnd && recordEnded_) return Flow::Go;
    }
    // Up to the chunk's last byte every code has its second byte at hand. Most codes are
    // plain text, text inside an exclusion, or the exclusion marks around it: they are
    // handled right here, and every other code by the general rules.
    const unsigned char* const last = end - 1;
    ReaderState state = state_;
    std::size_t length = record_->length;
    auto decode = [&at, &crBeforeLineFeed] {
        const unsigned first = at[0];
        if (!StartsTwoByteCode(static_cast<unsigned char>(first))) {
            ++at;
            return static_cast<CharCode>(first);
        }
        if (crBeforeLineFeed(at + 1)) [[unlikely]] ++at;
        const auto code = static_cast<CharCode>(first << 8 | at[1]);
        at += 2;
        return code;
    };
    auto takeByTheRules = [&](CharCode code, CodePlace place) {
        state_ = state;
        record_->length = length;
        const Flow flow = TakeCode(code, place);
        state = state_;
        length = record_->length;
        return flow;
    };
    while (at < last) {
        // Every code takes a byte at least and stores a code at most, so the record cannot
        // fill up before stop; the code there goes by the rules, which know a full record.
        const unsigned char* const stop =
            at + std::min<std::size_t>(static_cast<std::size_t>(last - at), kMaxRecordLength - length);
        while (at < stop) {
            // Plain and excluded text a block at a time, up to a code that needs more.
            static_assert(RecordBuffer::kSlots >= kMaxRecordLength + RecordBlockReader::kSlotsWrittenOver);
            if (readBlocks_ && static_cast<std::size_t>(stop - at) >= RecordBlockReader::kBytesAtHand &&
                (state == ReaderState::Normal || (state == ReaderState::Excluded && remembered_ == ReaderState::Normal))) {
                bool excluded = state == ReaderState::Excluded;
                at = blocks_.Read(at, stop, chunkOffset + static_cast<std::uint64_t>(at - begin), excluded, codes, places,
                                  length);
                state = excluded ? ReaderState::Excluded : ReaderState::Normal;
                if (excluded) remembered_ = ReaderState::Normal;
                if (at >= stop) break;
            }
            const unsigned char* const start = at;
            const CharCode code = decode();
            const std::uint8_t flag = flags[code];
            if (state == ReaderState::Normal) {
                if (flag == 0) {
                    codes[length] = code;
                    places[length++] = placeOf(start);
                    continue;
                }
                if (flag == kBlank) continue;
                if (flag == kExclusionStart) {
                    remembered_ = state;
                    state = ReaderState::Excluded;
                    continue;
                }
            } else if (state == ReaderState::Excluded) {
                if ((flag & kMarkerFlags) == 0) continue;
                if (flag == kExclusionEnd) {
                    state = remembered_;
                    continue;
                }
            }
            // A CR before an LF is not seen at all.
            if ((flag & kCarriageReturn) != 0 && crBeforeLineFeed(start)) continue;
            if (const Flow flow = takeByTheRules(code, placeOf(start)); flow != Flow::Go) return flow;
            if (stopAtRecordEnd && recordEnded_) return Flow::Go;
        }
        if (at == stop && at < last) {
            const unsigned char* const start = at;
            const CharCode code = decode();
            if (code == kCarriageReturnByte && crBeforeLineFeed(start)) continue;
            if (const Flow flow = takeByTheRules(code, placeOf(start)); flow != Flow::Go) return flow;
            if (stopAtRecordEnd && recordEnded_) return Flow::Go;
        }
    }
    state_ = state;
    record_->length = length;
    if (at == last) {
        const unsigned char* const start = at++;
        if (StartsTwoByteCode(*start)) {
            leadPending_ = true;
            lead_ = *start;
            leadPlace_ = chunkOffset + static_cast<std::uint64_t>(start - begin);
        } else if (const Flow flow = TakeCode(*start, chunkOffset + static_cast<std::uint64_t>(start - begin));
                   flow != Flow::Go) {
            return flow;
        }
    }
    return Flow::Go;
}

Flow KwicSearch::TakeCode(CharCode code, CodePlace place) {
    const std::uint8_t flags = (*codeFlags_)[code];
    enum class Class { Normal, ExclusionStart, Excluded, ExclusionEnd, InLocation, LocationEnd, RecordEnd };
    Class cls = state_ == ReaderState::Excluded     ? Class::Excluded
                : state_ == ReaderState::InLocation ? Class::InLocation
                                                    : Class::Normal;
    // Later tests override earlier ones.
    if (flags & kExclusionStart) cls = Class::ExclusionStart;
    if (flags & kExclusionEnd) cls = Class::ExclusionEnd;
    if (flags & kLocationStart) cls = Class::InLocation;
    if (flags & kLocationEnd) cls = Class::LocationEnd;
    if (flags & kDelimiter) cls = Class::RecordEnd;

    // A blank never reaches the record or the location information. When it is a marker
    // itself, the marker still acts on this very code.
    const bool storable = (flags & kBlank) == 0;
    if (!storable && (flags & kMarkerFlags) == 0) return Flow::Go;

    switch (cls) {
    case Class::Normal: {
        RecordBuffer& record = *record_;
        (*places_)[record.length] = place;
        record.codes[record.length++] = code;
        if (record.length > kMaxRecordLength) {
            messages_.ShowMessage(texts::kMsgRecordBufferFull, texts::kCaptionKwic);
            return Flow::Stop;
        }
        break;
    }
    case Class::ExclusionStart:
        if (state_ != ReaderState::Excluded) {
            remembered_ = state_;
            state_ = ReaderState::Excluded;
        }
        break;
    case Class::Excluded:
        break;
    case Class::ExclusionEnd:
        if (state_ == ReaderState::Excluded) state_ = remembered_;
        break;
    case Class::InLocation:
        if (storable && AppendLocationCode(code) == Flow::Stop) return Flow::Stop;
        state_ = ReaderState::InLocation;
        break;
    case Class::LocationEnd:
        if (storable && AppendLocationCode(code) == Flow::Stop) return Flow::Stop;
        state_ = ReaderState::Normal;
        break;
    case Class::RecordEnd:
        return EndRecord(code, place, storable);
    }
    return Flow::Go;
}

// A delimiter that is a location mark too belongs, in the file, to the record whose location
// information it goes into: the one it ends, the one it begins, or both.
Flow KwicSearch::EndRecord(CharCode delimiter, CodePlace place, bool storable) {
    if (delimiter_ == locationEnd_ && storable) {
        if (const Flow flow = AppendLocationCode(delimiter); flow != Flow::Go) return flow;
    }
    record_->codes[record_->length] = 0;
    const std::uint64_t delimiterBegin = CodeBegin(place);
    const std::uint64_t delimiterEnd = CodeEnd(place, delimiter);
    if (const Flow flow = ReportHits(delimiter_ == locationEnd_ ? delimiterEnd : delimiterBegin); flow != Flow::Go) {
        return flow;
    }
    BeginNextRecord(delimiter, place, storable);
    return Flow::Go;
}

// The state every record starts with, after the delimiter at place.
void KwicSearch::BeginNextRecord(CharCode delimiter, CodePlace place, bool storable) {
    recordBegin_ = delimiter_ == locationStart_ ? CodeBegin(place) : CodeEnd(place, delimiter);
    record_->length = kLeadSlots;
    location_.clear();
    if (delimiter_ == locationStart_) {
        if (storable) location_.push_back(delimiter);
        state_ = ReaderState::InLocation;
    } else {
        state_ = ReaderState::Normal;
    }
    recordEnded_ = true;
}

Flow KwicSearch::AppendLocationCode(CharCode code) {
    if (location_.size() == kMaxLocationCodes) {
        messages_.ShowMessage(texts::kMsgLocationBufferFull, texts::kCaptionKwic);
        return Flow::Stop;
    }
    location_.push_back(code);
    return Flow::Go;
}

Flow KwicSearch::ReportHits(std::uint64_t recordEnd) {
    SearchHit hit;
    hit.record = std::span<const CharCode>(record_->codes.data(), record_->length);
    hit.textStart = kLeadSlots;
    hit.location = location_;
    hit.recordBegin = recordBegin_;
    hit.recordEnd = recordEnd;
    return ReportRecordHits(KeyMatcher(), hit, places_->data(), *hitEvents_, messages_);
}

#include "search/kwic_search.h"

#include <algorithm>

#include "search/changed_file.h"
#include "search/mbcs.h"
#include "search/record_hits.h"
#include "search/texts.h"

namespace {

enum CodeFlag : std::uint8_t {
    kExclusionStart = 1 << 0,
    kExclusionEnd = 1 << 1,
    kLocationStart = 1 << 2,
    kLocationEnd = 1 << 3,
    kDelimiter = 1 << 4,
    kMarkerFlags = 0x1F,
    kBlank = 1 << 5,
};

}  // namespace

KwicSearch::KwicSearch(SearchEvents& events, MessageReporter& messages)
    : events_(events),
      messages_(messages),
      record_(std::make_unique<RecordBuffer>()),
      codeFlags_(std::make_unique<std::array<std::uint8_t, 0x10000>>()) {
    location_.reserve(kMaxLocationCodes);
    for (std::size_t slot = 0; slot < kLeadSlots; ++slot) record_->codes[slot] = kIdeographicSpaceCode;
}

void KwicSearch::SetMarkers(const SearchSettings& settings) {
    auto& flags = *codeFlags_;
    flags.fill(0);
    flags[kLineFeedCode] |= kBlank;
    flags[kSpaceCode] |= kBlank;
    flags[kIdeographicSpaceCode] |= kBlank;
    delimiter_ = FirstCharCode(settings.Delimiter);
    locationStart_ = FirstCharCode(settings.KwicPosStart);
    locationEnd_ = FirstCharCode(settings.KwicPosEnd);
    const std::pair<std::optional<CharCode>, CodeFlag> markers[] = {
        {FirstCharCode(settings.ExceptStart), kExclusionStart},
        {FirstCharCode(settings.ExceptEnd), kExclusionEnd},
        {locationStart_, kLocationStart},
        {locationEnd_, kLocationEnd},
        {delimiter_, kDelimiter},
    };
    for (const auto& [marker, flag] : markers) {
        if (marker) flags[*marker] |= flag;
    }
}

void KwicSearch::SearchKwicFile(const SearchSettings& settings, const std::string& path) {
    events_.OnSearchStart();
    SetMarkers(settings);
    key_.PrepareSearchKey(settings, messages_);
    Flow flow = events_.OnKey(key_.KeyForms());
    if (flow == Flow::Go) flow = SearchFile(path);
    ReportSearchEnd(events_, flow);
}

Flow KwicSearch::SearchFile(const std::string& path) {
    const std::string openPath(UpToZeroByte(path));
    if (!reader_.Open(openPath)) {
        messages_.ShowMessage(texts::kMsgSearchFileError, texts::kCaptionError);
        return Flow::Go;
    }
    record_->length = kLeadSlots;
    location_.clear();
    state_ = ReaderState::Normal;
    remembered_ = ReaderState::Normal;
    Flow flow = events_.OnFileStart(openPath);
    if (flow == Flow::Go) flow = ReadText();
    if (flow == Flow::Go) {
        record_->codes[record_->length] = 0;
        flow = ReportHits();
    }
    if (flow == Flow::Go) ReportChangedFile(reader_, openPath, messages_);
    reader_.Close();
    return ReportFileEnd(events_, flow);
}

Flow KwicSearch::ReadText() {
    const std::uint8_t* const flags = codeFlags_->data();
    CharCode* const codes = record_->codes.data();
    bool leadPending = false;
    unsigned lead = 0;
    std::uint64_t read = 0;
    for (auto chunk = reader_.NextChunk(); !chunk.empty(); chunk = reader_.NextChunk()) {
        read += chunk.size();
        const Flow progress = events_.OnProgress(ProgressUnit::FileBytes, read, reader_.OpenedStamp().size);
        if (progress != Flow::Go) return progress;
        const unsigned char* at = chunk.data();
        const unsigned char* const end = at + chunk.size();
        if (leadPending) {
            leadPending = false;
            if (const Flow flow = TakeCode(static_cast<CharCode>(lead << 8 | *at++)); flow != Flow::Go) return flow;
        }
        // Up to the chunk's last byte every code has its second byte at hand. Most codes are
        // plain text, text inside an exclusion, or the exclusion marks around it: they are
        // handled right here, and every other code by the general rules.
        const unsigned char* const last = end - 1;
        ReaderState state = state_;
        std::size_t length = record_->length;
        auto decode = [&at] {
            const unsigned first = at[0];
            const bool twoBytes = StartsTwoByteCode(static_cast<unsigned char>(first));
            const auto code = static_cast<CharCode>(twoBytes ? first << 8 | at[1] : first);
            at += twoBytes ? 2 : 1;
            return code;
        };
        auto takeByTheRules = [&](CharCode code) {
            state_ = state;
            record_->length = length;
            const Flow flow = TakeCode(code);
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
                const CharCode code = decode();
                const std::uint8_t flag = flags[code];
                if (state == ReaderState::Normal) {
                    if (flag == 0) {
                        codes[length++] = code;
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
                if (const Flow flow = takeByTheRules(code); flow != Flow::Go) return flow;
            }
            if (at == stop && at < last) {
                if (const Flow flow = takeByTheRules(decode()); flow != Flow::Go) return flow;
            }
        }
        state_ = state;
        record_->length = length;
        if (at == last) {
            if (StartsTwoByteCode(*at)) {
                leadPending = true;
                lead = *at;
            } else if (const Flow flow = TakeCode(*at); flow != Flow::Go) {
                return flow;
            }
        }
    }
    // A first byte at the very end of the file has no second byte and is dropped.
    return Flow::Go;
}

Flow KwicSearch::TakeCode(CharCode code) {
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
        return EndRecord(code, storable);
    }
    return Flow::Go;
}

Flow KwicSearch::EndRecord(CharCode delimiter, bool storable) {
    if (delimiter_ == locationEnd_ && storable) {
        if (const Flow flow = AppendLocationCode(delimiter); flow != Flow::Go) return flow;
    }
    record_->codes[record_->length] = 0;
    if (const Flow flow = ReportHits(); flow != Flow::Go) return flow;
    record_->length = kLeadSlots;
    location_.clear();
    if (delimiter_ == locationStart_) {
        if (storable) location_.push_back(delimiter);
        state_ = ReaderState::InLocation;
    } else {
        state_ = ReaderState::Normal;
    }
    return Flow::Go;
}

Flow KwicSearch::AppendLocationCode(CharCode code) {
    if (location_.size() == kMaxLocationCodes) {
        messages_.ShowMessage(texts::kMsgLocationBufferFull, texts::kCaptionKwic);
        return Flow::Stop;
    }
    location_.push_back(code);
    return Flow::Go;
}

Flow KwicSearch::ReportHits() {
    SearchHit hit;
    hit.record = std::span<const CharCode>(record_->codes.data(), record_->length);
    hit.textStart = kLeadSlots;
    hit.location = location_;
    return ReportRecordHits(key_, hit, events_);
}

#include "search/event_tape.h"

void EventTape::RecordMessage(std::string_view text, std::string_view caption) {
    // The text's place is taken before appending. A text of 5 bytes and a caption of 3 kept from
    // 10 on are read back as 10 to 15 and 15 to 18.
    entries_.push_back({Kind::Message, {}, text_.size(), text.size(), caption.size()});
    text_.append(text).append(caption);
}

void EventTape::RecordKey(KeyForms forms) {
    entries_.push_back({Kind::Key, {}, keys_.size()});
    keys_.push_back(std::move(forms));
}

void EventTape::RecordFileStart(std::string_view path, TextEncoding encoding) {
    entries_.push_back({Kind::FileStart, {}, text_.size(), path.size(), static_cast<std::uint64_t>(encoding)});
    text_.append(path);
}

void EventTape::RecordHit(const SearchHit& hit) {
    KeptHit& kept = hits_.emplace_back();
    // The copied spans still point at the caller's codes; only their sizes are used later, and
    // Play points them into codes_.
    kept.hit = hit;
    // Later hits of a record come with the same codes in the same place.
    const bool sameRecord = !hit.firstInRecord && hits_.size() > 1 &&
                            hit.record.data() == lastRecord_.data() && hit.record.size() == lastRecord_.size();
    const bool sameLocation = sameRecord && hit.location.data() == lastLocation_.data() &&
                              hit.location.size() == lastLocation_.size();
    // The new hit is already in hits_, so the one before it is at size() - 2.
    kept.recordAt = sameRecord ? hits_[hits_.size() - 2].recordAt : KeepCodes(hit.record);
    kept.locationAt = sameLocation ? hits_[hits_.size() - 2].locationAt : KeepCodes(hit.location);
    lastRecord_ = hit.record;
    lastLocation_ = hit.location;
    entries_.push_back({Kind::Hit, {}, hits_.size() - 1});
}

void EventTape::RecordGaijiCode(CharCode code) {
    // The code itself is stored in place of an index.
    entries_.push_back({Kind::GaijiCode, {}, code});
}

void EventTape::RecordProgress(ProgressUnit unit, std::uint64_t done, std::uint64_t total) {
    entries_.push_back({Kind::Progress, unit, done, total});
}

void EventTape::RecordFileRead(std::uint64_t bytes) {
    entries_.push_back({Kind::FileRead, {}, 0, 0, bytes});
}

void EventTape::RecordFileEnd() {
    entries_.push_back({Kind::FileEnd});
}

void EventTape::RecordStop() {
    entries_.push_back({Kind::Stop});
}

std::size_t EventTape::KeepCodes(std::span<const CharCode> codes) {
    const std::size_t at = codes_.size();
    codes_.insert(codes_.end(), codes.begin(), codes.end());
    return at;
}

Flow EventTape::Play(SearchEvents& events, MessageReporter& messages, std::uint64_t& read) const {
    const std::string_view text = text_;
    for (const Entry& entry : entries_) {
        Flow flow = Flow::Go;
        switch (entry.kind) {
        case Kind::Message:
            messages.ShowMessage(text.substr(entry.at, entry.size), text.substr(entry.at + entry.size, entry.value));
            break;
        case Kind::Key:
            // Before its file starts: a file that is not searched has no end.
            flow = events.OnKey(*keys_[entry.at]);
            if (flow != Flow::Go) return flow;
            break;
        case Kind::FileStart:
            read = 0;
            flow = events.OnFileStart(text.substr(entry.at, entry.size), static_cast<TextEncoding>(entry.value));
            break;
        case Kind::Hit: {
            const KeptHit& kept = hits_[entry.at];
            SearchHit hit = kept.hit;
            hit.record = std::span<const CharCode>(codes_).subspan(kept.recordAt, hit.record.size());
            hit.location = std::span<const CharCode>(codes_).subspan(kept.locationAt, hit.location.size());
            flow = events.OnHit(hit);
            break;
        }
        case Kind::GaijiCode:
            flow = events.OnGaijiCode(static_cast<CharCode>(entry.at));
            break;
        case Kind::Progress:
            if (entry.unit == ProgressUnit::FileBytes) read = entry.at;
            flow = events.OnProgress(entry.unit, entry.at, entry.size);
            break;
        case Kind::FileRead:
            events.OnFileRead(entry.value);
            break;
        case Kind::FileEnd:
            flow = events.OnFileEnd();
            if (flow != Flow::Go) return flow;
            break;
        case Kind::Stop:
            return Flow::Stop;
        }
        // The file's end, as the search reports it after such an answer.
        if (flow != Flow::Go) return ReportFileEnd(events, flow, read);
    }
    return Flow::Go;
}

std::size_t EventTape::UsedBytes() const {
    // Key forms count as their shared pointers only, not the strings behind them.
    return entries_.size() * sizeof(Entry) + hits_.size() * sizeof(KeptHit) + codes_.size() * sizeof(CharCode) +
           text_.size() + keys_.size() * sizeof(KeyForms);
}

std::size_t EventTape::HeldBytes() const {
    return entries_.capacity() * sizeof(Entry) + hits_.capacity() * sizeof(KeptHit) +
           codes_.capacity() * sizeof(CharCode) + text_.capacity() + keys_.capacity() * sizeof(KeyForms);
}

void EventTape::Clear(std::size_t keepBytes) {
    // The test is on storage held, not used, so a tape that grew large once gives its memory back
    // even if it now holds little.
    if (HeldBytes() > keepBytes) {
        *this = EventTape();
        return;
    }
    entries_.clear();
    hits_.clear();
    codes_.clear();
    text_.clear();
    keys_.clear();
    // The copies these stood for are gone from codes_, so no later hit may share them.
    lastRecord_ = {};
    lastLocation_ = {};
}

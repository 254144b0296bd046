// The KWIC reader against a plain, slow reader of the record rules on random files: the
// engine's shortcuts for plain and excluded text and its table of marker flags must never change
// a record, its location information or a hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "search/kwic_search.h"
#include "texts/cp932_texts.h"
#include "test_support.h"

namespace {

struct HitAt {
    std::size_t form, position, headLength;
    bool paired;
    std::size_t tailPosition, tailLength;
    bool operator==(const HitAt&) const = default;
};

// A record as the hits show it: its location codes, its text without the lead slots, and
// every hit in it, form by form.
struct HitRecord {
    std::vector<CharCode> location, text;
    std::vector<HitAt> hits;
    bool operator==(const HitRecord&) const = default;
};

void PrintTo(const HitRecord& record, std::ostream* out) {
    *out << "{location " << record.location.size() << " codes, text " << record.text.size() << " codes, "
         << record.hits.size() << " hits}";
}

// What the engine reports, kept record by record.
class RecordedHits final : public SearchEvents {
public:
    Flow OnHit(const SearchHit& hit) override {
        if (hit.firstInRecord) {
            const auto lead = hit.record.first(hit.textStart);
            EXPECT_EQ(hit.textStart, KwicSearch::kLeadSlots);
            EXPECT_EQ(static_cast<std::size_t>(std::count(lead.begin(), lead.end(), kIdeographicSpaceCode)), hit.textStart);
            const auto text = hit.record.subspan(hit.textStart);
            records.push_back({{hit.location.begin(), hit.location.end()}, {text.begin(), text.end()}, {}});
        }
        const Hit& at = hit.where;
        records.back().hits.push_back({hit.form, at.position, at.headLength, at.paired, at.tailPosition, at.tailLength});
        return Flow::Go;
    }
    std::vector<HitRecord> records;
};

std::optional<CharCode> Marker(const std::string& setting) {
    if (setting.empty()) return std::nullopt;
    const auto first = static_cast<unsigned char>(setting[0]);
    if (first < 0x80) return first;
    return static_cast<CharCode>(first << 8 | (setting.size() > 1 ? static_cast<unsigned char>(setting[1]) : 0));
}

struct ModelRecords {
    std::vector<HitRecord> records;  // without hits
    // A record's text or location outgrew its buffer: it and everything after are lost.
    std::optional<std::string_view> fullMessage;
};

// The records of bytes as the rules cut them, one code at a time. A code that is a marker acts
// as the marker that ranks highest: the delimiter, then the location end, the location start,
// the exclusion end and the exclusion start. Any other code goes by the state: into the text,
// into the location, or nowhere while excluded. A blank is never kept; a blank that is a marker
// still acts as that marker. A record's text and its location each hold a bounded number of
// codes; one more ends the search.
ModelRecords ReadRecords(const SearchSettings& settings, const std::string& bytes) {
    enum Role { Text, RecordEnd, LocationEnd, LocationStart, ExclusionEnd, ExclusionStart };
    const auto delimiter = Marker(settings.Delimiter);
    const auto locationStart = Marker(settings.KwicPosStart);
    const auto locationEnd = Marker(settings.KwicPosEnd);
    const std::pair<Role, std::optional<CharCode>> byRank[] = {
        {RecordEnd, delimiter},
        {LocationEnd, locationEnd},
        {LocationStart, locationStart},
        {ExclusionEnd, Marker(settings.ExceptEnd)},
        {ExclusionStart, Marker(settings.ExceptStart)},
    };
    auto roleOf = [&](CharCode code) {
        for (const auto& [role, marker] : byRank) {
            if (marker == code) return role;
        }
        return Text;
    };
    const std::size_t mostTextCodes = KwicSearch::kMaxRecordLength - KwicSearch::kLeadSlots;

    enum State { Normal, Excluded, InLocation };
    State state = Normal;
    State beforeExclusion = Normal;
    ModelRecords model;
    HitRecord record;
    for (CharCode code : ModelCodes(bytes)) {
        const Role role = roleOf(code);
        const bool blank = code == kLineFeedCode || code == kSpaceCode || code == kIdeographicSpaceCode;
        if (blank && role == Text) continue;
        // False when the location was full.
        auto keepInLocation = [&] {
            if (blank) return true;
            if (record.location.size() == KwicSearch::kMaxLocationCodes) {
                model.fullMessage = texts::kMsgLocationBufferFull;
                return false;
            }
            record.location.push_back(code);
            return true;
        };
        switch (role) {
        case Text:
            if (state == InLocation && !keepInLocation()) return model;
            if (state == Normal) {
                record.text.push_back(code);
                if (record.text.size() > mostTextCodes) {
                    model.fullMessage = texts::kMsgRecordBufferFull;
                    return model;
                }
            }
            break;
        case ExclusionStart:
            if (state != Excluded) beforeExclusion = state;
            state = Excluded;
            break;
        case ExclusionEnd:
            if (state == Excluded) state = beforeExclusion;
            break;
        case LocationStart:
            if (!keepInLocation()) return model;
            state = InLocation;
            break;
        case LocationEnd:
            if (!keepInLocation()) return model;
            state = Normal;
            break;
        case RecordEnd:
            // The delimiter belongs to neither record's text; it closes this record's location
            // or opens the next one's when it is that marker too.
            if (delimiter == locationEnd && !keepInLocation()) return model;
            model.records.push_back(record);
            record = {};
            state = Normal;
            if (delimiter == locationStart) {
                keepInLocation();  // the first code of an empty location
                state = InLocation;
            }
            break;
        }
    }
    model.records.push_back(record);
    return model;
}

// The records of the model that hold a hit, with their hits.
std::vector<HitRecord> WithHits(const std::vector<HitRecord>& records, const SearchKey& key) {
    std::vector<HitRecord> found;
    for (HitRecord record : records) {
        std::vector<CharCode> slots(KwicSearch::kLeadSlots, kIdeographicSpaceCode);
        slots.insert(slots.end(), record.text.begin(), record.text.end());
        for (std::size_t form = 0; form < key.KeyFormCount(); ++form) {
            FindHits(key.Pattern(form), slots.data(), slots.size(), [&](const Hit& at) {
                record.hits.push_back({form, at.position, at.headLength, at.paired, at.tailPosition, at.tailLength});
                return true;
            });
        }
        if (!record.hits.empty()) found.push_back(std::move(record));
    }
    return found;
}

}  // namespace

TEST(KwicReaderModel, GivesTheRecordsAndHitsTheRulesGive) {
    std::mt19937 random(4);
    TempFolder folder;
    RecordedHits recorded;
    RecordedMessages messages;
    KwicSearch search(recorded, messages);
    const std::vector<std::string> pieces = {"a", "b", "\x81\x40", " ", "\n", "\r\n", "\r", Sj("【"), Sj("】"),
                                             Sj("《"), Sj("》"), "#", "\x82", "\xB1", Sj("国"), std::string(1, '\0')};
    const std::vector<std::string> markers = {"", "#", Sj("【"), Sj("】"), Sj("《"), Sj("》"), " ", "\n", "\x81\x40", "a"};
    // The empty key has a hit at every slot, so every record is reported.
    const std::vector<std::string> keys = {"", "a", Sj("国？b")};
    SearchSettings settings;
    for (int round = 0; round < 400; ++round) {
        for (std::string* marker : {&settings.Delimiter, &settings.KwicPosStart, &settings.KwicPosEnd,
                                    &settings.ExceptStart, &settings.ExceptEnd}) {
            *marker = markers[random() % markers.size()];
        }
        settings.SearchString = keys[random() % keys.size()];
        // Now and then a file long enough to cross the reader's chunks and to fill a record or a
        // location.
        const std::size_t pieceCount = random() % 8 == 0 ? 60000 : random() % 300;
        std::string bytes;
        for (std::size_t n = 0; n < pieceCount; ++n) bytes += pieces[random() % pieces.size()];

        recorded.records.clear();
        messages.shown.clear();
        search.SearchKwicFile(settings, folder.Write("a.txt", bytes));
        const ModelRecords model = ReadRecords(settings, bytes);
        SearchKey key;
        key.PrepareSearchKey(settings, messages);
        ASSERT_EQ(recorded.records, WithHits(model.records, key)) << "round " << round;
        std::vector<ShownMessage> fullMessages;
        for (const ShownMessage& shown : messages.shown) {
            if (shown.caption == texts::kCaptionKwic) fullMessages.push_back(shown);
        }
        std::vector<ShownMessage> expected;
        if (model.fullMessage) expected.push_back({std::string(texts::kCaptionKwic), std::string(*model.fullMessage)});
        ASSERT_EQ(fullMessages, expected) << "round " << round;
    }
}

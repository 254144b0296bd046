// The KWIC reader against a plain model of its rules, code by code, on random files: the
// reader's shortcuts for plain and excluded text must never change a record.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "search/key_header.h"
#include "search/kwic_layout.h"
#include "search/kwic_search.h"
#include "test_support.h"

namespace {

std::optional<CharCode> Marker(const std::string& setting) {
    if (setting.empty()) return std::nullopt;
    const auto first = static_cast<unsigned char>(setting[0]);
    if (first < 0x80) return first;
    return static_cast<CharCode>(first << 8 | (setting.size() > 1 ? static_cast<unsigned char>(setting[1]) : 0));
}

// The result text the rules give for bytes, written with the engine's key and line layout.
std::string ModelResult(const SearchSettings& settings, const std::string& bytes) {
    TextSink sink;
    RecordedMessages messages;
    SearchKey key;
    key.PrepareSearchKey(settings, messages);
    WriteKeyHeader(key.KeyForms(), sink);
    KwicLayout layout(sink);

    const std::vector<CharCode> text = ModelCodes(bytes);

    const auto delimiter = Marker(settings.Delimiter), locationStart = Marker(settings.KwicPosStart),
               locationEnd = Marker(settings.KwicPosEnd), exclusionStart = Marker(settings.ExceptStart),
               exclusionEnd = Marker(settings.ExceptEnd);
    enum State { Normal, Excluded, InLocation } state = Normal, remembered = Normal;
    RecordBuffer record;
    for (std::size_t slot = 0; slot < 20; ++slot) record.codes[slot] = kIdeographicSpaceCode;
    record.length = 20;
    LocationInfo location;
    auto writeHits = [&] {
        record.codes[record.length] = 0;
        for (std::size_t form = 0; form < key.KeyFormCount(); ++form) layout.WriteKwicHits(key.Pattern(form), record, location);
    };
    // False when the location information is full: the search stops.
    auto addToLocation = [&](CharCode code) {
        if (location.size() == KwicSearch::kMaxLocationCodes) return false;
        location.push_back(code);
        return true;
    };
    for (CharCode code : text) {
        enum Class { CNormal, CExclusionStart, CExcluded, CExclusionEnd, CInLocation, CLocationEnd, CRecordEnd };
        Class cls = state == Excluded ? CExcluded : state == InLocation ? CInLocation : CNormal;
        bool marker = false;
        if (exclusionStart == code) cls = CExclusionStart, marker = true;
        if (exclusionEnd == code) cls = CExclusionEnd, marker = true;
        if (locationStart == code) cls = CInLocation, marker = true;
        if (locationEnd == code) cls = CLocationEnd, marker = true;
        if (delimiter == code) cls = CRecordEnd, marker = true;
        const bool blank = IsBlankCode(code);
        if (blank && !marker) continue;
        switch (cls) {
        case CNormal:
            record.codes[record.length++] = code;
            if (record.length > 19000) return sink.text;
            break;
        case CExclusionStart:
            if (state != Excluded) remembered = state, state = Excluded;
            break;
        case CExcluded:
            break;
        case CExclusionEnd:
            if (state == Excluded) state = remembered;
            break;
        case CInLocation:
            if (!blank && !addToLocation(code)) return sink.text;
            state = InLocation;
            break;
        case CLocationEnd:
            if (!blank && !addToLocation(code)) return sink.text;
            state = Normal;
            break;
        case CRecordEnd:
            if (delimiter == locationEnd && !blank && !addToLocation(code)) return sink.text;
            writeHits();
            record.length = 20;
            location.clear();
            state = Normal;
            if (delimiter == locationStart) {
                if (!blank) location.push_back(code);
                state = InLocation;
            }
            break;
        }
    }
    writeHits();
    return sink.text;
}

}  // namespace

TEST(KwicReaderModel, GivesTheRecordsTheRulesGive) {
    std::mt19937 random(4);
    TempFolder folder;
    TextSink sink;
    RecordedMessages messages;
    KwicSearch search(sink, messages);
    const std::vector<std::string> pieces = {"a", "b", "\x81\x40", " ", "\n", "\r\n", "\r", Sj("【"), Sj("】"),
                                             Sj("《"), Sj("》"), "#", "\x82", "\xB1", Sj("国"), std::string(1, '\0')};
    const std::vector<std::string> markers = {"", "#", Sj("【"), Sj("】"), Sj("《"), Sj("》"), " ", "\n", "\x81\x40", "a"};
    SearchSettings settings;
    for (int round = 0; round < 400; ++round) {
        for (std::string* marker : {&settings.Delimiter, &settings.KwicPosStart, &settings.KwicPosEnd,
                                    &settings.ExceptStart, &settings.ExceptEnd}) {
            *marker = markers[random() % markers.size()];
        }
        settings.SearchString = random() % 2 ? "a" : Sj("国？b");
        // Now and then a file long enough to cross the reader's chunks.
        const std::size_t pieceCount = random() % 8 == 0 ? 60000 : random() % 300;
        std::string bytes;
        for (std::size_t n = 0; n < pieceCount; ++n) bytes += pieces[random() % pieces.size()];
        search.SearchKwicFile(settings, folder.Write("a.txt", bytes));
        ASSERT_EQ(sink.text, ModelResult(settings, bytes)) << "round " << round;
    }
}

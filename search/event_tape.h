#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_reporter.h"
#include "search/search_events.h"

// The events and messages of a search, recorded in the order they came, to be handed on later
// (on another thread) exactly as they came. Everything is copied, compactly: hits of one
// record share one copy of its codes, and key forms are shared, not copied. A tape keeps its
// storage when it is cleared, so a tape used again allocates nothing.
class EventTape {
public:
    using KeyForms = std::shared_ptr<const std::vector<std::string>>;

    void RecordMessage(std::string_view text, std::string_view caption);
    void RecordKey(KeyForms forms);
    void RecordFileStart(std::string_view path, TextEncoding encoding);
    void RecordHit(const SearchHit& hit);
    void RecordGaijiCode(CharCode code);
    void RecordProgress(ProgressUnit unit, std::uint64_t done, std::uint64_t total);
    void RecordFileRead(std::uint64_t bytes);
    void RecordFileEnd();
    // The search stopped on its own here (GrepFile's answer Stop), its ends reported before.
    void RecordStop();

    // Hands the entries on in order, answering as the search that made them would have gone
    // on: an answer that is not Go ends the play there, and after Stop the file's end is
    // reported (unless the answer came before the file started), after Fail nothing; a recorded
    // stop ends the play with Stop. Returns the answer that holds from then on.
    // read: the bytes of the file read as the tapes of one file played so far tell them.
    Flow Play(SearchEvents& events, MessageReporter& messages, std::uint64_t& read) const;

    bool Empty() const { return entries_.empty(); }
    // What the entries take, and what the tape holds, storage not in use included.
    std::size_t UsedBytes() const;
    std::size_t HeldBytes() const;
    // Forgets the entries; the storage stays unless the tape holds more than keepBytes.
    void Clear(std::size_t keepBytes);

private:
    enum class Kind : std::uint8_t { Message, Key, FileStart, Hit, GaijiCode, Progress, FileRead, FileEnd, Stop };
    struct Entry {
        Kind kind;
        ProgressUnit unit = ProgressUnit::FileBytes;
        std::uint64_t at = 0;     // where its texts, key or hit are kept; a gaiji code; progress done
        std::uint64_t size = 0;   // its text's size (a message's caption follows the text); progress total
        std::uint64_t value = 0;  // a caption's size, the bytes read, or a file's encoding
    };
    // A hit whose spans are kept as places in codes_.
    struct KeptHit {
        SearchHit hit;
        std::size_t recordAt = 0, locationAt = 0;
    };

    std::size_t KeepCodes(std::span<const CharCode> codes);

    std::vector<Entry> entries_;
    std::vector<KeptHit> hits_;
    std::vector<CharCode> codes_;
    std::string text_;
    std::vector<KeyForms> keys_;
    // The source of the last record and location kept, which later hits of the same record share.
    std::span<const CharCode> lastRecord_, lastLocation_;
};

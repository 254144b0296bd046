#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/message_reporter.h"
#include "platform/text_file.h"
#include "search/code_places.h"
#include "search/file_offset_hits.h"
#include "search/kwic_code_flags.h"
#include "search/kwic_piece_cuts.h"
#include "search/kwic_record_skim.h"
#include "search/literal_matcher.h"
#include "search/record_block_reader.h"
#include "search/record_buffer.h"
#include "search/search_events.h"
#include "search/search_key.h"
#include "search/search_settings.h"
#include "search/text_decoder.h"

// The KWIC search of one file: the file is cut into records at the delimiter, the location
// information is moved out of each record, excluded text and blanks are left out, and at every
// record end each key form's hits are reported. All working storage is made once, with the
// object, and reused by every search.
class KwicSearch {
public:
    // Slots before the record text, filled with "　" so that a hit at a record's start has
    // ideographic spaces as its left context.
    static constexpr std::size_t kLeadSlots = 20;
    // A record may reach this length (lead slots included); one code more fills the buffer.
    static constexpr std::size_t kMaxRecordLength = 19'000;
    // The location information of a record may hold as many codes as its text; one code more
    // fills it, as a location start never closed would.
    static constexpr std::size_t kMaxLocationCodes = kMaxRecordLength - kLeadSlots;

    // How much of the file is read at a time: a record passed over may run on into the next
    // read when it is no longer than half of this.
    static constexpr std::size_t kReadBufferSize = 1 << 18;

    // readBufferSize: a test makes it small. makeDecoder: the decoder of each file.
    KwicSearch(SearchEvents& events, MessageReporter& messages, std::size_t readBufferSize = kReadBufferSize,
               TextDecoderFactory makeDecoder = MakeTextDecoder);

    // With more than one worker (UseWorkers) a file read as CP932 (no notation read) and large
    // enough is cut into pieces at its delimiters (kwic_piece_cuts.h), searched at once
    // (parallel_grep.h), and the events and messages come as from this engine's search of the
    // whole file, on the calling thread.
    void SearchKwicFile(const SearchSettings& settings, const std::string& path);
    // The workers of SearchKwicFile (1: it searches on the calling thread alone).
    void UseWorkers(std::size_t workers) { workers_ = workers; }
    // The KWIC search of the files directory + names[i], one after the other, as one search: the
    // key is reported once, then each file as SearchKwicFile reads it, the files' progress before
    // each. A file that cannot be opened is named in a message ("検索ファイルの誤り：" and its path)
    // and the search goes on with the next. With more than one worker the files are searched at
    // once (parallel_grep.h), each engine with a matcher of this one's kind, and the events and
    // messages come as from this engine alone, on the calling thread; a single file is searched
    // as SearchKwicFile searches it.
    void SearchKwicFiles(const SearchSettings& settings, const std::string& directory,
                         std::span<const std::string> names, std::size_t workers = 1);

    // For a worker of a search of many files: the markers and the key of settings, prepared
    // without a word (the search's own engine says what there is to say), then one file of them
    // after another, as SearchKwicFiles searches it.
    void PrepareWorker(const SearchSettings& settings);
    Flow SearchFileOfMany(const std::string& path) { return SearchFile(path, true); }

    // A file searched in pieces, where cuts puts them.
    struct FilePieces {
        // What the search of a piece leaves for the search that hands its events on.
        struct End {
            bool textEnded = false;  // in this piece: the file's end, or its first 0x1A
            std::uint64_t textEnd = 0;
            bool readAsOpened = true;
        };
        KwicPieceCuts cuts;
        std::vector<End> ends;
    };
    // For a worker of a search of one file in pieces, prepared by PrepareWorker and then
    // PrepareReading, once for all its pieces: the events of one piece, as the search of the
    // whole file reports them, the file's start and end apart (the text's last record in the
    // piece the text ends in).
    Flow SearchPieceOf(FilePieces& pieces, std::size_t piece);
    // How the files of the search are read: which records may be passed over, whether the text
    // is read a block at a time.
    void PrepareReading();
    // A file is cut into pieces of about this many bytes (0: of about 1 MiB), and searched in
    // pieces from twice that size on: a test cuts small files.
    void CutIntoPiecesOf(std::uint64_t bytes) { pieceBytes_ = bytes; }

    // Every record is read code by code by the rules, none passed over and none a block at a
    // time: the reference that tests compare the faster reading with.
    void ReadEveryCode(bool every) { readEveryCode_ = every; }

    // The key's hits are found, and the needles of the records passed over chosen, by matcher
    // (which outlives the engine's searches) instead of the engine's own LiteralMatcher.
    void UseMatcher(Matcher& matcher) { handedMatcher_ = &matcher; }
    // Back to the engine's own LiteralMatcher.
    void UseOwnMatcher() { handedMatcher_ = nullptr; }

private:
    enum class ReaderState : std::uint8_t { Normal, Excluded, InLocation };

    void SetMarkers(const SearchSettings& settings);
    bool CanPassOverRecords();
    // Starts the search and reports the key; a key its matcher finds fault with is said, and
    // the search then has nothing to search (Flow::Stop). Sets how the files are read.
    Flow BeginSearch(const SearchSettings& settings);
    // nameIfUnopened: a file that cannot be opened is named in the message.
    Flow SearchFile(const std::string& path, bool nameIfUnopened = false);
    // The pieces of the open file, or nothing when it is not searched in pieces.
    std::optional<FilePieces> CutIntoPieces(const std::string& path);
    Flow SearchPieces(FilePieces& pieces);
    // After the file's text: what is left to say of the file, and its end.
    Flow EndFile(Flow flow, const std::string& path, bool readAsOpened, std::uint64_t bytesRead);
    // The state of the reading where the text read begins: the file's start, or a piece's,
    // right after a delimiter.
    void StartText(std::uint64_t begin);
    Flow ReadText();
    Flow PassOverRecords(const unsigned char* at, const unsigned char* end);
    // Reads [at, end) of the current chunk code by code, by the rules. With untilRecordEnd it
    // returns once a record has ended, at then pointing behind the delimiter; otherwise at
    // reaches end.
    Flow ReadCodes(const unsigned char*& at, const unsigned char* end, bool untilRecordEnd);
    Flow TakeCode(CharCode code, CodePlace place);
    Flow EndRecord(CharCode delimiter, CodePlace place, bool storable);
    void BeginNextRecord(CharCode delimiter, CodePlace place, bool storable);
    Flow AppendLocationCode(CharCode code);
    Flow ReportHits(std::uint64_t recordEnd);
    Matcher& KeyMatcher() { return handedMatcher_ != nullptr ? *handedMatcher_ : literalMatcher_; }

    SearchEvents& events_;
    MessageReporter& messages_;
    SearchKey key_;
    LiteralMatcher literalMatcher_;
    Matcher* handedMatcher_ = nullptr;
    TextModeReader reader_;
    const TextDecoderFactory makeDecoder_;
    std::unique_ptr<TextDecoder> decoder_;  // of the file being read
    FileOffsetHits fileOffsetHits_;
    SearchEvents* hitEvents_ = nullptr;  // where the hits in the decoder's text go
    std::unique_ptr<RecordBuffer> record_;
    std::unique_ptr<std::array<CodePlace, RecordBuffer::kSlots>> places_;  // of the record's codes
    std::uint64_t recordBegin_ = 0;  // where the record's bytes begin in the text
    LocationInfo location_;
    // For every code, which markers it is and whether it is a blank.
    std::unique_ptr<KwicCodeFlags> codeFlags_;
    std::optional<CharCode> delimiter_, locationStart_, locationEnd_, exclusionStart_, exclusionEnd_;
    ReaderState state_ = ReaderState::Normal;
    ReaderState remembered_ = ReaderState::Normal;

    // The chunk being read, and a code whose first byte ended the chunk before
    const unsigned char* chunkBegin_ = nullptr;
    std::uint64_t chunkOffset_ = 0;
    bool leadPending_ = false;
    unsigned lead_ = 0;
    CodePlace leadPlace_ = 0;
    bool recordEnded_ = false;  // set when a record ends

    // Records without a place where a hit may stand are passed over unread.
    KwicRecordSkim skim_;
    bool passOver_ = false;
    bool readEveryCode_ = false;
    // The search of a file in pieces: the settings of the search running, which the workers'
    // engines are prepared with, and how the engines read.
    const SearchSettings* settings_ = nullptr;
    const std::size_t readBufferSize_;
    std::size_t workers_ = 1;      // of SearchKwicFile
    std::size_t fileWorkers_ = 1;  // of the file being searched
    std::uint64_t pieceBytes_ = 0;
    // How the files of the search are read (BeginSearch, PrepareWorker).
    InputEncoding encoding_ = InputEncoding::Cp932;
    bool aozoraNotation_ = false;
    // Plain text is read a block at a time.
    RecordBlockReader blocks_;
    bool readBlocks_ = false;
    bool recordOpen_ = false;  // the chunk before ended inside a record read by the rules
    std::size_t keep_ = 0;     // bytes of a record passed over so far that the next chunk repeats
};

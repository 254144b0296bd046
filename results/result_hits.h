#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"
#include "results/result_kind.h"
#include "search/search_events.h"

// One hit of the current result. Its texts are CP932 and lie in the ResultHits that holds it
// (Location, Left, Matched, Right there).
struct ResultHit {
    std::size_t file = 0;       // ResultHits::Files()[file]
    std::size_t form = 0;       // the key form that matched
    std::size_t fileOrder = 0;  // its place among the hits as the search reported them
    std::uint64_t firstLine = 0;  // the lines its record spans (GREP); 0 for KWIC
    std::uint64_t lastLine = 0;
    // Byte offsets in the file, as SearchHit has them.
    std::uint64_t recordBegin = 0;
    std::uint64_t recordEnd = 0;
    std::uint64_t hitBegin = 0;
    std::uint64_t hitEnd = 0;
    bool paired = false;        // a key with the gap mark: the match runs from head to tail
    std::size_t textLine = 0;   // the line of the result text (0 the first) where its lines begin
    std::size_t textLines = 1;  // how many lines it has there: 2 for a paired hit
    // A GREP hit of a regular-expression key: the characters of its record's text before its
    // match, as its line writes them (CP932's characters: a lead byte and the byte after it one).
    std::size_t textColumn = 0;

    // Where its texts lie in the store of its ResultHits: the location [locationBegin,
    // locationEnd); the left context, the matched codes and the right context one after the
    // other, [contextBegin, matchBegin), [matchBegin, matchEnd), [matchEnd, contextEnd).
    std::size_t locationBegin = 0;
    std::size_t locationEnd = 0;
    std::size_t contextBegin = 0;
    std::size_t matchBegin = 0;
    std::size_t matchEnd = 0;
    std::size_t contextEnd = 0;
};

// The hits of the current result, as the window and the command line sort, count and export
// them: one ResultHit per hit reported, in the order reported, each with its file, form,
// location, contexts, offsets and lines. A new search clears it. Beside a printer, through a
// SearchEventsTee; it answers Go to every event.
//
// Each hit's texts are those ContextSlotsOf gives (results/hit_context.h).
class ResultHits final : public SearchEvents {
public:
    explicit ResultHits(ResultKind kind = ResultKind::Kwic) : kind_(kind) {}

    // The kind of the results to come; the hits kept so far are forgotten.
    void SetKind(ResultKind kind);
    ResultKind Kind() const { return kind_; }
    // Whether the results to come are of files read through Aozora Bunko's notation, so that a
    // hit's record is read back as the search read it.
    void SetAozoraNotation(bool read) { aozoraNotation_ = read; }
    bool AozoraNotation() const { return aozoraNotation_; }
    // Whether the results to come are of a regular-expression key, whose one form matches many
    // texts: their hits are told apart by the texts they matched, and no text of the header finds
    // them in their lines, so a GREP hit keeps its place in its line (textColumn).
    void SetRegularExpression(bool regex) { regex_ = regex; }
    bool RegularExpression() const { return regex_; }
    // Whether a line names each file before its hits in the KWIC results to come (the GREP
    // results have one always).
    void SetFileLines(bool lines) { fileLines_ = lines; }
    bool FileLines() const { return kind_ == ResultKind::Grep || fileLines_; }

    void OnSearchStart() override { Clear(); }
    Flow OnKey(std::span<const std::string> forms) override;
    Flow OnFileStart(std::string_view path, TextEncoding encoding) override;
    Flow OnHit(const SearchHit& hit) override;
    void OnFileRead(std::uint64_t bytes) override;

    void Clear();

    const std::vector<ResultHit>& Hits() const { return hits_; }
    std::size_t Size() const { return hits_.size(); }
    bool Empty() const { return hits_.empty(); }
    // The key forms of the last key reported.
    std::span<const std::string> Forms() const { return forms_; }
    // The files that were opened, in order, as the engine named them (native, CP932).
    const std::vector<std::string>& Files() const { return files_; }
    // The encoding each file was read in, by the same index.
    const std::vector<TextEncoding>& FileEncodings() const { return fileEncodings_; }
    // How many bytes of each of those the search read, the file as read (0 until it is told).
    const std::vector<std::uint64_t>& FileBytes() const { return fileBytes_; }
    // Each of those as it was when its first hit was found (none for a file with no hit, or
    // one that could not be looked at), for telling later whether it still holds its hits.
    const std::vector<std::optional<FileStamp>>& FileStamps() const { return fileStamps_; }
    // How many of those hold a hit.
    std::size_t FilesWithHits() const;

    std::string_view Location(const ResultHit& hit) const { return Stored(hit.locationBegin, hit.locationEnd); }
    std::string_view Left(const ResultHit& hit) const { return Stored(hit.contextBegin, hit.matchBegin); }
    std::string_view Matched(const ResultHit& hit) const { return Stored(hit.matchBegin, hit.matchEnd); }
    std::string_view Right(const ResultHit& hit) const { return Stored(hit.matchEnd, hit.contextEnd); }

    // Keeps only the hits whose lines all lie within the first textLines lines of the result
    // text: a result the buffer could not take whole ends with the last hit it holds.
    void KeepWithin(std::size_t textLines);

    // Puts the hits in the order given (order[i] is the index of the hit that comes i-th, a
    // permutation that keeps each file's hits together, the files in their order) and gives them
    // their lines anew: each file's hits one after the other from its first hit's line. For a
    // result whose hit lines of a file follow one another, as a KWIC result's do.
    void Reorder(std::span<const std::size_t> order);
    // The lines of the result text that each file's hits take, [first, end) (empty where a
    // file has none), by the index of the file.
    struct LineSpan {
        std::size_t first = 0, end = 0;
    };
    std::vector<LineSpan> FileLineSpans() const;

private:
    std::size_t TextColumnOf(const SearchHit& hit);
    std::string_view Stored(std::size_t begin, std::size_t end) const {
        return std::string_view(store_).substr(begin, end - begin);
    }

    ResultKind kind_;
    bool aozoraNotation_ = false;
    bool fileLines_ = false;
    bool regex_ = false;
    std::vector<ResultHit> hits_;
    std::vector<std::string> forms_;
    std::vector<std::string> files_;
    std::vector<TextEncoding> fileEncodings_;
    std::vector<std::uint64_t> fileBytes_;
    std::vector<std::optional<FileStamp>> fileStamps_;
    std::string store_;
    std::size_t nextLine_ = 0;  // the line the printer writes next
    std::size_t recordLocationBegin_ = 0;
    std::size_t recordLocationEnd_ = 0;
    // How far the characters of the record's text are counted (textColumn): to its slot
    // columnSlot_, columnCount_ characters, the last of them a lead byte still open.
    std::size_t columnSlot_ = 0;
    std::size_t columnCount_ = 0;
    bool columnLeadOpen_ = false;
};

// The number of lines of a result text, each ended by "\r\n" (as the sinks end them).
std::size_t CountResultLines(std::string_view text);

#include "frame/hit_record.h"

#include <algorithm>

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kEndOfText = '\x1a';

// The hit's offsets in the file, as places of the text the record is cut from.
struct HitPlaces {
    std::uint64_t recordBegin = 0, recordEnd = 0, hitBegin = 0, hitEnd = 0;
};

// The bytes [begin, end) of the file as text mode reads them, and where the bytes [hitBegin,
// hitEnd) of the file lie in that text.
HitRecord AsRead(std::string_view file, std::size_t begin, std::size_t end, std::size_t hitBegin, std::size_t hitEnd) {
    HitRecord record;
    for (std::size_t at = begin; at < end; ++at) {
        if (at == hitBegin) record.hitBegin = record.text.size();
        if (at == hitEnd) record.hitEnd = record.text.size();
        if (file[at] == kCarriageReturn && at + 1 < file.size() && file[at + 1] == kLineFeed) continue;
        record.text += file[at];
    }
    if (hitBegin >= end) record.hitBegin = record.text.size();
    if (hitEnd >= end) record.hitEnd = record.text.size();
    record.hitEnd = std::max(record.hitEnd, record.hitBegin);
    return record;
}

// Where the 1-based line starts in the file; npos past its last line.
std::size_t LineStart(std::string_view file, std::uint64_t line) {
    std::size_t at = 0;
    for (std::uint64_t passed = 1; passed < line; ++passed) {
        at = file.find(kLineFeed, at);
        if (at == std::string_view::npos) return at;
        ++at;
    }
    return at;
}

}  // namespace

const ResultHit* HitAtResultLine(const ResultHits& hits, std::size_t line) {
    for (const ResultHit& hit : hits.Hits()) {
        if (line >= hit.textLine && line < hit.textLine + hit.textLines) return &hit;
    }
    return nullptr;
}

bool HitFileChanged(const ResultHits& hits, const ResultHit& hit) {
    const std::optional<FileStamp>& found = hits.FileStamps()[hit.file];
    const std::optional<FileStamp> now = StampOfFile(hits.Files()[hit.file]);
    return !found || !now || !now->SameTextAs(*found);
}

namespace {

std::optional<HitRecord> CutRecord(const ResultHits& hits, const ResultHit& hit, std::string_view file,
                                   const HitPlaces& places) {
    std::optional<HitRecord> record;
    if (places.recordEnd > places.recordBegin && places.hitEnd > places.hitBegin) {
        if (places.recordEnd > file.size()) return std::nullopt;
        std::size_t begin = places.recordBegin;
        std::size_t end = places.recordEnd;
        if (hits.Kind() == ResultKind::Grep) {
            // Its lines whole.
            begin = file.rfind(kLineFeed, begin == 0 ? 0 : begin - 1);
            begin = begin == std::string_view::npos || places.recordBegin == 0 ? 0 : begin + 1;
            end = std::min(file.find(kLineFeed, end == 0 ? 0 : end - 1), file.size());
        }
        record = AsRead(file, begin, end, places.hitBegin, places.hitEnd);
    } else if (hits.Kind() == ResultKind::Grep && hit.firstLine > 0) {
        const std::size_t begin = LineStart(file, hit.firstLine);
        const std::size_t last = LineStart(file, hit.lastLine);
        if (begin == std::string_view::npos || last == std::string_view::npos) return std::nullopt;
        const std::size_t end = std::min(file.find(kLineFeed, last), file.size());
        record = AsRead(file, begin, end, end, end);
        // Where the search gave no offsets the match is found again: as many of its texts
        // stand before it in the record as in the context before it.
        const std::string_view matched = hits.Matched(hit);
        const std::string_view left = hits.Left(hit);
        std::size_t before = 0;
        for (std::size_t at = left.find(matched); !matched.empty() && at != std::string_view::npos;
             at = left.find(matched, at + 1)) {
            ++before;
        }
        std::size_t at = record->text.find(matched);
        for (; before > 0 && at != std::string::npos; --before) at = record->text.find(matched, at + 1);
        if (!matched.empty() && at != std::string::npos) {
            record->hitBegin = at;
            record->hitEnd = at + matched.size();
        } else {
            record->hitBegin = record->hitEnd = 0;
        }
    } else {
        return std::nullopt;
    }
    record->path = hits.Files()[hit.file];
    record->firstLine = hit.firstLine;
    record->lastLine = hit.lastLine;
    return record;
}

// The bytes of the file that a hit's record is cut from, and where they begin in it: the
// record's own, with the byte after it (a CR there may stand before an LF), and for GREP the
// rest of its first and last lines; the text ends at the end mark.
struct FilePiece {
    std::string bytes;
    std::uint64_t offset = 0;
};

constexpr std::size_t kLineScanStep = std::size_t{1} << 16;

std::optional<FilePiece> ReadRecordPiece(const ResultHits& hits, const ResultHit& hit) {
    const std::string& path = hits.Files()[hit.file];
    FilePiece piece{{}, hit.recordBegin};
    if (hits.Kind() == ResultKind::Grep) {
        // Back to the line feed before the record, or the file's start.
        std::string before;
        while (piece.offset > 0) {
            const std::uint64_t from = piece.offset > kLineScanStep ? piece.offset - kLineScanStep : 0;
            const std::optional<std::string> step = ReadFilePiece(path, from, static_cast<std::size_t>(piece.offset - from));
            if (!step || step->size() != piece.offset - from) return std::nullopt;
            const std::size_t lineFeed = step->rfind(kLineFeed);
            const std::size_t kept = lineFeed == std::string::npos ? 0 : lineFeed + 1;
            before.insert(0, std::string_view(*step).substr(kept));
            piece.offset = from + kept;
            if (lineFeed != std::string::npos) break;
        }
        piece.bytes = std::move(before);
    }
    std::optional<std::string> record =
        ReadFilePiece(path, hit.recordBegin, static_cast<std::size_t>(hit.recordEnd - hit.recordBegin) + 1);
    if (!record) return std::nullopt;
    piece.bytes += *record;
    if (hits.Kind() == ResultKind::Grep) {
        // On to the line feed that ends its last line, the end mark or the file's end.
        const std::size_t recordEnd = static_cast<std::size_t>(hit.recordEnd - piece.offset);
        while (piece.bytes.size() > recordEnd && piece.bytes.find(kLineFeed, recordEnd == 0 ? 0 : recordEnd - 1) == std::string::npos &&
               piece.bytes.find(kEndOfText, recordEnd) == std::string::npos) {
            const std::optional<std::string> step = ReadFilePiece(path, piece.offset + piece.bytes.size(), kLineScanStep);
            if (!step) return std::nullopt;
            if (step->empty()) break;
            piece.bytes += *step;
        }
    }
    piece.bytes.resize(std::min(piece.bytes.size(), piece.bytes.find(kEndOfText)));
    return piece;
}

}  // namespace

std::optional<HitRecord> ReadHitRecord(const ResultHits& hits, const ResultHit& hit, TextDecoderFactory makeDecoder) {
    const std::string& path = hits.Files()[hit.file];
    // Read again in the encoding the search read it in.
    const InputEncoding encoding = SettingOf(hits.FileEncodings()[hit.file]);
    // A file whose text is its own bytes is read only where the record lies.
    if (MakeReadingDecoder(makeDecoder, path, encoding, hits.AozoraNotation())->Linear() && hit.recordEnd > hit.recordBegin && hit.hitEnd > hit.hitBegin) {
        const std::optional<FilePiece> piece = ReadRecordPiece(hits, hit);
        if (!piece) return std::nullopt;
        const auto at = [&](std::uint64_t offset) { return offset - piece->offset; };
        return CutRecord(hits, hit, piece->bytes,
                         HitPlaces{at(hit.recordBegin), at(hit.recordEnd), at(hit.hitBegin), at(hit.hitEnd)});
    }
    DecodedText file;
    if (!file.Read(path, encoding, makeDecoder, hits.AozoraNotation())) return std::nullopt;
    return CutHitRecord(hits, hit, file);
}

std::optional<HitRecord> CutHitRecord(const ResultHits& hits, const ResultHit& hit, const DecodedText& file) {
    const HitPlaces places{file.PlaceOf(hit.recordBegin), file.PlaceOf(hit.recordEnd), file.PlaceOf(hit.hitBegin),
                           file.PlaceOf(hit.hitEnd)};
    return CutRecord(hits, hit, file.Text(), places);
}

std::optional<HitRecord> CutHitRecord(const ResultHits& hits, const ResultHit& hit, std::string_view fileBytes) {
    // The text ends at its end mark, as the search read it.
    return CutRecord(hits, hit, fileBytes.substr(0, fileBytes.find(kEndOfText)),
                     HitPlaces{hit.recordBegin, hit.recordEnd, hit.hitBegin, hit.hitEnd});
}

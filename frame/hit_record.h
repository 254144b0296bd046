#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "results/result_hits.h"
#include "search/decoded_text.h"
#include "search/text_decoder.h"

// A hit shown in its record, as the file has it: a KWIC hit's whole record, a GREP hit's lines.
struct HitRecord {
    std::string text;          // CP932, as the search read it: a CR right before an LF is not seen
    std::size_t hitBegin = 0;  // the matched text is [hitBegin, hitEnd) of text
    std::size_t hitEnd = 0;
    std::string path;                 // the file, native, as the search named it
    std::uint64_t firstLine = 0;      // the lines of a GREP record; 0 for KWIC
    std::uint64_t lastLine = 0;
};

// The hit whose lines in the result text hold line (0 the first); none when it is no hit's.
const ResultHit* HitAtResultLine(const ResultHits& hits, std::size_t line);

// Whether the hit's file is no longer as the search found it (written, replaced, removed), so
// that what stands at the hit's offsets may be another text: its stamp against the one taken
// at its first hit, as a search tells a file changed under it.
bool HitFileChanged(const ResultHits& hits, const ResultHit& hit);

// The hit's record read from its file through the file's decoder, as the search read it (through
// Aozora Bunko's notation when the hits' search did); nothing when the file cannot be read or no
// longer holds it. Of a file whose text is its own bytes only the record is read (for GREP with
// the rest of its lines), whatever the file's size.
std::optional<HitRecord> ReadHitRecord(const ResultHits& hits, const ResultHit& hit,
                                       TextDecoderFactory makeDecoder = MakeTextDecoder);

// The hit's record cut from the text of its file: by the record's offsets when the search gave
// them, a GREP hit's lines otherwise. Nothing when the file no longer holds it.
std::optional<HitRecord> CutHitRecord(const ResultHits& hits, const ResultHit& hit, const DecodedText& file);
// The same, of a CP932 file's bytes.
std::optional<HitRecord> CutHitRecord(const ResultHits& hits, const ResultHit& hit, std::string_view fileBytes);

#include "search/gaiji_scan.h"

#include <bitset>
#include <memory>
#include <string>
#include <unordered_set>

#include "platform/cp932_bytes.h"
#include "platform/outside_codes.h"
#include "platform/text_file.h"
#include "search/char_code.h"
#include "search/mbcs.h"

namespace {

// A standard character: a valid first and second byte, and a code in the JIS X 0208 ranges
// of the code page (the rows of symbols and both kanji levels, not the gap between them).
bool IsStandardCode(CharCode code) {
    const auto first = static_cast<unsigned char>(code >> 8);
    const auto second = static_cast<unsigned char>(code & 0xFF);
    const bool inRanges = code <= 0x9872 || (code >= 0x989F && code <= 0xEAA4);
    return IsCp932LeadByte(first) && IsCp932TrailByte(second) && inRanges;
}

// What the scan of a file has seen: the codes, and the notations of the characters the file
// writes as notations.
struct Seen {
    std::bitset<0x10000> codes;
    std::unordered_set<std::string> notations;
};

// Reports the codes of chunk that are no standard characters and were not seen before, and
// the notations of noted that were not (whose bytes in chunk are no codes of the file's own):
// in a file of another encoding than CP932 (readsOutsideCodes) also the codes given to
// characters that CP932 lacks, some of which lie in the ranges of standard characters.
// pending: the first byte of a code whose second byte is still to come, or -1.
Flow ReportGaijiCodes(std::span<const unsigned char> chunk, std::span<const NotedCharacter> noted,
                      bool readsOutsideCodes, int& pending, Seen& seen, SearchEvents& events) {
    auto nextNoted = noted.begin();
    for (std::size_t at = 0; at < chunk.size(); ++at) {
        const unsigned char byte = chunk[at];
        if (pending < 0) {
            while (nextNoted != noted.end() && nextNoted->at < at) ++nextNoted;
            if (nextNoted != noted.end() && nextNoted->at == at) {
                const NotedCharacter& character = *nextNoted++;
                if (seen.notations.emplace(character.notation).second) {
                    if (const Flow flow = events.OnGaijiNotation(character.code, character.notation); flow != Flow::Go) {
                        return flow;
                    }
                }
                at += character.length - 1;
                continue;
            }
            if (StartsTwoByteCode(byte)) pending = byte;
            continue;
        }
        const auto code = static_cast<CharCode>(pending << 8 | byte);
        const bool outside = readsOutsideCodes && OutsideCodes::Get().CharacterOf(code >> 8, byte) != 0;
        pending = -1;
        if ((outside || !IsStandardCode(code)) && !seen.codes.test(code)) {
            seen.codes.set(code);
            if (const Flow flow = events.OnGaijiCode(code); flow != Flow::Go) return flow;
        }
    }
    return Flow::Go;
}

}  // namespace

bool ScanGaijiFile(const std::string& path, SearchEvents& events, InputEncoding encoding,
                   TextDecoderFactory makeDecoder, bool aozoraNotation) {
    events.OnSearchStart();
    TextModeReader reader;
    const std::string openPath(UpToZeroByte(path));
    const std::unique_ptr<TextDecoder> decoder = MakeReadingDecoder(makeDecoder, openPath, encoding, aozoraNotation);
    if (!decoder->Open(reader, openPath)) {
        events.OnSearchEnd();
        return false;
    }
    const auto seen = std::make_unique<Seen>();
    Flow flow = events.OnFileStart(openPath, decoder->Encoding());
    int pending = -1;  // the first byte of a code whose second byte is still to come
    for (auto chunk = decoder->NextChunk(); flow == Flow::Go && !chunk.empty(); chunk = decoder->NextChunk()) {
        if ((flow = events.OnProgress(ProgressUnit::FileBytes, decoder->FileOffset(decoder->TextEndOffset()),
                                      reader.OpenedStamp().size)) != Flow::Go) {
            break;
        }
        flow = ReportGaijiCodes(chunk, decoder->NotedCharacters(), decoder->Encoding() != TextEncoding::Cp932,
                                pending, *seen, events);
    }
    const std::uint64_t bytesRead = decoder->FileOffset(decoder->TextEndOffset());
    reader.Close();
    ReportSearchEnd(events, ReportFileEnd(events, flow, bytesRead));
    return true;
}

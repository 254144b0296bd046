#include "search/gaiji_scan.h"

#include <bitset>
#include <charconv>
#include <memory>
#include <vector>

#include "platform/text_file.h"
#include "search/char_code.h"
#include "search/mbcs.h"

namespace {

// A standard character: a valid first and second byte, and a code in the JIS X 0208 ranges
// of the code page (the rows of symbols and both kanji levels, not the gap between them).
bool IsStandardCode(CharCode code) {
    const auto first = static_cast<unsigned char>(code >> 8);
    const auto second = static_cast<unsigned char>(code & 0xFF);
    const bool validSecond = (second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFC);
    const bool inRanges = code <= 0x9872 || (code >= 0x989F && code <= 0xEAA4);
    return IsLeadByte(first) && validSecond && inRanges;
}

bool WriteFoundCodes(const std::vector<CharCode>& found, ResultSink& sink) {
    std::string line;
    for (std::size_t entry = 0; entry < found.size(); ++entry) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, entry + 1).ptr;
        const auto count = static_cast<std::size_t>(end - digits);
        line.assign(count < 4 ? 4 - count : 0, '0').append(digits, count).push_back('/');
        // A line is a text: a second byte 0 would end it there.
        AppendCodeText(line, found[entry]);
        if (!sink.AppendResultLine(line)) return false;
    }
    return true;
}

}  // namespace

bool ScanGaijiFile(const std::string& path, ResultSink& sink) {
    TextModeReader reader;
    if (!reader.Open(std::string(UpToZeroByte(path)))) return false;
    const auto seen = std::make_unique<std::bitset<0x10000>>();
    std::vector<CharCode> found;
    int pending = -1;  // the first byte of a code whose second byte is still to come
    for (auto chunk = reader.NextChunk(); !chunk.empty(); chunk = reader.NextChunk()) {
        for (const unsigned char byte : chunk) {
            if (pending < 0) {
                if (StartsTwoByteCode(byte)) pending = byte;
                continue;
            }
            const auto code = static_cast<CharCode>(pending << 8 | byte);
            pending = -1;
            if (!IsStandardCode(code) && !seen->test(code)) {
                seen->set(code);
                found.push_back(code);
            }
        }
    }
    WriteFoundCodes(found, sink);
    return true;
}

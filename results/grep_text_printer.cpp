/*
 * Builds a record's line at its first hit and writes that same line_ for the later ones, so the
 * first hit must arrive with firstInRecord set, or the previous record's line is repeated.
 */
#include "results/grep_text_printer.h"

#include "results/decimal_text.h"
#include "texts/cp932_texts.h"

namespace {

constexpr std::size_t kLineNumberDigits = 6;

}  // namespace

GrepTextPrinter::GrepTextPrinter(ResultSink& sink) : TextPrinter(sink) { line_.reserve(kMaxLineBytes + 2); }

Flow GrepTextPrinter::OnFileStart(std::string_view path, TextEncoding encoding) { return WriteFileLine(path, encoding); }

Flow GrepTextPrinter::OnHit(const SearchHit& hit) {
    if (hit.firstInRecord) SetRecord(hit);
    const Flow flow = WriteGrepHit();
    // A first write that does not answer Go is passed back without trying the second.
    return flow == Flow::Go && hit.where.paired ? WriteGrepHit() : flow;
}

void GrepTextPrinter::SetRecord(const SearchHit& hit) {
    line_.assign(texts::kGrepLineOpen);
    AppendZeroPadded(line_, hit.firstLine, kLineNumberDigits);
    line_.push_back('-');
    AppendZeroPadded(line_, hit.lastLine, kLineNumberDigits);
    line_.append(texts::kGrepLineClose);
    // The cut counts bytes and may leave the first byte of a character alone at the end.
    const auto text = hit.record.subspan(hit.textStart);
    // At 1,022 bytes a two-byte code still goes in, making 1,024; the resize below then cuts the
    // line to 1,023.
    for (std::size_t slot = 0; slot < text.size() && line_.size() < kMaxLineBytes; ++slot) {
        AppendCodeText(line_, text[slot]);
    }
    if (line_.size() > kMaxLineBytes) line_.resize(kMaxLineBytes);
}

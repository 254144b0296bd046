#include "cli/result_output.h"

#include <string_view>

#include "results/grep_text_printer.h"
#include "results/hit_export.h"
#include "results/hit_order.h"
#include "results/kwic_text_printer.h"
#include "results/result_charts.h"

// The result text kept whole until the search has ended.
class ResultOutput::CollectedText final : public ResultSink {
public:
    bool AppendResultLine(std::string_view line) override {
        text.append(line).append("\r\n");
        return true;
    }
    void EmptyResult() override { text.clear(); }

    std::string text;
};

namespace {

bool WritesText(const CliOptions& options) { return !options.count && !options.format && !options.stats; }

// The hits are kept only for an order, which needs them all at the end: a result text, its
// rows, a count or a plot streams and keeps nothing of each hit, however many it has.
bool KeepsHits(const CliOptions& options) { return options.sort.has_value(); }

ExportEncoding ExportEncodingOf(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? ExportEncoding::Utf8 : ExportEncoding::Cp932;
}

}  // namespace

ResultOutput::ResultOutput(const CliOptions& options, ResultKind kind, const SearchSettings& settings,
                           ResultSink& text, std::FILE* out)
    : options_(options), text_(text), out_(out), hits_(kind) {
    if (WritesText(options)) {
        ResultSink* sink = &text_;
        if (options.sort) {
            collected_ = std::make_unique<CollectedText>();
            sink = collected_.get();
        }
        if (kind == ResultKind::Kwic) {
            printer_ = std::make_unique<KwicTextPrinter>(*sink);
        } else {
            printer_ = std::make_unique<GrepTextPrinter>(*sink);
        }
        events_.Add(*printer_);
    }
    if (options.format && !options.sort) {
        rows_ = std::make_unique<HitRowStream>(*options.format, ExportEncodingOf(options.encoding),
                                               [out](std::string_view bytes) {
                                                   return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
                                               });
        events_.Add(*rows_);
    }
    if (options.stats) {
        tables_ = std::make_unique<HitTableCounter>(LocationEndMark(settings));
        events_.Add(*tables_);
    }
    if (options.plotPath) {
        plot_ = std::make_unique<PlotTally>(kind);
        events_.Add(*plot_);
    }
    if (options.count) events_.Add(counter_);
    if (KeepsHits(options)) events_.Add(hits_);
}

ResultOutput::~ResultOutput() = default;

void ResultOutput::Finish() {
    if (options_.count) {
        std::fprintf(out_, "hits: %zu\n", counter_.Hits());
        if (hits_.Kind() == ResultKind::Grep) {
            std::fprintf(out_, "files with hits: %zu\nfiles searched: %zu\n", counter_.FilesWithHits(), counter_.Files());
        }
        return;
    }
    if (tables_) {
        WriteHitTables(tables_->Tables(), text_);
        return;
    }
    if (collected_) {
        const std::string sorted = SortResult(hits_, collected_->text, *options_.sort);
        // Line by line, as the printer would have streamed them.
        std::string_view text = sorted;
        for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos; text.remove_prefix(end + 2)) {
            if (!text_.AppendResultLine(text.substr(0, end))) return;
        }
    } else if (options_.sort) {
        hits_.Reorder(SortedHitIndices(hits_, *options_.sort));
    }
    if (options_.format && options_.sort) {
        HitExport rows(*options_.format, ExportEncodingOf(options_.encoding));
        if (std::fwrite(rows.Head().data(), 1, rows.Head().size(), out_) != rows.Head().size()) return;
        for (const ResultHit& hit : hits_.Hits()) {
            const std::string& row = rows.Row(RowFieldsOf(hits_, hit));
            if (std::fwrite(row.data(), 1, row.size(), out_) != row.size()) return;
        }
    }
}

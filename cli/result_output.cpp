/*
 * Connects a search's events to the outputs the options ask for. The constructor builds the
 * consumers and adds them to a tee that the search reports to. Unsorted text and rows go out
 * during the search, while sorted ones are held back. Finish must be called after the search and
 * writes what had to wait: counts, tables or the sorted result.
 */
#include "cli/result_output.h"

#include <algorithm>
#include <string_view>

#include "platform/processors.h"
#include "results/grep_text_printer.h"
#include "results/hit_export.h"
#include "results/kwic_text_printer.h"
#include "results/result_charts.h"

namespace {

// Neither a sort nor a plot displaces the text.
bool WritesText(const CliOptions& options) { return !options.count && !options.format && !options.stats; }

ExportEncoding ExportEncodingOf(OutputEncoding encoding) {
    return encoding == OutputEncoding::Utf8 ? ExportEncoding::Utf8 : ExportEncoding::Cp932;
}

// The memory a sort holds before it goes to temporary files: under a limit of the address space
// a quarter of it, as what it holds may take twice its size while it grows.
std::size_t SortBudget() {
    // A limit of 1 GiB allows at most 256 MiB. The minimum is taken in 64 bits, before the cast
    // narrows it.
    const std::optional<std::uint64_t> limit = AddressSpaceLimit();
    return limit ? static_cast<std::size_t>(std::min<std::uint64_t>(HitSorter::kBudget, *limit / 4)) : HitSorter::kBudget;
}

bool WriteTo(std::FILE* out, std::string_view bytes) { return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size(); }

}  // namespace

ResultOutput::ResultOutput(const CliOptions& options, ResultKind kind, const SearchSettings& settings,
                           ResultSink& text, std::FILE* out)
    : options_(options), kind_(kind), text_(text), out_(out) {
    // Made first, because the printer and the row writer below are built to write into it.
    if (options.sort) sorted_ = std::make_unique<SortedOutput>(*options.sort, SortBudget());
    SearchEvents* output = nullptr;
    if (WritesText(options)) {
        ResultSink& sink = sorted_ ? sorted_->Lines() : text_;
        if (kind == ResultKind::Kwic) {
            auto kwic = std::make_unique<KwicTextPrinter>(sink);
            kwic->NameFiles(options.allFiles);
            printer_ = std::move(kwic);
        } else {
            printer_ = std::make_unique<GrepTextPrinter>(sink);
        }
        output = printer_.get();
    } else if (options.format) {
        HitRowStream::Writer write = [out](std::string_view bytes) { return WriteTo(out, bytes); };
        // The lambda keeps this, so the object must stay where it was built while rows are
        // written.
        if (sorted_) write = [this](std::string_view bytes) { return sorted_->WriteBytes(bytes); };
        rows_ = std::make_unique<HitRowStream>(*options.format, ExportEncodingOf(options.encoding), std::move(write));
        output = rows_.get();
    }
    // The sorter takes the consumer's place in the tee and passes events on to it, while the
    // consumer's output lands back in the sorter.
    if (output && sorted_) {
        sorted_->SetOutput(*output);
        sorted_->GroupByFile(options.allFiles);
        output = sorted_.get();
    }
    if (output) events_.Add(*output);
    if (options.stats) {
        tables_ = std::make_unique<HitTableCounter>(LocationEndMark(settings), settings.RegularExpression == 1,
                                                    kind == ResultKind::Kwic && options.allFiles);
        events_.Add(*tables_);
    }
    if (options.plotPath) {
        plot_ = std::make_unique<PlotTally>(kind, settings.RegularExpression == 1);
        events_.Add(*plot_);
    }
    if (options.count) events_.Add(counter_);
}

ResultOutput::~ResultOutput() = default;

std::optional<std::string> ResultOutput::Finish() {
    // The first case that applies wins. Unsorted text or rows match none, as they are already
    // written.
    if (options_.count) {
        std::fprintf(out_, "hits: %zu\n", counter_.Hits());
        if (kind_ == ResultKind::Grep) {
            std::fprintf(out_, "files with hits: %zu\nfiles searched: %zu\n", counter_.FilesWithHits(), counter_.Files());
        }
    } else if (tables_) {
        WriteHitTables(tables_->Tables(), text_);
    } else if (sorted_) {
        // A printer means the sorter holds text lines; otherwise it holds export bytes, which
        // bypass text_.
        if (printer_) {
            sorted_->WriteLinesTo(text_);
        } else {
            sorted_->WriteBytesTo([this](std::string_view bytes) { return WriteTo(out_, bytes); });
        }
        // A failed write of the output is told at the end, as for any output.
        if (!sorted_->Problem().empty()) return "the sort could not be finished: " + sorted_->Problem();
    }
    return std::nullopt;
}

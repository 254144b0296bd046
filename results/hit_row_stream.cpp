#include "results/hit_row_stream.h"

#include <utility>

#include "results/code_text.h"
#include "results/hit_context.h"

HitRowStream::HitRowStream(ExportFormat format, ExportEncoding encoding, Writer write)
    : rows_(format, encoding), write_(std::move(write)) {
    failed_ = !write_(rows_.Head());
}

Flow HitRowStream::OnFileStart(std::string_view path) {
    file_.assign(path);
    return failed_ ? Flow::Fail : Flow::Go;
}

Flow HitRowStream::OnHit(const SearchHit& hit) {
    if (failed_) return Flow::Fail;
    if (hit.firstInRecord) {
        location_.clear();
        AppendCodesText(location_, hit.location);
    }
    const HitContextSlots slots = ContextSlotsOf(hit);
    // Each part's end in texts_.
    const auto textOf = [&](std::size_t from, std::size_t to) {
        AppendCodesText(texts_, hit.record.subspan(from, to - from));
        return texts_.size();
    };
    texts_.clear();
    const std::size_t matchBegin = textOf(slots.from, slots.matchFrom);
    const std::size_t matchEnd = textOf(slots.matchFrom, slots.matchTo);
    const std::size_t rightEnd = textOf(slots.matchTo, slots.to);
    const std::string_view texts = texts_;
    const HitRowFields fields{file_,
                              hit.firstLine,
                              hit.lastLine,
                              location_,
                              texts.substr(0, matchBegin),
                              texts.substr(matchBegin, matchEnd - matchBegin),
                              texts.substr(matchEnd, rightEnd - matchEnd)};
    failed_ = !write_(rows_.Row(fields));
    return failed_ ? Flow::Fail : Flow::Go;
}

/*
 * Writes the head on construction and then a row per hit; after a failed write, later calls answer
 * Fail without writing.
 */
#include "results/hit_row_stream.h"

#include <utility>


HitRowStream::HitRowStream(ExportFormat format, ExportEncoding encoding, Writer write)
    : rows_(format, encoding), write_(std::move(write)) {
    // A constructor has no Flow to answer, so a failed head shows at the next call.
    failed_ = !write_(rows_.Head());
}

Flow HitRowStream::OnFileStart(std::string_view path, TextEncoding) {
    file_.assign(path);
    return failed_ ? Flow::Fail : Flow::Go;
}

Flow HitRowStream::OnHit(const SearchHit& hit) {
    if (failed_) return Flow::Fail;
    failed_ = !write_(rows_.Row(cutter_.Cut(hit, file_)));
    return failed_ ? Flow::Fail : Flow::Go;
}

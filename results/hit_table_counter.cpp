/*
 * Feeds the hits of a running search into HitTables. A new search empties the tables, the key and
 * file calls prepare their columns and files, and a hit then raises the counters of its form and
 * location.
 */
#include "results/hit_table_counter.h"

#include <algorithm>

#include "results/code_text.h"
#include "results/hit_context.h"

void HitTableCounter::OnSearchStart() {
    tables_ = HitTables({}, locationEnd_, byFile_);
    counted_ = false;
}

Flow HitTableCounter::OnKey(std::span<const std::string> forms) {
    // A GREP reports its key for every file; the forms of the first hit's count. Counted by
    // matched text, the forms are the texts found.
    if (!byMatchedText_ && !counted_ && !std::equal(forms.begin(), forms.end(), tables_.Forms().begin(), tables_.Forms().end())) {
        // The counters are sized by the forms, so new forms need new tables; adding the files
        // again in order keeps file_ a valid index.
        HitTables tables(forms, locationEnd_, byFile_);
        for (const HitTables::FileRow& file : tables_.Files()) tables.AddFile(file.name);
        tables_ = std::move(tables);
    }
    return Flow::Go;
}

Flow HitTableCounter::OnFileStart(std::string_view path, TextEncoding) {
    if (byFile_) file_ = tables_.AddFile(path);
    return Flow::Go;
}

Flow HitTableCounter::OnHit(const SearchHit& hit) {
    if (hit.firstInRecord) {
        location_.clear();
        AppendCodesText(location_, hit.location);
        row_.reset();
    }
    std::size_t form = hit.form;
    if (byMatchedText_) {
        AssignMatchedText(matched_, hit);
        form = tables_.FormOfText(matched_);
    }
    // Checked before RowOf, so a record without a counted hit gets no location row.
    if (form >= tables_.Forms().size()) return Flow::Go;
    if (!row_) row_ = tables_.RowOf(location_, file_);
    tables_.CountInRow(form, *row_);
    counted_ = true;
    return Flow::Go;
}

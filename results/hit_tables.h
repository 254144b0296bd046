#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "results/matched_text_forms.h"
#include "results/result_sink.h"

// How often each spelling of the key was found, in all and by the part of the work its hits
// stand in; for the result of many files (byFile, a KWIC of many files, whose files are works
// of their own) also by file, and the parts of each file apart from those of the others. A hit
// is what one hit of a form is, whatever lines it takes in the result (a paired hit counts
// once). Texts are CP932.
class HitTables {
public:
    // The hits of one part: the location marks' text up to its last "・", by form.
    struct LocationRow {
        std::string prefix;
        std::vector<std::size_t> hitsByForm;
        std::size_t file = 0;  // by file: the file's index in Files()
    };
    // The hits of one file, by form.
    struct FileRow {
        std::string name;
        std::vector<std::size_t> hitsByForm;
    };

    HitTables() = default;
    // forms are the key's forms, as its header line lists them; locationEnd is the mark that
    // closes a location (empty for none).
    HitTables(std::span<const std::string> forms, std::string_view locationEnd, bool byFile = false);

    // By file: a file searched, named as the result names it; its index in Files().
    std::size_t AddFile(std::string_view name);

    // One hit of form in a record whose location marks read location, of the file (by file).
    void Count(std::size_t form, std::string_view location, std::size_t file = 0);
    // The same in two steps, for the hits of one record: the row of the part its location
    // names (a new one at the end for a part with no hit yet), then a hit of form there.
    std::size_t RowOf(std::string_view location, std::size_t file = 0);
    void CountInRow(std::size_t form, std::size_t row);
    // The form a matched text stands for where the forms are the texts the hits matched (a
    // regular-expression key): a new one after the others for a text not seen before.
    std::size_t FormOfText(std::string_view text);

    const std::vector<std::string>& Forms() const { return forms_; }
    const std::vector<std::size_t>& HitsByForm() const { return hitsByForm_; }
    // In the order in which the parts first have a hit.
    const std::vector<LocationRow>& Locations() const { return locations_; }
    bool ByFile() const { return byFile_; }
    // By file: every file added, in that order.
    const std::vector<FileRow>& Files() const { return files_; }

private:
    std::vector<std::string> forms_;
    std::string locationEnd_;
    bool byFile_ = false;
    std::vector<std::size_t> hitsByForm_;
    std::vector<LocationRow> locations_;
    std::vector<FileRow> files_;
    // The row of each part, by file (one map when not by file).
    std::vector<std::unordered_map<std::string, std::size_t>> rowOfPrefix_ =
        std::vector<std::unordered_map<std::string, std::size_t>>(1);
    MatchedTextForms formOfText_;
};

// The part of the work a location names: its text up to its last "・", with the mark that
// closed it ("【巻一・００１】" is "【巻一】"), or the whole text when it holds no "・". The text
// is read by the engines' code rule (a byte of 0x80 or above and the next are one character).
std::string LocationPrefix(std::string_view location, std::string_view locationEnd);

// A table as rows of fields, the row of its column heads first; the counts as decimal text.
using TableRows = std::vector<std::vector<std::string>>;
// The heads "表記", "件数", then a row per form.
TableRows FormTableRows(const HitTables& tables);
// The heads "所在" and the forms, then a row per part, in the natural order of their texts
// (results/natural_order.h); by file, the heads "ファイル", "所在" and the forms, and the parts of
// each file in that order, the files in theirs.
TableRows LocationTableRows(const HitTables& tables);
// By file: the heads "ファイル" and the forms, then a row per file, in their order.
TableRows FileTableRows(const HitTables& tables);
// The columns of text before the counts in the rows of LocationTableRows.
std::size_t LocationTextColumns(const HitTables& tables);

// The tables as lines of tab-separated fields, an empty line between them: the forms', by file
// the files', and the parts'. A tab, a line end or a "\" inside a field is written as "\t",
// "\r", "\n" or "\\", so every row stays one line. False when the sink took no more lines.
bool WriteHitTables(const HitTables& tables, ResultSink& sink);

#include "app/zanod_doc.h"

#include <wx/filename.h>
#include <wx/translation.h>

#include "app/zanod_view.h"
#include "platform/encoding.h"
#include "platform/file_bytes.h"
#include "platform/wx/wx_text.h"
#include "res/string_table.h"

void CZanodDoc::OnNewDocument() {
    view_.SetDocumentText("");
    path_.clear();
}

void CZanodDoc::OnNewResult() {
    path_.clear();
    view_.MarkDocumentSaved();
}

bool CZanodDoc::OnOpenDocument(const wxString& path, wxString& error) {
    const std::optional<std::string> bytes = ReadFileBytes(std::string(path.utf8_str())).bytes;
    if (!bytes) {
        error = wxString::Format(Utf8ToWx(strings::kCannotOpen), path);
        return false;
    }
    view_.SetDocumentText(*bytes);
    path_ = path;
    // The text is shown all the same; the user is told that a save would not give it back.
    if (Utf8ToCp932(Cp932ToUtf8(*bytes)) != *bytes) {
        error = Utf8ToWx(strings::kShownWithGeta);
    }
    // True may come with error filled: the document is open, but its bytes do not survive the way
    // to UTF-8 and back.
    return true;
}

bool CZanodDoc::OnSaveDocument(const wxString& path, wxString& error) {
    const std::optional<std::string> bytes = Utf8ToCp932EscapingOutside(view_.DocumentUtf8());
    if (!bytes) {
        error = Utf8ToWx(strings::kCannotWriteAsCp932);
        return false;
    }
    if (const std::optional<std::string> problem = ReplaceFileBytes(std::string(path.utf8_str()), *bytes)) {
        error = wxString::Format(Utf8ToWx(strings::kCannotSave), path);
        return false;
    }
    path_ = path;
    view_.MarkDocumentSaved();
    return true;
}

wxString CZanodDoc::Title() const {
    // The framework's name of a new document, in the desktop's language (the program's catalog).
    return path_.empty() ? wxGetTranslation(Utf8ToWx(strings::kUntitled), wxS("zanod"))
                         : wxFileName(path_).GetFullName();
}

bool CZanodDoc::IsModified() const { return view_.IsDocumentModified(); }

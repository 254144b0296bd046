#pragma once

#include <string>

#include <wx/string.h>

class CZanodView;

// The document: plain text in CP932, shown by the view. Opening a file makes its bytes the
// view's text; saving writes the view's text back as the same CP932 bytes.
class CZanodDoc {
public:
    explicit CZanodDoc(CZanodView& view) : view_(view) {}

    // A new, empty, untitled document.
    void OnNewDocument();
    // False with the reason (UTF-8) when the file cannot be read.
    bool OnOpenDocument(const wxString& path, wxString& error);
    // A new result replaced the text: the document is no file's any more, and unchanged, so
    // that a save asks for a name and never writes the result over the file that was open.
    void OnNewResult();
    // False with the reason when the file cannot be written or the text holds a character that
    // CP932 cannot write; the file is then left as it was.
    bool OnSaveDocument(const wxString& path, wxString& error);

    const wxString& PathName() const { return path_; }
    // The file's name, or "Untitled".
    wxString Title() const;
    bool IsModified() const;

private:
    CZanodView& view_;
    wxString path_;
};

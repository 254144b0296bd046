/*
 * Reduces a reader to its one answer, whether the file was read as opened, and shows an error
 * ending in the path when it was not.
 */
#include "search/changed_file.h"

#include <string>

#include "texts/cp932_texts.h"

void ReportChangedFile(const TextModeReader& reader, std::string_view path, MessageReporter& messages) {
    ReportChangedFile(reader.ReadAsOpened(), path, messages);
}

void ReportChangedFile(bool readAsOpened, std::string_view path, MessageReporter& messages) {
    if (readAsOpened) return;
    std::string text(texts::kMsgFileChanged);
    text.append(path);
    messages.ShowMessage(text, texts::kCaptionError);
}

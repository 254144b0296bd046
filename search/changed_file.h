#pragma once

#include <string_view>

#include "platform/message_reporter.h"
#include "platform/text_file.h"

// After a search has read its file to the end: when the file did not stay as it was opened
// (it shrank, grew or was written, removed or replaced meanwhile), the result may not be the
// file's, and the user is told so, with the file's path.
void ReportChangedFile(const TextModeReader& reader, std::string_view path, MessageReporter& messages);
// The same, told whether the file was read as it was opened (TextModeReader::ReadAsOpened).
void ReportChangedFile(bool readAsOpened, std::string_view path, MessageReporter& messages);

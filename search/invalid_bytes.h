#pragma once

#include <string_view>

#include "platform/message_reporter.h"
#include "search/text_decoder.h"

// Once its text has ended: when the decoder met a byte that begins no character of the file's
// encoding, says so (the encoding, the file, the byte's offset) under caption, and returns true.
bool ReportInvalidBytes(const TextDecoder& decoder, std::string_view path, std::string_view caption,
                        MessageReporter& messages);

// Once in a run, after the file in which a character that CP932 lacks found all the codes for
// such characters given (platform/outside_codes.h) and was read as "〓": says so under caption.
void ReportOutsideCodesRanOut(std::string_view caption, MessageReporter& messages);

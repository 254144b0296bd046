/*
 * Turns what was noted during decoding into messages for the user. The result of
 * ReportInvalidBytes also steers the caller: GrepSearch leaves the last record unmatched when it
 * is true.
 */
#include "search/invalid_bytes.h"

#include <string>

#include "platform/outside_codes.h"
#include "texts/cp932_texts.h"

bool ReportInvalidBytes(const TextDecoder& decoder, std::string_view path, std::string_view caption,
                        MessageReporter& messages) {
    const std::optional<std::uint64_t> offset = decoder.FirstBadByte();
    // Tests whether an offset is present, not its value, so a bad byte at offset 0 is reported
    // too.
    if (!offset) return false;
    std::string text(TextEncodingName(decoder.Encoding()));
    text.append(texts::kMsgInvalidBytes).append(path).append(texts::kMsgInvalidBytesOffsetOpen);
    text.append(std::to_string(*offset)).append(texts::kMsgInvalidBytesOffsetClose);
    messages.ShowMessage(text, caption);
    return true;
}

void ReportOutsideCodesRanOut(std::string_view caption, MessageReporter& messages) {
    if (OutsideCodes::Get().TakeRanOutNotice()) messages.ShowMessage(texts::kMsgOutsideCodesRanOut, caption);
}

/*
 * Numbers codes and notations with one shared counter and writes each as a line built in line_,
 * passing WriteLine's Flow back to the caller. OnFileStart has to come before a file's entries, as
 * it restarts the count and settles whether codes get a Unicode value.
 */
#include "results/gaiji_list_printer.h"

#include "platform/encoding.h"
#include "platform/outside_codes.h"
#include "results/decimal_text.h"

Flow GaijiListPrinter::OnFileStart(std::string_view, TextEncoding encoding) {
    entries_ = 0;
    readsOutsideCodes_ = encoding != TextEncoding::Cp932;
    return Flow::Go;
}

Flow GaijiListPrinter::OnGaijiCode(CharCode code) {
    line_.clear();
    // After 9999 the number simply grows wider: "10000/".
    AppendZeroPadded(line_, ++entries_, 4);
    line_.push_back('/');
    // A line is a text: a second byte 0 would end it there.
    AppendCodeText(line_, code);
    if (readsOutsideCodes_) {
        if (const char32_t character = OutsideCodes::Get().CharacterOf(code >> 8, code & 0xFF); character != 0) {
            line_.push_back(' ');
            AppendUnicodeValue(character, line_);
        }
    }
    return WriteLine(line_);
}

Flow GaijiListPrinter::OnGaijiNotation(CharCode code, std::string_view notation) {
    line_.clear();
    AppendZeroPadded(line_, ++entries_, 4);
    line_.push_back('/');
    if (code != 0) AppendCodeText(line_, code);
    line_.append(notation);
    return WriteLine(line_);
}

/*
 * Builds the line that names a file and passes a key's forms on to be written as its header,
 * turning a line the sink refuses into Fail.
 */
#include "results/text_printer.h"

#include "results/key_header.h"
#include "search/text_encoding.h"
#include "texts/cp932_texts.h"

Flow TextPrinter::WriteFileLine(std::string_view path, TextEncoding encoding) {
    std::string line(texts::kGrepFileOpen);
    line.append(path).append(texts::kGrepFileClose);
    if (encoding != TextEncoding::Cp932) {
        line.append(texts::kGrepFileEncodingOpen).append(TextEncodingName(encoding)).append(texts::kGrepFileEncodingClose);
    }
    return WriteLine(line);
}

Flow TextPrinter::OnKey(std::span<const std::string> forms) {
    return WriteKeyHeader(forms, sink_) ? Flow::Go : Flow::Fail;
}

#include "results/text_printer.h"

#include "results/key_header.h"

Flow TextPrinter::OnKey(std::span<const std::string> forms) {
    return WriteKeyHeader(forms, sink_) ? Flow::Go : Flow::Fail;
}

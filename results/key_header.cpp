/*
 * Joins the whole key line in one string first; a sink that refuses it is not offered the second
 * line.
 */
#include "results/key_header.h"

#include "texts/cp932_texts.h"

bool WriteKeyHeader(std::span<const std::string> forms, ResultSink& sink) {
    std::string line(texts::kKeyHeader);
    for (const std::string& form : forms) line.append(texts::kOpenBracket).append(form).append(texts::kCloseBracket);
    return sink.AppendResultLine(line) && sink.AppendResultLine(texts::kResultHeader);
}

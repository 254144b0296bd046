#pragma once

#include <span>
#include <string>

#include "results/result_sink.h"

// The two lines a KWIC or GREP result begins with: "検索キー：" and every key form in
// "［" "］", then "検索結果：\r\n", which leaves an empty line after it. False when the sink
// took no more lines.
bool WriteKeyHeader(std::span<const std::string> forms, ResultSink& sink);

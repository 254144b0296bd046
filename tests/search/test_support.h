#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "platform/message_reporter.h"
#include "search/char_code.h"
#include "search/search_settings.h"
#include "results/result_sink.h"
#include "tests/common/temp_folder.h"

// Collects the result text exactly as the result buffer would hold it.
class TextSink final : public ResultSink {
public:
    bool AppendResultLine(std::string_view line) override {
        text.append(line).append("\r\n");
        ++lines;
        return lines <= lineLimit;
    }
    void EmptyResult() override { text.clear(); }

    std::string text;
    std::size_t lines = 0;
    std::size_t lineLimit = static_cast<std::size_t>(-1);
};

struct ShownMessage {
    std::string caption;
    std::string text;
    bool operator==(const ShownMessage&) const = default;
};

inline void PrintTo(const ShownMessage& message, std::ostream* out) {
    *out << testing::PrintToString(message.caption) << ": " << testing::PrintToString(message.text);
}

class RecordedMessages final : public MessageReporter {
public:
    void ShowMessage(std::string_view text, std::string_view caption) override {
        shown.push_back({std::string(caption), std::string(text)});
    }
    std::vector<ShownMessage> shown;
};

// Test texts are written in UTF-8 and turned into the CP932 bytes the engines see.
inline std::string Sj(std::string_view utf8) {
    auto converted = Utf8ToCp932(utf8);
    EXPECT_TRUE(converted.has_value()) << utf8;
    return converted.value_or("");
}

// The KWIC settings of the corpus's texts: records begin at 【, which opens their location mark
// up to 】, and readings in 《》 are left out.
inline SearchSettings KwicSettings(const std::string& key) {
    SearchSettings settings;
    settings.SearchString = key;
    settings.Delimiter = Sj("【");
    settings.KwicPosStart = Sj("【");
    settings.KwicPosEnd = Sj("】");
    settings.ExceptStart = Sj("《");
    settings.ExceptEnd = Sj("》");
    return settings;
}

// The shared corpus beside the project.
inline std::string CorpusPath(const std::string& name) {
    return std::string(ZANOD_SHARED_DIR) + "/corpus/" + name;
}

// The codes a file's bytes give, step by step as the rules say: the text ends at 0x1A, a CR
// right before an LF is not seen, and a byte of 0x80 or above takes the next byte with it (a
// first byte at the end is dropped). The model that reader tests compare the engines with.
inline std::vector<CharCode> ModelCodes(std::string bytes) {
    bytes = bytes.substr(0, bytes.find('\x1A'));
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) text.push_back(bytes[i]);
    }
    std::vector<CharCode> codes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            codes.push_back(byte);
        } else if (i + 1 < text.size()) {
            codes.push_back(static_cast<CharCode>(byte << 8 | static_cast<unsigned char>(text[++i])));
        }
    }
    return codes;
}

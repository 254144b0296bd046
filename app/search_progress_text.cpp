#include "app/search_progress_text.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "res/string_table.h"

namespace {

// The decimal digits of a number in groups of three.
std::string Grouped(std::uint64_t number) {
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

// format with each "%s" replaced by the next of values, and "%%" by "%".
std::string Filled(std::string_view format, std::initializer_list<std::string> values) {
    std::string text;
    auto value = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            ++i;
            if (format[i] == 's' && value != values.end()) text += *value++;
            if (format[i] == '%') text += '%';
            continue;
        }
        text += format[i];
    }
    return text;
}

}  // namespace

std::string SearchProgressText(const SearchProgress::State& state) {
    std::string text(strings::kSearching);
    if (state.filesTotal > 0) {
        text += " " + Filled(strings::kSearchedFiles, {Grouped(state.filesDone), Grouped(state.filesTotal)});
    }
    if (state.bytesTotal > 0) {
        const std::uint64_t done = std::min(state.bytesDone, state.bytesTotal);
        // done * 100 could pass the largest number; a file that big needs no exact percentage.
        const std::uint64_t percent = state.bytesTotal > UINT64_MAX / 100 ? done / (state.bytesTotal / 100)
                                                                          : done * 100 / state.bytesTotal;
        text += " " + Filled(strings::kSearchedBytes,
                             {Grouped(state.bytesDone), Grouped(state.bytesTotal), std::to_string(percent)});
    }
    return text + "  " + std::string(strings::kStopHint);
}

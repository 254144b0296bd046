#include "platform/cp932_utf8_table.h"

#include <cstring>
#include <stdexcept>

#include "platform/encoding_conversion.h"

namespace {

// The platform's form of code when it converts whole as one character; else none.
template <typename Form>
Form Ask(std::string_view code) {
    Form form;
    std::string utf8;
    if (ConvertValidCp932Start(code, utf8) != code.size()) return form;
    if (utf8.empty() || utf8.size() > sizeof form.bytes) {
        throw std::logic_error("a CP932 code converts to no character of the Basic Multilingual Plane");
    }
    std::memcpy(form.bytes, utf8.data(), utf8.size());
    form.length = static_cast<std::uint8_t>(utf8.size());
    return form;
}

}  // namespace

Cp932Utf8Table::Cp932Utf8Table() {
    for (int first = 0; first < 256; ++first) {
        const char one[] = {static_cast<char>(first)};
        singles_[first] = Ask<Form>(std::string_view(one, 1));
        // A byte that is a character of its own begins no character of two bytes.
        if (singles_[first].length != 0) continue;
        for (int second = 0; second < 256; ++second) {
            const char two[] = {static_cast<char>(first), static_cast<char>(second)};
            pairs_[(first << 8) | second] = Ask<Form>(std::string_view(two, 2));
        }
    }
}

const Cp932Utf8Table& Cp932Utf8Table::Get() {
    static const Cp932Utf8Table table;
    return table;
}

std::size_t Cp932Utf8Table::ConvertValidStart(std::string_view cp932, std::string& utf8) const {
    // Written a piece at a time: each form is copied whole, three bytes, and counted by its
    // length.
    char piece[4096];
    constexpr std::size_t kRoom = sizeof piece - sizeof(Form::bytes);
    std::size_t filled = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(cp932.data());
    const std::size_t size = cp932.size();
    std::size_t at = 0;
    while (at < size) {
        const Form* form = &singles_[in[at]];
        std::size_t taken = 1;
        if (form->length == 0) {
            if (at + 1 == size) break;
            form = &pairs_[(in[at] << 8) | in[at + 1]];
            if (form->length == 0) break;
            taken = 2;
        }
        std::memcpy(piece + filled, form->bytes, sizeof form->bytes);
        filled += form->length;
        at += taken;
        if (filled > kRoom) {
            utf8.append(piece, filled);
            filled = 0;
        }
    }
    utf8.append(piece, filled);
    return at;
}

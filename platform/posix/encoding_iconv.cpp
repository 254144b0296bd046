#include "platform/encoding.h"

#include <cerrno>
#include <iconv.h>
#include <system_error>
#include <utility>

#include "platform/encoding_conversion.h"

namespace {

// "CP932" rather than "SHIFT_JIS": glibc's SHIFT_JIS turns 0x5C into the yen sign and 0x7E
// into the overline, while Windows text keeps both as ASCII.
constexpr const char* kCp932 = "CP932";
constexpr const char* kUtf8 = "UTF-8";

// One conversion direction, opened on first use in a thread and closed when the thread ends.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::system_error(errno, std::generic_category(), "iconv_open");
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of the input as it can, appending to out, and leaves the input at the
    // first byte iconv refused. Returns 0 when all was converted, else EILSEQ or EINVAL.
    int Convert(std::string_view& input, std::string& out) {
        char* in = const_cast<char*>(input.data());  // iconv reads through a non-const pointer
        std::size_t inLeft = input.size();
        int error = 0;
        while (inLeft > 0) {
            char buffer[4096];
            char* o = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(cd_, &in, &inLeft, &o, &outLeft);
            const int saved = errno;
            out.append(buffer, o);
            if (result == static_cast<std::size_t>(-1) && saved != E2BIG) {
                error = saved;
                break;
            }
        }
        input.remove_prefix(input.size() - inLeft);
        return error;
    }

    // Puts the descriptor back in its initial state before a new text.
    void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t cd_;
};

Converter& FromCp932() {
    thread_local Converter converter(kUtf8, kCp932);
    converter.Reset();
    return converter;
}

Converter& ToCp932() {
    thread_local Converter converter(kCp932, kUtf8);
    converter.Reset();
    return converter;
}

}  // namespace

std::size_t ConvertValidCp932Start(std::string_view cp932, std::string& utf8) {
    std::string_view rest = cp932;
    FromCp932().Convert(rest, utf8);
    return cp932.size() - rest.size();
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
    Converter& converter = ToCp932();
    std::string cp932;
    cp932.reserve(utf8.size());
    if (converter.Convert(utf8, cp932) != 0) {
        return std::nullopt;
    }
    return cp932;
}

#include "cli/cli_options.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/encoding.h"
#include "platform/native_path.h"

const char* const kCliUsage =
    "usage: zanod-cli kwic [OPTIONS] FILE      the KWIC search of FILE\n"
    "       zanod-cli grep [OPTIONS] PATTERN   the GREP search of the files of the search\n"
    "                                          directory that match PATTERN (* and ?;\n"
    "                                          of a ;-list the first name)\n"
    "       zanod-cli gaiji [OPTIONS] FILE     the list of the non-standard characters of FILE\n"
    "\n"
    "options (each overrides the profile's setting of the same role):\n"
    "  -k, --key TEXT          the search key\n"
    "      --variants PATH     the variant-character file\n"
    "      --delimiter C       the KWIC record delimiter\n"
    "      --pos-start C       the start character of the location information\n"
    "      --pos-end C         the end character of the location information\n"
    "      --except-start C    the start character of excluded text\n"
    "      --except-end C      the end character of excluded text\n"
    "      --grep-delimiter C  the GREP record delimiter (and use it)\n"
    "      --ignore-blanks     GREP skips half-width and full-width spaces\n"
    "      --dir DIR           the search directory (default the profile's, else .)\n"
    "      --profile PATH      start from that profile instead of the user's\n"
    "      --encoding cp932|utf-8  of the arguments and the output (default the locale's)\n"
    "  -h, --help              this text\n"
    "\n"
    "stdout: the result text (CR LF line ends); stderr: one line per message, CAPTION: TEXT.\n"
    "exit status: 0 no error message, 1 an error message was shown, 2 a usage error.\n";

void CliOptions::ApplyTo(SearchSettings& settings) const {
    const std::pair<const std::optional<std::string>*, std::string*> overrides[] = {
        {&key, &settings.SearchString},      {&variants, &settings.ItaijiPath},
        {&delimiter, &settings.Delimiter},   {&posStart, &settings.KwicPosStart},
        {&posEnd, &settings.KwicPosEnd},     {&exceptStart, &settings.ExceptStart},
        {&exceptEnd, &settings.ExceptEnd},   {&grepDelimiter, &settings.GrepDelimiter},
        {&dir, &settings.SearchPath},
    };
    for (const auto& [value, field] : overrides) {
        if (*value) *field = **value;
    }
    if (grepDelimiter) settings.UseGrepDelimiter = 1;
    if (ignoreBlanks) settings.IgnoreBlanks = 1;
}

namespace {

std::optional<TextEncoding> EncodingNamed(std::string_view name) {
    if (name == "cp932") return TextEncoding::Cp932;
    if (name == "utf-8" || name == "utf8") return TextEncoding::Utf8;
    return std::nullopt;
}

CliParse Fail(std::string reason) { return {std::nullopt, std::move(reason)}; }

}  // namespace

CliParse ParseCliOptions(const std::vector<std::string>& args, TextEncoding defaultEncoding) {
    CliOptions options;
    options.encoding = defaultEncoding;
    std::optional<std::string> profile;
    const std::pair<std::string_view, std::optional<std::string>*> valueOptions[] = {
        {"--key", &options.key},
        {"--variants", &options.variants},
        {"--delimiter", &options.delimiter},
        {"--pos-start", &options.posStart},
        {"--pos-end", &options.posEnd},
        {"--except-start", &options.exceptStart},
        {"--except-end", &options.exceptEnd},
        {"--grep-delimiter", &options.grepDelimiter},
        {"--dir", &options.dir},
        {"--profile", &profile},
    };

    // First the raw texts: the encoding that decides how to read them may come last.
    std::vector<std::string> operands;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "-h" || arg == "--help") {
            options.help = true;
            continue;
        }
        if (arg == "--ignore-blanks") {
            options.ignoreBlanks = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> value;
        if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        }
        if (name == "-k") name = "--key";
        auto takeValue = [&]() -> bool {
            if (!value && i + 1 < args.size()) value = args[++i];
            return value.has_value();
        };
        if (name == "--encoding") {
            if (!takeValue()) return Fail("option --encoding needs a value");
            const auto encoding = EncodingNamed(*value);
            if (!encoding) return Fail("unknown encoding '" + std::string(*value) + "' (cp932 or utf-8)");
            options.encoding = *encoding;
            continue;
        }
        const auto known = std::find_if(std::begin(valueOptions), std::end(valueOptions),
                                        [&](const auto& option) { return option.first == name; });
        if (known != std::end(valueOptions)) {
            if (!takeValue()) return Fail("option " + std::string(name) + " needs a value");
            *known->second = std::string(*value);
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') return Fail("unknown option " + std::string(arg));
        operands.emplace_back(arg);
    }
    if (options.help) return {std::move(options), {}};

    // Then every text in CP932: an argument that cannot be converted is never searched changed.
    if (options.encoding == TextEncoding::Utf8) {
        auto convert = [](std::string& text) {
            const auto converted = Utf8ToCp932(text);
            if (converted) text = *converted;
            return converted.has_value();
        };
        for (const auto& [name, target] : valueOptions) {
            if (*target && !convert(**target)) {
                return Fail("the value of " + std::string(name) + " cannot be converted to CP932");
            }
        }
        for (std::string& operand : operands) {
            if (!convert(operand)) return Fail("the argument '" + operand + "' cannot be converted to CP932");
        }
    }
    if (profile) options.profilePath = NativePath(*profile);

    if (operands.empty()) return Fail("no command given (kwic, grep or gaiji)");
    options.command = operands[0];
    const bool takesPattern = options.command == "grep";
    if (!takesPattern && options.command != "kwic" && options.command != "gaiji") {
        return Fail("unknown command '" + options.command + "' (kwic, grep or gaiji)");
    }
    if (operands.size() != 2) {
        return Fail(options.command + (takesPattern ? " needs exactly one PATTERN" : " needs exactly one FILE"));
    }
    options.operand = operands[1];
    return {std::move(options), {}};
}

/*
 * Turns the command line's arguments into a CliOptions, or into the reason why they are refused,
 * and lays the given options over a profile's settings. ParseCliOptions works in passes whose
 * order matters: getopt_long collects the raw texts, the command and the combinations of options
 * are checked, and only then are texts converted to or checked as CP932, because --encoding may
 * come last. The key's length is measured and two paths are made native after that. The table
 * kTextOptions drives the parsing, the conversion and the checks of the options that carry free
 * text.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <getopt.h>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/encoding.h"
#include "platform/native_path.h"

// Written by hand: nothing derives it from the option tables below, so an option added there must
// be added here too. It is plain ASCII and so reads the same in either output encoding.
const char* const kCliUsage =
    "usage: zanod-cli kwic [OPTIONS] FILE      the KWIC search of FILE\n"
    "       zanod-cli kwic --all-files [OPTIONS] PATTERN  the KWIC search of every file\n"
    "                                          that grep would search, file by file\n"
    "       zanod-cli grep [OPTIONS] PATTERN   the GREP search of the files of the search\n"
    "                                          directory that match PATTERN (* and ?;\n"
    "                                          of a ;-list the first name)\n"
    "       zanod-cli gaiji [OPTIONS] FILE     the list of the non-standard characters of FILE\n"
    "\n"
    "options (each overrides the profile's setting of the same role):\n"
    "  -k, --key TEXT          the search key\n"
    "      --regex             kwic, grep: the key is a regular expression (Ruby syntax)\n"
    "      --variants PATH     the variant-character file\n"
    "      --shipped-variants narrow|wide  in place of --variants, a variant table that\n"
    "                          comes with the program: the Japanese old and new forms, or\n"
    "                          those and Unihan's variants\n"
    "      --delimiter C       the KWIC record delimiter\n"
    "      --pos-start C       the start character of the location information\n"
    "      --pos-end C         the end character of the location information\n"
    "      --except-start C    the start character of excluded text\n"
    "      --except-end C      the end character of excluded text\n"
    "      --grep-delimiter C  the GREP record delimiter (and use it)\n"
    "      --ignore-blanks     GREP skips half-width and full-width spaces\n"
    "      --all-files         kwic: every file that matches PATTERN, as grep finds them\n"
    "      --aozora            read Aozora Bunko's notation: ruby, annotations and | are\n"
    "                          no text, a gaiji notation is the character it names\n"
    "      --dir DIR           the search directory (default the profile's, else .)\n"
    "      --profile PATH      start from that profile instead of the user's\n"
    "      --stats             kwic, grep: the hits per key form and per location, as TSV,\n"
    "                          in place of the result text\n"
    "      --plot FILE.svg     kwic, grep: also write where the hits fall in each file, as SVG\n"
    "      --encoding cp932|utf-8  of the arguments and the output (default the locale's)\n"
    "      --input-encoding auto|cp932|utf-8|utf-16|euc-jp|shift_jis-2004|euc-jis-2004\n"
    "                          of the files searched and the variant file (default the\n"
    "                          profile's, else cp932); auto: each file's own, as it looks\n"
    "      --sort right|left|location  kwic: the hit lines by the key and its right\n"
    "                          context, by the left context read backwards, or by location\n"
    "      --count             the numbers of hits (and of files) instead of the result\n"
    "      --format text|tsv|csv|jsonl  the result text (default), or one row per hit:\n"
    "                          tsv and csv in the output encoding (UTF-8 with a byte-order\n"
    "                          mark), jsonl in UTF-8\n"
    "  -h, --help              this text\n"
    "  --                      ends the options: what follows is operands, however it looks\n"
    "\n"
    "stdout: the result text (CR LF line ends); stderr: one line per message, CAPTION: TEXT.\n"
    "exit status: 0 no error message, 1 an error message was shown, 2 a usage error.\n";

// Only what was given is written, so the profile's other settings stay. The plain switches can
// turn a setting on but not off; KwicAllFiles alone is set either way. The shipped variant table
// and the paths of the profile and the plot are not handled here.
void CliOptions::ApplyTo(SearchSettings& settings) const {
    // Pairs each optional text with the setting it replaces, by pointer, so that the loop below
    // serves them all.
    const std::pair<const std::optional<std::string>*, std::string*> overrides[] = {
        {&key, &settings.SearchString},      {&variants, &settings.ItaijiPath},
        {&delimiter, &settings.Delimiter},   {&posStart, &settings.KwicPosStart},
        {&posEnd, &settings.KwicPosEnd},     {&exceptStart, &settings.ExceptStart},
        {&exceptEnd, &settings.ExceptEnd},   {&grepDelimiter, &settings.GrepDelimiter},
        {&dir, &settings.SearchPath},
    };
    for (const auto& [value, field] : overrides) {
        // The test asks whether the option was given, not whether its text is empty: --delimiter
        // "" does replace the profile's delimiter by the empty text.
        if (*value) *field = **value;
    }
    // The delimiter alone would have no say while the profile has its use switched off, so giving
    // one also switches it on.
    if (grepDelimiter) settings.UseGrepDelimiter = 1;
    if (ignoreBlanks) settings.IgnoreBlanks = 1;
    if (aozoraNotation) settings.AozoraNotation = 1;
    // A KWIC of one FILE or of a PATTERN is the command line's word, whatever the profile says.
    settings.KwicAllFiles = allFiles ? 1 : 0;
    if (regex) settings.RegularExpression = 1;
    // The settings hold the encoding by name, not as the enum value.
    if (inputEncoding) settings.InputEncoding = InputEncodingName(*inputEncoding);
}

namespace {

// The comparison is exact, so "UTF-8" in capitals is refused; "utf8" is taken as a second
// spelling.
std::optional<OutputEncoding> EncodingNamed(std::string_view name) {
    if (name == "cp932") return OutputEncoding::Cp932;
    if (name == "utf-8" || name == "utf8") return OutputEncoding::Utf8;
    return std::nullopt;
}

// A refusal carries no options and a reason; a successful parse carries the options and an empty
// reason.
CliParse Fail(std::string reason) { return {std::nullopt, std::move(reason)}; }

// The options that take a text, in the order of the usage.
struct TextOption {
    const char* name;
    char shortName;  // 0 for none
    // A pointer to the member of CliOptions that takes the value, which lets one loop store,
    // convert or check every such option without naming it.
    std::optional<std::string> CliOptions::*field;
    bool isName;  // of a file or directory: given to the system as it is read
};
// An entry here is enough for the option to be parsed, stored and converted. The place in the
// table decides the code of an entry without a short letter, and the codes after the table move
// along with its size.
constexpr TextOption kTextOptions[] = {
    {"key", 'k', &CliOptions::key, false},
    {"variants", 0, &CliOptions::variants, true},
    {"delimiter", 0, &CliOptions::delimiter, false},
    {"pos-start", 0, &CliOptions::posStart, false},
    {"pos-end", 0, &CliOptions::posEnd, false},
    {"except-start", 0, &CliOptions::exceptStart, false},
    {"except-end", 0, &CliOptions::exceptEnd, false},
    {"grep-delimiter", 0, &CliOptions::grepDelimiter, false},
    {"dir", 0, &CliOptions::dir, true},
    {"profile", 0, &CliOptions::profilePath, true},
    {"plot", 0, &CliOptions::plotPath, true},
};

// getopt_long's codes: a short option is its letter; the others count on from kFirstLongCode.
constexpr int kOperandCode = 1;
// Lies above every value a char can have, so a long option's code cannot meet a letter, '?', ':'
// or kOperandCode.
constexpr int kFirstLongCode = 256;
// The first code after those of the table: with its 11 entries, 256 + 11 = 267. Each constant
// below is one more than the one before it, which keeps them all distinct.
constexpr int kEncodingCode = kFirstLongCode + std::size(kTextOptions);
constexpr int kIgnoreBlanksCode = kEncodingCode + 1;
constexpr int kSortCode = kIgnoreBlanksCode + 1;
constexpr int kCountCode = kSortCode + 1;
constexpr int kFormatCode = kCountCode + 1;
constexpr int kStatsCode = kFormatCode + 1;
constexpr int kShippedVariantsCode = kStatsCode + 1;
constexpr int kRegexCode = kShippedVariantsCode + 1;
constexpr int kInputEncodingCode = kRegexCode + 1;
constexpr int kAozoraCode = kInputEncodingCode + 1;
constexpr int kAllFilesCode = kAozoraCode + 1;

// The option must be an element of kTextOptions itself, taken by reference: the code comes from
// its address, and a copy would give a meaningless distance. "key" gives 'k'; "variants", at index
// 1, gives 257.
int CodeOf(const TextOption& option) {
    return option.shortName ? option.shortName : kFirstLongCode + static_cast<int>(&option - kTextOptions);
}

// Builds the table for getopt_long. The null flag pointer in each entry makes getopt_long return
// the entry's code rather than store it somewhere.
std::vector<option> LongOptions() {
    std::vector<option> options;
    for (const TextOption& text : kTextOptions) options.push_back({text.name, required_argument, nullptr, CodeOf(text)});
    options.push_back({"encoding", required_argument, nullptr, kEncodingCode});
    options.push_back({"ignore-blanks", no_argument, nullptr, kIgnoreBlanksCode});
    options.push_back({"aozora", no_argument, nullptr, kAozoraCode});
    options.push_back({"all-files", no_argument, nullptr, kAllFilesCode});
    options.push_back({"input-encoding", required_argument, nullptr, kInputEncodingCode});
    options.push_back({"sort", required_argument, nullptr, kSortCode});
    options.push_back({"count", no_argument, nullptr, kCountCode});
    options.push_back({"format", required_argument, nullptr, kFormatCode});
    options.push_back({"stats", no_argument, nullptr, kStatsCode});
    options.push_back({"shipped-variants", required_argument, nullptr, kShippedVariantsCode});
    options.push_back({"regex", no_argument, nullptr, kRegexCode});
    // Shares the code of -h, so one branch of the parser serves both forms, as 'k' does for --key
    // and -k.
    options.push_back({"help", no_argument, nullptr, 'h'});
    // getopt_long has no count of the entries and stops at this all-zero one.
    options.push_back({nullptr, 0, nullptr, 0});
    return options;
}

// The long option a code stands for.
const option& LongOptionOf(const std::vector<option>& options, int code) {
    // The code must be in the table, since the result of the search is used unchecked.
    // RefusalReason therefore asks only for a code other than 0, which would find the closing
    // entry and its null name.
    return *std::find_if(options.begin(), options.end(), [&](const option& o) { return o.val == code; });
}

// What getopt_long refused, as one line; typed is the argument it stopped at.
std::string RefusalReason(const std::vector<option>& options, int result, int refusedCode,
                          std::string_view typed) {
    // A short option: refusedCode is its letter, which is needed because typed may hold several
    // letters in one argument.
    if (!typed.starts_with("--")) {
        const std::string shortForm = {'-', static_cast<char>(refusedCode)};
        return result == ':' ? "option " + shortForm + " needs a value" : "unknown option " + shortForm;
    }
    // The name without its dashes and value: "--sort=up" gives "sort". Without a '=' the count
    // wraps to a huge number, and substr then takes all the rest.
    const std::string_view name = typed.substr(2, typed.find('=') - 2);
    // getopt_long leaves a code when it recognised the option but not its use: a value missing or
    // one too many. It leaves 0 when the name itself is unknown or ambiguous. The full name is
    // shown even if the user typed a shortened one.
    if (refusedCode != 0) {
        const std::string longForm = std::string("--") + LongOptionOf(options, refusedCode).name;
        // MinGW's getopt_long answers ':' for a value given to an option that takes none.
        const bool valueGiven = typed.find('=') != std::string_view::npos;
        return result == ':' && !valueGiven ? "option " + longForm + " needs a value"
                                            : "option " + longForm + " takes no value";
    }
    // getopt_long accepts a shortened name if it fits one option only. The names that begin with
    // what was typed tell the two remaining cases apart: "--pos" fits --pos-start and --pos-end
    // and is ambiguous, "--zz" fits none and is unknown.
    std::string candidates;
    for (const option& o : options) {
        // An empty name, as in "--=x", would be the beginning of every option, and the closing
        // entry has no name to compare.
        if (name.empty() || !o.name || !std::string_view(o.name).starts_with(name)) continue;
        candidates.append(candidates.empty() ? "--" : ", --").append(o.name);
    }
    if (!candidates.empty()) return "ambiguous option --" + std::string(name) + " (" + candidates + ")";
    return "unknown option --" + std::string(name);
}

// Why the options of what is written do not go with the command or with one another; empty
// when they do.
std::string RefusedOutputOptions(const CliOptions& options) {
    // The command has already been found to be kwic, grep or gaiji, so this is false for gaiji
    // alone. The checks run in order and the first that fails gives the reason.
    const bool searches = options.command == "kwic" || options.command == "grep";
    if (options.sort && options.command != "kwic") return "--sort takes a kwic search";
    if (options.allFiles && options.command != "kwic") return "--all-files takes a kwic search";
    if (options.count && !searches) return "--count takes a kwic or grep search";
    if (options.format && !searches) return "--format takes a kwic or grep search; gaiji writes its list as text";
    if (options.count && (options.sort || options.format)) return "--count writes no result: it takes no --sort or --format";
    // The plot goes to a file of its own, so unlike --stats it may be combined with --sort,
    // --count and --format.
    if ((options.stats || options.plotPath) && !searches) return "--stats and --plot take a kwic or grep search";
    if (options.stats && (options.sort || options.count || options.format)) {
        return "--stats writes its tables in place of the result: it takes no --sort, --count or --format";
    }
    return {};
}

}  // namespace

// The caller says whose key it is, as the subject of the sentence; ParseCliOptions passes "the
// key".
std::string KeyTooLong(std::string_view whose, std::size_t bytes) {
    return std::string(whose) + " is " + std::to_string(bytes) + " bytes long in CP932, more than the " +
           std::to_string(kKeyByteLimit) + " a search takes";
}

CliParse ParseCliOptions(const std::vector<std::string>& args, OutputEncoding defaultEncoding) {
    CliOptions options;
    options.encoding = defaultEncoding;

    // getopt_long takes writable texts and counts the program name.
    std::vector<std::string> texts = args;
    // Must come before the pointers below are taken, since inserting moves the strings. From here
    // on texts must stay unchanged while argv is in use.
    texts.insert(texts.begin(), "zanod-cli");
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    const std::vector<option> longOptions = LongOptions();

    // First the raw texts: the encoding that decides how to read them may come last.
    // "-" keeps the operands in place among the options (whatever POSIXLY_CORRECT says),
    // ":" makes a missing value its own answer; the messages are ours.
    std::vector<std::string> operands;
    // optind, opterr, optarg and optopt are globals of the library, so two parses must not run at
    // the same time.
    optind = 0;  // glibc starts afresh, as for a new program
    opterr = 0;
    // Leaves out the closing null pointer but counts the program name.
    const int argc = static_cast<int>(argv.size()) - 1;
    for (;;) {
        // The argument getopt_long goes on with, which is the one it refuses if it does.
        const char* current = argv[std::max(optind, 1)];
        const int code = getopt_long(argc, argv.data(), "-:hk:", longOptions.data(), nullptr);
        if (code == -1) break;
        if (code == kOperandCode) {
            operands.emplace_back(optarg);
        } else if (code == 'h') {
            options.help = true;
        } else if (code == kIgnoreBlanksCode) {
            options.ignoreBlanks = true;
        } else if (code == kAozoraCode) {
            options.aozoraNotation = true;
        } else if (code == kAllFilesCode) {
            options.allFiles = true;
        } else if (code == kRegexCode) {
            options.regex = true;
        } else if (code == kSortCode) {
            // An option given twice keeps its last value, here as in the other branches that store
            // one.
            options.sort = HitOrderNamed(optarg);
            if (!options.sort) return Fail("unknown order '" + std::string(optarg) + "' (right, left or location)");
        } else if (code == kCountCode) {
            options.count = true;
        } else if (code == kFormatCode) {
            options.format = ExportFormatNamed(optarg);
            // The name "text" is let through even when ExportFormatNamed has no format for it. The
            // field then stays empty, just as without the option.
            if (!options.format && std::string_view(optarg) != "text") {
                return Fail("unknown format '" + std::string(optarg) + "' (text, tsv, csv or jsonl)");
            }
        } else if (code == kStatsCode) {
            options.stats = true;
        } else if (code == kShippedVariantsCode) {
            options.shippedVariants = ShippedVariantTableNamed(optarg);
            if (!options.shippedVariants) {
                return Fail("unknown shipped variant table '" + std::string(optarg) + "' (narrow or wide)");
            }
        } else if (code == kEncodingCode) {
            const auto encoding = EncodingNamed(optarg);
            if (!encoding) return Fail("unknown encoding '" + std::string(optarg) + "' (cp932 or utf-8)");
            options.encoding = *encoding;
        } else if (code == kInputEncodingCode) {
            options.inputEncoding = ParseInputEncoding(optarg);
            if (!options.inputEncoding) {
                return Fail("unknown input encoding '" + std::string(optarg) +
                            "' (auto, cp932, utf-8, utf-16, euc-jp, shift_jis-2004 or euc-jis-2004)");
            }
        } else if (code == '?' || code == ':') {
            return Fail(RefusalReason(longOptions, code, optopt, current));
        } else {
            // Every code left over belongs to the table, so the search finds an entry and its
            // result is used unchecked. An option added to LongOptions outside the table needs a
            // branch of its own above.
            const auto text = std::find_if(std::begin(kTextOptions), std::end(kTextOptions),
                                           [&](const TextOption& o) { return CodeOf(o) == code; });
            // Stores the raw bytes as typed; conversion waits until the encoding is known.
            options.*text->field = optarg;
        }
    }
    // What follows "--" is operands, however it looks.
    for (int i = optind; i < argc; ++i) operands.emplace_back(argv[i]);
    // Help needs no command and skips all the checks below, but an option refused in the loop
    // still comes first, even after -h.
    if (options.help) return {std::move(options), {}};

    if (operands.empty()) return Fail("no command given (kwic, grep or gaiji)");
    options.command = operands[0];
    const bool takesPattern = options.command == "grep" || (options.command == "kwic" && options.allFiles);
    if (!takesPattern && options.command != "kwic" && options.command != "gaiji") {
        return Fail("unknown command '" + options.command + "' (kwic, grep or gaiji)");
    }
    // The command itself is the first operand, so two in all means exactly one FILE or PATTERN.
    if (operands.size() != 2) {
        return Fail(options.command + (takesPattern ? " needs exactly one PATTERN" : " needs exactly one FILE"));
    }
    options.operand = operands[1];
    if (const std::string refused = RefusedOutputOptions(options); !refused.empty()) return Fail(refused);
    if (options.variants && options.shippedVariants) return Fail("--variants and --shipped-variants each name the variant file: give one");

    // Then every text in CP932, never changed on the way: a UTF-8 text must convert (a name so
    // that it comes back as itself), and a name given in CP932 must be one the system can be
    // given as it stands.
    const auto refusal = [&](std::string_view argument, const TextOption* option) {
        const bool utf8 = options.encoding == OutputEncoding::Utf8;
        // Shown in the arguments' encoding, the bytes that do not convert as escapes.
        const std::string shown = utf8 ? Cp932ToUtf8(Utf8ToCp932WithEscapes(argument)) : EscapeInvalidCp932(argument);
        const std::string what = option ? "the value '" + shown + "' of --" + option->name : "the argument '" + shown + "'";
        return Fail(what + (utf8 ? " has no CP932 form" : " is not valid CP932"));
    };
    if (options.encoding == OutputEncoding::Utf8) {
        const auto convert = [](std::string& text, bool isName, bool keepsOutside) {
            // A name is converted strictly even when the key may keep outside characters, because
            // it must still lead to the same file.
            const auto converted = isName         ? Utf8NameToCp932(text)
                                 : keepsOutside ? Utf8ToCp932GivingOutsideCodes(text)
                                                : Utf8ToCp932(text);
            // A text that fails to convert stays as it was typed, which is what refusal then
            // shows.
            if (converted) text = *converted;
            return converted.has_value();
        };
        // Files read in another encoding than CP932, and gaiji notations read as the characters
        // they name, may hold characters that CP932 lacks, and a key may name them.
        const bool keyKeepsOutside =
            (options.inputEncoding && *options.inputEncoding != InputEncoding::Cp932) || options.aozoraNotation;
        for (const TextOption& text : kTextOptions) {
            std::optional<std::string>& value = options.*text.field;
            // Only the key has this freedom; a delimiter or a location character without a CP932
            // form is refused in any case.
            const bool keepsOutside = keyKeepsOutside && text.field == &CliOptions::key;
            if (value && !convert(*value, text.isName, keepsOutside)) return refusal(*value, &text);
        }
        if (!convert(options.operand, true, false)) return refusal(options.operand, nullptr);
    } else {
        for (const TextOption& text : kTextOptions) {
            const std::optional<std::string>& value = options.*text.field;
            // Only names are checked here. The key and the delimiters are passed on byte for byte.
            if (text.isName && value && !IsValidCp932(*value)) return refusal(*value, &text);
        }
        if (!IsValidCp932(options.operand)) return refusal(options.operand, nullptr);
    }
    // Measured after the conversion because the limit counts CP932 bytes: ten kana are 30 bytes in
    // UTF-8 but 20 here. A key of exactly kKeyByteLimit bytes is accepted.
    if (options.key && options.key->size() > kKeyByteLimit) return Fail(KeyTooLong("the key", options.key->size()));
    // Done last, as the checks above work on the CP932 form. The search directory, the variant
    // file and the operand stay in CP932.
    if (options.profilePath) options.profilePath = NativePath(*options.profilePath);
    if (options.plotPath) options.plotPath = NativePath(*options.plotPath);
    return {std::move(options), {}};
}

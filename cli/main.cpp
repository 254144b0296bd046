#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "cli/plot_output.h"
#include "cli/cli_options.h"
#include "cli/result_output.h"
#include "cli/stream_output.h"
#include "frame/profile.h"
#include "frame/shipped_variant_tables.h"
#include "frame/user_profile.h"
#include "platform/directory_listing.h"
#include "platform/encoding.h"
#include "platform/interruption.h"
#include "platform/native_path.h"
#include "platform/program_arguments.h"
#include "platform/system_services.h"
#include "platform/user_profile_path.h"
#include "results/gaiji_list_printer.h"
#include "search/gaiji_scan.h"
#include "search/grep_command.h"
#include "search/kwic_files_command.h"
#include "search/kwic_search.h"
#include "search/regex_matcher.h"
#include "texts/cp932_texts.h"

namespace {

// The caption of the command line's own messages, beside the engines' ones.
constexpr std::string_view kCliCaption = "zanod-cli";

void FinishOutput(ResultOutput& output, MessageReporter& messages) {
    if (const auto failure = output.Finish()) messages.ShowMessage(*failure, kCliCaption);
}

void WritePlot(const CliOptions& options, ResultOutput& output, MessageReporter& messages) {
    if (!output.Plot()) return;
    if (const auto failure = WritePlotFile(*options.plotPath, *output.Plot())) messages.ShowMessage(*failure, kCliCaption);
}

void RunCommand(const CliOptions& options, SearchSettings& settings, ResultSink& sink,
                MessageReporter& messages) {
    const bool regex = settings.RegularExpression == 1;
    if (options.command == "kwic") {
        ResultOutput output(options, ResultKind::Kwic, settings, sink, stdout);
        KwicSearch search(output.Events(), messages);
        search.UseWorkers(OneFileWorkerCount());
        RegexMatcher matcher(KwicSearch::kLeadSlots);
        if (regex) search.UseMatcher(matcher);
        if (!options.allFiles) {
            search.SearchKwicFile(settings, options.operand);
        } else if (!RunKwicFilesCommand(settings, search, messages)) {
            messages.ShowMessage(texts::kMsgSearchFileError, texts::kCaptionError);
        }
        FinishOutput(output, messages);
        WritePlot(options, output, messages);
    } else if (options.command == "grep") {
        ResultOutput output(options, ResultKind::Grep, settings, sink, stdout);
        GrepSearch search(output.Events(), messages);
        RegexMatcher matcher;
        if (regex) search.UseMatcher(matcher);
        if (RunGrepCommand(settings, search, messages) == GrepCommandOutcome::NoFileName) {
            messages.ShowMessage(texts::kMsgSearchFileError, texts::kCaptionError);
        }
        FinishOutput(output, messages);
        WritePlot(options, output, messages);
    } else {
        GaijiListPrinter printer(sink);
        if (!ScanGaijiFile(options.operand, printer, InputEncodingOrCp932(settings.InputEncoding), MakeTextDecoder,
                           settings.AozoraNotation != 0)) {
            messages.ShowMessage(texts::kMsgSearchFileError, texts::kCaptionError);
        }
    }
}

// What the command line itself refuses before a search starts; the reason goes to messages.
bool RefusesToSearch(const CliOptions& options, const SearchSettings& settings, MessageReporter& messages) {
    // --key was bounded as it was read: a key still too long is the profile's.
    if (options.command != "gaiji" && settings.SearchString.size() > kKeyByteLimit) {
        messages.ShowMessage(KeyTooLong("the key of the profile (SearchString)", settings.SearchString.size()),
                             kCliCaption);
        return true;
    }
    // The window shows an empty result for a directory it cannot read; here a mistyped name
    // must not look like a search without hits.
    if (options.command == "grep" || options.allFiles) {
        const auto location = LocateGrepFiles(settings);
        const auto failure = location ? DirectoryListingFailure(location->directory) : std::nullopt;
        if (failure) {
            messages.ShowMessage("the directory '" + location->directory + "' cannot be read: " + *failure, kCliCaption);
            return true;
        }
    }
    return false;
}

// The encoding --encoding chooses (or the default): the options are ASCII, and so is all that
// decides it, so every other text is left out of the question.
OutputEncoding ChosenEncoding(std::vector<std::string> args, OutputEncoding defaultEncoding) {
    for (std::string& arg : args) {
        if (std::any_of(arg.begin(), arg.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            arg = "x";
        }
    }
    const CliParse parse = ParseCliOptions(args, defaultEncoding);
    return parse.options ? parse.options->encoding : defaultEncoding;
}

// One line on stderr, whatever the arguments it quotes hold: a control character is written as
// the escape of its byte, as the bytes that do not convert are.
int UsageError(const std::string& reason) {
    std::string line;
    for (const char c : reason) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            line += escape;
        } else {
            line += c;
        }
    }
    std::fprintf(stderr, "zanod-cli: %s (zanod-cli --help for the usage)\n", line.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    WriteStandardStreamsAsBytes();
    const OutputEncoding localeEncoding = LocaleSpeaksCp932() ? OutputEncoding::Cp932 : OutputEncoding::Utf8;
    const auto arguments = [&](OutputEncoding encoding) {
        return ProgramArguments(argc, argv, encoding == OutputEncoding::Cp932);
    };
    // Where the system hands the arguments over as characters, they are made in the encoding
    // that --encoding chooses.
    const CliParse parse = ParseCliOptions(arguments(ChosenEncoding(arguments(localeEncoding), localeEncoding)),
                                           localeEncoding);
    if (!parse.options) return UsageError(parse.error);
    const CliOptions& options = *parse.options;
    if (options.help) {
        if (std::fputs(kCliUsage, stdout) < 0 || std::fflush(stdout) != 0) {
            std::fputs("zanod-cli: the usage could not be written\n", stderr);
            return 1;
        }
        return 0;
    }

    // What a reader of the output is to know when the search is stopped from outside.
    SayWhenInterrupted("zanod-cli: interrupted: the search stopped, the result is incomplete\n");
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    StreamResultSink sink(stdout, options.encoding);
    StreamMessageReporter messages(stderr, options.encoding);
    try {
        SearchSettings settings;
        const UserProfile profile(options.profilePath.value_or(UserProfilePath()));
        if (!profile.ReadProblem().empty()) {
            messages.ShowMessage("the profile " + Utf8ToCp932WithEscapes(profile.Path()) +
                                     " is not used (" + profile.ReadProblem() + "): the settings are the defaults",
                                 kCliCaption);
        }
        LoadSearchSettings(profile.AsRead(), settings);
        options.ApplyTo(settings);
        // A table whose place is not known is a file that cannot be opened, as an empty path is.
        if (options.shippedVariants) {
            settings.ItaijiPath = ShippedVariantTablePath(SystemProgramLocation(), *options.shippedVariants).value_or("");
        }
        if (options.command == "grep" || options.allFiles) settings.FilePattern = options.operand;
        // The profile's directory is taken as the window takes it; --dir names one as it is (on
        // Windows a name of two bytes is one, not a drive letter with its colon).
        const bool givenDirectory = options.dir && !options.dir->empty();
        if (!givenDirectory && IsIncompleteDirectory(settings.SearchPath)) settings.SearchPath = ".";
        // A regular expression that does not compile is a mistyped argument, as an unknown option is.
        if (options.command != "gaiji" && settings.RegularExpression == 1) {
            if (const auto fault = RegexPatternFault(settings.SearchString)) {
                messages.ShowMessage(*fault, texts::kCaptionKeyInput);
                return 2;
            }
        }
        if (!RefusesToSearch(options, settings, messages)) RunCommand(options, settings, sink, messages);
    } catch (const std::bad_alloc&) {
        // What was written so far stays; the message says it is not all.
        sink.Flush();
        std::fflush(stdout);
        messages.ShowMessage("out of memory: the search stopped, the result is incomplete", kCliCaption);
    }

    if (!sink.Flush() || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("zanod-cli: the result could not be written\n", stderr);
        return 1;
    }
    return messages.Count() > 0 ? 1 : 0;
}

/*
 * Checks how a command line becomes either options or a one-line reason for refusing it. Each test
 * hands arguments, without a program name, to Parse and looks at which of the two came back. Texts
 * go in as UTF-8 or CP932 and come out as CP932, so expected keys and names outside ASCII are
 * written as bytes. Where settings matter, ApplyTo lays the parsed options over a SearchSettings
 * filled beforehand, as a profile would fill it.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "tests/common/environment.h"

namespace {

// UTF-8 unless a test says otherwise; an --encoding among the arguments overrides it.
CliParse Parse(std::vector<std::string> args, OutputEncoding encoding = OutputEncoding::Utf8) {
    return ParseCliOptions(args, encoding);
}

}  // namespace

TEST(ParseCliOptions, TakesTheOptionsOfTheKwicCommand) {
    const auto parse = Parse({"kwic", "-k", "", "--delimiter=|", "--variants", "v.txt", "--pos-start", "[",
                              "--pos-end", "]", "--except-start", "(", "--except-end", ")", "--dir", "d",
                              "--grep-delimiter", ";", "--ignore-blanks", "--aozora", "--profile", "p.ini",
                              "--input-encoding", "EUC-JP", "a.db"});
    ASSERT_TRUE(parse.options) << parse.error;
    const CliOptions& options = *parse.options;
    EXPECT_EQ(options.operand, "a.db");
    EXPECT_EQ(options.profilePath, "p.ini");

    SearchSettings settings;
    settings.SearchString = "from the profile";
    // Both texts have an option above, so both must go: the key becomes empty, since an empty
    // value given is not the same as none, and the marker becomes a closing parenthesis.
    settings.ExceptEnd = "kept";
    options.ApplyTo(settings);
    EXPECT_EQ(settings.SearchString, "");
    EXPECT_EQ(settings.Delimiter, "|");
    EXPECT_EQ(settings.ItaijiPath, "v.txt");
    EXPECT_EQ(settings.KwicPosStart, "[");
    EXPECT_EQ(settings.KwicPosEnd, "]");
    EXPECT_EQ(settings.ExceptStart, "(");
    EXPECT_EQ(settings.ExceptEnd, ")");
    EXPECT_EQ(settings.SearchPath, "d");
    EXPECT_EQ(settings.GrepDelimiter, ";");
    // --grep-delimiter sets two fields, the text and this switch; without the option the switch
    // stays 0, as the test without options shows.
    EXPECT_EQ(settings.UseGrepDelimiter, 1);
    EXPECT_EQ(settings.IgnoreBlanks, 1);
    // Given as EUC-JP: the name is stored in lower case.
    EXPECT_EQ(settings.InputEncoding, "euc-jp");
    EXPECT_EQ(settings.AozoraNotation, 1);
}

TEST(ParseCliOptions, TakesAPatternForAKwicOfAllFiles) {
    const auto parse = Parse({"kwic", "--all-files", "--dir", "d", "*.txt"});
    ASSERT_TRUE(parse.options) << parse.error;
    EXPECT_TRUE(parse.options->allFiles);
    EXPECT_EQ(parse.options->operand, "*.txt");
    EXPECT_FALSE(Parse({"kwic", "a.db"}).options->allFiles);
}

TEST(ParseCliOptions, LeavesTheProfileSettingsAloneWithoutOptions) {
    const auto parse = Parse({"kwic", "a.db"});
    ASSERT_TRUE(parse.options);
    // Plays the part of a loaded profile: ApplyTo may write just the fields whose options were
    // given, or a bare command line would wipe the user's settings.
    SearchSettings settings;
    settings.Delimiter = "x";
    settings.InputEncoding = "auto";
    parse.options->ApplyTo(settings);
    EXPECT_EQ(settings.Delimiter, "x");
    EXPECT_EQ(settings.InputEncoding, "auto");
    EXPECT_EQ(settings.UseGrepDelimiter, 0);
}

TEST(ParseCliOptions, ConvertsTheArgumentsFromTheirEncoding) {
    // "国" in UTF-8, then as CP932.
    auto parse = Parse({"kwic", "--key", "\xE5\x9B\xBD", "\xE5\x9B\xBD.db"});
    ASSERT_TRUE(parse.options);
    EXPECT_EQ(parse.options->key, "\x8D\x91");
    EXPECT_EQ(parse.options->operand, "\x8D\x91.db");
    // Given as CP932, the bytes stay; --encoding may come after the texts it governs.
    parse = Parse({"kwic", "--key", "\x8D\x91", "a.db", "--encoding", "cp932"});
    // Parse was told UTF-8, in which a lone 8D is invalid, so this passes only if conversion waits
    // until the whole line is read and --encoding is known.
    ASSERT_TRUE(parse.options) << parse.error;
    EXPECT_EQ(parse.options->key, "\x8D\x91");
    EXPECT_EQ(parse.options->encoding, OutputEncoding::Cp932);
}

TEST(ParseCliOptions, RefusesWhatItCannotTakeAsGiven) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"kwic"},
        {"kwic", "a.db", "b.db"},
        {"grep"},
        {"gaiji", "a.db", "b.db"},
        {"search", "a.db"},
        {"kwic", "--key"},
        {"kwic", "--bogus", "a.db"},
        {"kwic", "--encoding", "latin1", "a.db"},
        {"kwic", "--input-encoding", "latin1", "a.db"},
        // An emoji has no CP932 code, and a lone 0x8D is no UTF-8: never a silently changed key.
        {"kwic", "--key", "\xF0\x9F\x98\x80", "a.db"},
        {"kwic", "--key", "\x8D", "a.db"},
        {"kwic", "\xF0\x9F\x98\x80.db"},
    };
    for (const auto& args : cases) {
        const auto parse = Parse(args);
        EXPECT_FALSE(parse.options) << testing::PrintToString(args);
        EXPECT_FALSE(parse.error.empty());
        EXPECT_EQ(parse.error.find('\n'), std::string::npos);
    }
}

// Options and operands as GNU programs take them.
TEST(ParseCliOptions, FollowsTheGnuConventions) {
    struct Case {
        std::vector<std::string> args;
        // nullopt is no key option at all, which differs from the empty key that --key= gives.
        std::optional<std::string> key;
        std::string operand;
    };
    // An operand that begins with a dash needs -- before it, while a lone - is an operand by
    // itself; straight after --key even -- is just the value.
    const Case cases[] = {
        {{"kwic", "-k", "a", "--", "-x.db"}, "a", "-x.db"},
        {{"kwic", "--", "a.db"}, std::nullopt, "a.db"},
        {{"kwic", "-ka", "a.db"}, "a", "a.db"},
        {{"kwic", "--key=a", "a.db"}, "a", "a.db"},
        {{"kwic", "--key=", "a.db"}, "", "a.db"},
        {{"kwic", "--key=a=b", "a.db"}, "a=b", "a.db"},
        {{"kwic", "--ke", "a", "a.db"}, "a", "a.db"},  // an abbreviation that names one option
        {{"-k", "a", "kwic", "a.db"}, "a", "a.db"},
        {{"kwic", "a.db", "-k", "a"}, "a", "a.db"},
        {{"kwic", "-k", "-x", "a.db"}, "-x", "a.db"},  // a value is taken whatever it looks like
        {{"kwic", "--key", "--", "a.db"}, "--", "a.db"},
        {{"kwic", "-k", "a", "-k", "b", "a.db"}, "b", "a.db"},  // the last one holds
        {{"kwic", "-"}, std::nullopt, "-"},
    };
    for (const Case& c : cases) {
        const auto parse = Parse(c.args);
        ASSERT_TRUE(parse.options) << testing::PrintToString(c.args) << ": " << parse.error;
        EXPECT_EQ(parse.options->command, "kwic");
        EXPECT_EQ(parse.options->key, c.key) << testing::PrintToString(c.args);
        EXPECT_EQ(parse.options->operand, c.operand) << testing::PrintToString(c.args);
    }
}

// The environment that makes getopt stop at the first operand must not change a command line
// whose options follow the command.
TEST(ParseCliOptions, TakesOptionsAfterTheCommandUnderPosixlyCorrect) {
    SetEnvironment("POSIXLY_CORRECT", "1");
    const auto parse = Parse({"kwic", "a.db", "--key", "a"});
    // Unset before the assertions: ASSERT_TRUE returns from the test when it fails and would leave
    // the variable set for the tests that run after it in this process.
    UnsetEnvironment("POSIXLY_CORRECT");
    ASSERT_TRUE(parse.options) << parse.error;
    EXPECT_EQ(parse.options->key, "a");
}

TEST(ParseCliOptions, SaysWhichOptionItRefusesAndWhy) {
    // An unknown option is named as typed, less any =value, but an abbreviation by its full name:
    // --ke is reported as --key. In -xk the x is refused before k can take the a. --e fits three
    // options, so all three are listed.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"kwic", "--bogus", "a.db"}, "unknown option --bogus"},
        {{"kwic", "--bogus=1", "a.db"}, "unknown option --bogus"},
        {{"kwic", "-x", "a.db"}, "unknown option -x"},
        {{"kwic", "--ignore-blanks", "-xk", "a", "a.db"}, "unknown option -x"},
        {{"kwic", "--e", "x", "a.db"}, "ambiguous option --e (--except-start, --except-end, --encoding)"},
        {{"kwic", "--ignore-blanks=1", "a.db"}, "option --ignore-blanks takes no value"},
        {{"kwic", "--help=1"}, "option --help takes no value"},
        {{"kwic", "a.db", "-k"}, "option -k needs a value"},
        {{"kwic", "a.db", "--key"}, "option --key needs a value"},
        {{"kwic", "a.db", "--ke"}, "option --key needs a value"},
        {{"kwic", "a.db", "--encoding"}, "option --encoding needs a value"},
        {{"kwic", "--input-encoding=jis", "a.db"},
         "unknown input encoding 'jis' (auto, cp932, utf-8, utf-16, euc-jp, shift_jis-2004 or euc-jis-2004)"},
    };
    for (const auto& [args, reason] : cases) {
        const auto parse = Parse(args);
        EXPECT_FALSE(parse.options) << testing::PrintToString(args);
        EXPECT_EQ(parse.error, reason) << testing::PrintToString(args);
    }
}

// The key is bounded in CP932 bytes, as the engines see it, whatever its length as given.
TEST(ParseCliOptions, TakesAKeyUpToTheLimitAndRefusesALongerOne) {
    const std::string kanji = "\xE5\x9B\xBD";  // 国: three bytes in UTF-8, two in CP932
    std::string halfLimit;
    // With the limit at 119 this makes 59 characters, 118 bytes in CP932 and 177 in UTF-8. One k
    // more gives 119, just allowed; one 国 more gives 120, just refused. The sizes below hold for
    // an odd limit only: with an even one the kanji alone would already fill it.
    for (std::size_t i = 0; i < kKeyByteLimit / 2; ++i) halfLimit += kanji;
    const struct {
        std::string key;
        OutputEncoding encoding;
        std::size_t cp932Bytes;
    } cases[] = {
        {std::string(kKeyByteLimit, 'k'), OutputEncoding::Utf8, kKeyByteLimit},
        {std::string(kKeyByteLimit + 1, 'k'), OutputEncoding::Utf8, kKeyByteLimit + 1},
        {std::string(kKeyByteLimit + 1, 'k'), OutputEncoding::Cp932, kKeyByteLimit + 1},
        {halfLimit + "k", OutputEncoding::Utf8, kKeyByteLimit},
        {halfLimit + kanji, OutputEncoding::Utf8, kKeyByteLimit + 1},
        {std::string(1000000, 'k'), OutputEncoding::Utf8, 1000000},
    };
    for (const auto& c : cases) {
        const auto parse = Parse({"kwic", "--key", c.key, "a.db"}, c.encoding);
        // Names the case by its size, since the key itself may be a million characters long.
        SCOPED_TRACE(c.cp932Bytes);
        if (c.cp932Bytes <= kKeyByteLimit) {
            ASSERT_TRUE(parse.options) << parse.error;
            // A key within the limit must arrive whole, so its converted size is compared and not
            // just its acceptance.
            EXPECT_EQ(parse.options->key->size(), c.cp932Bytes);
        } else {
            EXPECT_FALSE(parse.options);
            EXPECT_EQ(parse.error, KeyTooLong("the key", c.cp932Bytes));
        }
    }
    // Written out in full, so that a change of the limit or the wording shows here; the cases
    // above move with kKeyByteLimit.
    EXPECT_EQ(KeyTooLong("the key", 120), "the key is 120 bytes long in CP932, more than the 119 a search takes");
}

// A name given in CP932 is given to the system unchanged, so it must be valid CP932; a key or
// a marker may be any bytes (a lone lead byte is a key of its own).
TEST(ParseCliOptions, RefusesANameThatIsNoCp932AndNamesItsBadBytes) {
    // Only the bad bytes are spelled out as hex escapes in the reason; valid ones are copied. In
    // the second case 8D 91 is a whole character and stays, and 80 is spelled out. In the third,
    // 81 begins a two-byte character that never gets its second byte.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"kwic", "\xFF\xFE.db"}, "the argument '\\xFF\\xFE.db' is not valid CP932"},
        {{"grep", "\x8D\x91\x80*"}, "the argument '\x8D\x91\\x80*' is not valid CP932"},
        {{"gaiji", "a\x81"}, "the argument 'a\\x81' is not valid CP932"},
        {{"kwic", "--variants", "\xA0.txt", "a.db"}, "the value '\\xA0.txt' of --variants is not valid CP932"},
        {{"grep", "--dir", "d\xFD", "*"}, "the value 'd\\xFD' of --dir is not valid CP932"},
        {{"kwic", "--profile", "\xFFp.ini", "a.db"}, "the value '\\xFFp.ini' of --profile is not valid CP932"},
    };
    for (const auto& [args, reason] : refused) {
        const auto parse = Parse(args, OutputEncoding::Cp932);
        EXPECT_FALSE(parse.options) << testing::PrintToString(args);
        EXPECT_EQ(parse.error, reason);
    }
    // Bytes refused in a name pass in a key and a delimiter: 8D lacks its second byte and FF is no
    // CP932 character, yet both come through unchanged, while the operand beside them is a valid
    // name.
    const auto parse = Parse({"kwic", "--key", "\x8D", "--delimiter", "\xFF", "\x8D\x91.db"}, OutputEncoding::Cp932);
    ASSERT_TRUE(parse.options) << parse.error;
    EXPECT_EQ(parse.options->key, "\x8D");
    EXPECT_EQ(parse.options->delimiter, "\xFF");
    EXPECT_EQ(parse.options->operand, "\x8D\x91.db");
}

TEST(ParseCliOptions, NamesTheBytesOfAUtf8ArgumentThatDoNotConvert) {
    // A name must come back from CP932 as it went in. The wave dash, E3 80 9C, becomes 81 60,
    // which reads back as the full-width tilde, EF BD 9E, so a name with it is refused.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"kwic", "\xE5\x9B\xBD\xF0\x9F\x98\x80.db"}, "the argument '\xE5\x9B\xBD\\xF0\\x9F\\x98\\x80.db' has no CP932 form"},
        {{"kwic", "--key", "a\x8D", "a.db"}, "the value 'a\\x8D' of --key has no CP932 form"},
        // The wave dash converts to the code of the full-width tilde: a name holding it would
        // open another file.
        {{"kwic", "\xE3\x80\x9C.db"}, "the argument '\\xE3\\x80\\x9C.db' has no CP932 form"},
        {{"kwic", "--variants", "\xC2\xAC.txt", "a.db"}, "the value '\\xC2\\xAC.txt' of --variants has no CP932 form"},
    };
    for (const auto& [args, reason] : refused) {
        const auto parse = Parse(args, OutputEncoding::Utf8);
        EXPECT_FALSE(parse.options) << testing::PrintToString(args);
        EXPECT_EQ(parse.error, reason);
    }
    // In a key the wave dash is the character CP932 writes for it; a name with the full-width
    // tilde comes back as itself.
    const auto parse = Parse({"kwic", "--key", "\xE3\x80\x9C", "\xEF\xBD\x9E.db"}, OutputEncoding::Utf8);
    ASSERT_TRUE(parse.options) << parse.error;
    // The same two bytes in both: the key's come from the wave dash, the operand's from the
    // full-width tilde.
    EXPECT_EQ(parse.options->key, "\x81\x60");
    EXPECT_EQ(parse.options->operand, "\x81\x60.db");
}

TEST(ParseCliOptions, AsksForHelp) {
    for (const char* flag : {"-h", "--help"}) {
        const auto parse = Parse({flag});
        // Help needs no command, though other arguments that lack one are refused.
        ASSERT_TRUE(parse.options);
        EXPECT_TRUE(parse.options->help);
    }
}

// What is written of a search: the result text by default, sorted, counted or exported; each
// only where the command has that to give.
TEST(ParseCliOptions, TakesWhatIsWrittenOfTheSearch) {
    const auto kwic = Parse({"kwic", "--sort", "left", "--format=csv", "a.db"});
    ASSERT_TRUE(kwic.options) << kwic.error;
    EXPECT_EQ(kwic.options->sort, HitOrder::Left);
    EXPECT_EQ(kwic.options->format, ExportFormat::Csv);
    EXPECT_FALSE(kwic.options->count);

    const auto grep = Parse({"grep", "--count", "*.db"});
    ASSERT_TRUE(grep.options) << grep.error;
    EXPECT_TRUE(grep.options->count);
    EXPECT_EQ(grep.options->sort, std::nullopt);

    const auto text = Parse({"gaiji", "--format", "text", "a.db"});
    ASSERT_TRUE(text.options) << text.error;
    // text is the result itself and no export: it comes back as an empty format, and gaiji, which
    // refuses tsv below, takes it.
    EXPECT_EQ(text.options->format, std::nullopt);

    // Each option is tried where it has nothing to act on. With --all-files kwic still takes one
    // operand, now called PATTERN, so an unquoted wildcard that the shell expands to two names is
    // refused and not half searched. --count and --stats write something other than the result, so
    // options that shape the result are refused beside them and not silently ignored.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"kwic", "--sort", "up", "a.db"}, "unknown order 'up' (right, left or location)"},
        {{"kwic", "--format", "xml", "a.db"}, "unknown format 'xml' (text, tsv, csv or jsonl)"},
        {{"grep", "--sort", "right", "*.db"}, "--sort takes a kwic search"},
        {{"grep", "--all-files", "*.db"}, "--all-files takes a kwic search"},
        {{"kwic", "--all-files", "a.db", "b.db"}, "kwic needs exactly one PATTERN"},
        {{"gaiji", "--count", "a.db"}, "--count takes a kwic or grep search"},
        {{"gaiji", "--format", "tsv", "a.db"}, "--format takes a kwic or grep search; gaiji writes its list as text"},
        {{"kwic", "--count", "--sort", "left", "a.db"}, "--count writes no result: it takes no --sort or --format"},
        {{"grep", "--count", "--format", "jsonl", "*.db"}, "--count writes no result: it takes no --sort or --format"},
        {{"kwic", "--stats", "--sort", "left", "a.db"},
         "--stats writes its tables in place of the result: it takes no --sort, --count or --format"},
    };
    for (const auto& [args, reason] : refused) {
        const auto parse = Parse(args);
        EXPECT_FALSE(parse.options) << testing::PrintToString(args);
        EXPECT_EQ(parse.error, reason) << testing::PrintToString(args);
    }
}

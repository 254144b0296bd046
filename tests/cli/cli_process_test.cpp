// The front end as a user runs it: exit status, stdout and stderr in either encoding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/encoding.h"

namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

class CliProcessTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = testing::TempDir() + "zanod_cli_" + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(folder_);
        Write("empty.ini", "");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ + "/" + name, std::ios::binary) << bytes;
    }
    // launcher comes before the program: variables of its environment, or a program that runs it.
    CliRun RunCli(const std::string& arguments, const std::string& launcher = "") {
        const std::string errFile = folder_ + "/stderr";
        const std::string command =
            "cd '" + folder_ + "' && " + launcher + " '" ZANOD_CLI "' " + arguments + " 2>'" + errFile + "'";
        CliRun run{};
        std::FILE* pipe = ::popen(command.c_str(), "r");
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, got);
        run.status = WEXITSTATUS(::pclose(pipe));
        std::ifstream in(errFile, std::ios::binary);
        run.err.assign(std::istreambuf_iterator<char>(in), {});
        return run;
    }

    std::string folder_;
};

}  // namespace

TEST_F(CliProcessTest, PrintsTheResultInUtf8WithCrLfAndTheMessagesOnStderr) {
    Write("a.txt", "\x8D\x91\x91\xCC");  // 国体
    const CliRun run = RunCli("kwic --encoding utf-8 --profile empty.ini --key '\xE5\x9B\xBD' a.txt");
    EXPECT_EQ(run.status, 1);  // the variant file is missing
    EXPECT_EQ(run.err, "Error: \xE7\x95\xB0\xE4\xBD\x93\xE5\xAD\x97\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB"
                       "\xE3\x81\x8C\xE8\xA6\x8B\xE3\x81\xA4\xE3\x81\x8B\xE3\x82\x8A\xE3\x81\xBE\xE3\x81\x9B\xE3\x82\x93\n");
    // 検索キー：［国］ / 検索結果： / an empty line / the hit line.
    const std::string space = "\xE3\x80\x80";
    std::string hitLine;
    for (int i = 0; i < 25; ++i) hitLine += space;
    hitLine += "\xEF\xBC\xBB\xE5\x9B\xBD\xEF\xBC\xBD\xE4\xBD\x93";
    EXPECT_EQ(run.out, "\xE6\xA4\x9C\xE7\xB4\xA2\xE3\x82\xAD\xE3\x83\xBC\xEF\xBC\x9A\xEF\xBC\xBB\xE5\x9B\xBD\xEF\xBC\xBD\r\n"
                       "\xE6\xA4\x9C\xE7\xB4\xA2\xE7\xB5\x90\xE6\x9E\x9C\xEF\xBC\x9A\r\n\r\n" +
                           hitLine + "\r\n");
}

TEST_F(CliProcessTest, ExitsWithZeroWhenNoMessageWasShown) {
    Write("a.txt", "abc");
    Write("v.txt", "");
    const CliRun run = RunCli("kwic --encoding cp932 --profile empty.ini --variants v.txt --key b a.txt");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

TEST_F(CliProcessTest, AUsageErrorIsOneLineAndStatusTwo) {
    // The last quotes a value whose line feed and tab come out as escapes, on the one line.
    for (const char* arguments : {"", "kwic", "grep", "gaiji a b", "find x", "kwic --key '\xF0\x9F\x98\x80' a.txt --encoding utf-8",
                                  "kwic --key \"$(printf '\\377\\n\\t')\" a.txt --encoding utf-8",
                                  "kwic --shipped-variants old -k a a.txt", "kwic --shipped-variants=narrow --variants v.txt -k a a.txt"}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST_F(CliProcessTest, TheUsageThatCannotBeWrittenIsSaidSo) {
    const CliRun run = RunCli("--help >/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zanod-cli: the usage could not be written\n");
    EXPECT_EQ(RunCli("--help").status, 0);
}

TEST_F(CliProcessTest, TakesAFileNameThatLooksLikeAnOptionAfterTheEndOfOptions) {
    Write("-a.txt", "abc");
    Write("v.txt", "");
    const CliRun run = RunCli("kwic --encoding=cp932 --profile=empty.ini --variants=v.txt -kb -- -a.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("\x81\x6d" "b" "\x81\x6e" "c"), std::string::npos) << run.out;  // ［b］c
}

// The window shows an empty result for a directory it cannot list; the command line must not
// let a mistyped name pass for a search without hits.
TEST_F(CliProcessTest, SaysWhyTheSearchDirectoryCannotBeRead) {
    Write("file", "x");
    Write("v.txt", "");
    std::filesystem::create_directory(folder_ + "/locked");
    Write("locked/a.txt", "x");
    ::chmod((folder_ + "/locked").c_str(), 0);
    // Root reads any directory: the locked one is tried as an ordinary user.
    const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    // The directory is named as it is listed: with the directory part of the pattern.
    const struct {
        std::string dir;
        std::string pattern;
        std::string listed;
        std::string reason;
        std::string launcher;
    } cases[] = {
        {"nodir", "*.txt", "nodir/", "No such file or directory", ""},
        {"file", "*.txt", "file/", "Not a directory", ""},
        {std::string(5000, 'd'), "*.txt", std::string(5000, 'd') + "/", "File name too long", ""},
        {"locked", "*.txt", "locked/", "Permission denied", asUser},
        {".", "nodir/*.txt", "./nodir/", "No such file or directory", ""},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli("grep --encoding cp932 --profile empty.ini --variants v.txt -k x --dir '" + c.dir +
                                      "' '" + c.pattern + "'",
                                  c.launcher);
        EXPECT_EQ(run.status, 1) << c.reason;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "zanod-cli: the directory '" + c.listed + "' cannot be read: " + c.reason + "\n");
    }
    ::chmod((folder_ + "/locked").c_str(), 0755);
}

TEST_F(CliProcessTest, RefusesAProfileKeyLongerThanASearchTakes) {
    Write("a.txt", "abc");
    Write("v.txt", "");
    Write("long.ini", "[Zanod]\r\nSearchString=" + std::string(1000000, 'a') + "\r\n");
    const CliRun run = RunCli("kwic --encoding cp932 --profile long.ini --variants v.txt a.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zanod-cli: the key of the profile (SearchString) is 1000000 bytes long in CP932, more than "
                       "the 119 a search takes\n");
    // A key on the command line takes the place of the profile's.
    EXPECT_EQ(RunCli("kwic --encoding cp932 --profile long.ini --variants v.txt -k b a.txt").status, 0);
}

// Out of memory the command line keeps what it wrote and says that the result is not all.
TEST_F(CliProcessTest, EndsWithAClearErrorWhenMemoryRunsOut) {
#ifdef ZANOD_SANITIZED
    GTEST_SKIP() << "a sanitizer's allocator reports running out of memory itself";
#endif
    Write("v.txt", "");
    Write("a.txt", std::string(4000000, 'x') + "\n");  // one line longer than memory allows
    const CliRun run = RunCli("grep --encoding cp932 --profile empty.ini --variants v.txt -k x a.txt",
                              "LD_PRELOAD='" FAIL_LARGE_ALLOCATIONS "' ZANOD_FAIL_NEW_OVER=2000000");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.starts_with("\x8C\x9F\x8D\xF5\x83\x4C\x81\x5B\x81\x46")) << run.out.substr(0, 100);  // 検索キー：
    EXPECT_EQ(run.err, "zanod-cli: out of memory: the search stopped, the result is incomplete\n");
}

// A FIFO named as the file to read is no text: the file error comes at once, as for a missing
// file, even with nobody at the FIFO's other end.
TEST_F(CliProcessTest, AFifoGivesTheFileErrorWithoutWaiting) {
    ASSERT_EQ(::mkfifo((folder_ + "/pipe.db").c_str(), 0600), 0);
    Write("v.txt", "");
    for (const char* command : {"kwic --profile empty.ini --variants v.txt --key a", "gaiji --profile empty.ini"}) {
        const CliRun run = RunCli(std::string(command) + " --encoding utf-8 pipe.db");
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_EQ(run.err, "Error: 検索ファイルの誤り\n") << command;
    }
}

// A profile that is there but cannot be read is not taken for an empty one in silence.
TEST_F(CliProcessTest, AProfileThatCannotBeReadIsNamedAndTheDefaultsAreUsed) {
    ASSERT_EQ(::mkfifo((folder_ + "/pipe.ini").c_str(), 0600), 0);
    std::filesystem::create_directory(folder_ + "/folder.ini");
    Write("a.txt", "abc");
    Write("v.txt", "");
    for (const char* profile : {"pipe.ini", "folder.ini"}) {
        const CliRun run = RunCli(std::string("kwic --profile ") + profile + " --variants v.txt --key b a.txt");
        EXPECT_EQ(run.status, 1) << profile;
        EXPECT_EQ(run.err, std::string("zanod-cli: the profile ") + profile +
                               " is not used (it is not a regular file): the settings are the defaults\n");
        EXPECT_NE(run.out.find("b"), std::string::npos) << profile;
    }
}

// A name with no CP932 form is shown by the escapes of its bad bytes, never as raw bytes that
// the output encoding would turn into something else.
TEST_F(CliProcessTest, NamesAProfileItCannotUseByItsBytes) {
    std::filesystem::create_directory(folder_ + "/\xFF.ini");  // not a file: the profile is not used
    Write("a.txt", "abc");
    Write("v.txt", "");
    const CliRun run = RunCli("kwic --encoding cp932 --variants v.txt -k b a.txt", "ZANOD_PROFILE='" + folder_ + "/\xFF.ini'");
    EXPECT_TRUE(run.err.starts_with("zanod-cli: the profile " + folder_ + "/\\xFF.ini is not used")) << run.err;
}

// The forms of the result a user asks for: sorted, counted, exported; the messages stay on
// stderr whatever stdout holds.
TEST_F(CliProcessTest, WritesTheResultSortedCountedOrAsRows) {
    // Records at "|": the hits of b with their right contexts z, y and x.
    Write("a.txt", "bz|by|bx");
    Write("g1.txt", "b\nab\n");
    Write("g2.txt", "none\n");
    Write("h1.txt", "bz|by");
    Write("h2.txt", "by|bx");
    Write("v.txt", "");
    const std::string options = " --encoding cp932 --profile empty.ini --variants v.txt --delimiter '|' --key b ";
    const std::string spaces = [] {
        std::string text;
        for (int i = 0; i < 25; ++i) text += "\x81\x40";
        return text;
    }();
    const std::string header = "\x8C\x9F\x8D\xF5\x83L\x81[\x81" "F\x81m" "b" "\x81n\r\n\x8C\x9F\x8D\xF5\x8C\x8B\x89\xCA\x81" "F\r\n\r\n";
    const auto hitLine = [&](char right) { return spaces + "\x81m" "b" "\x81n" + std::string(1, right) + "\r\n"; };

    const struct {
        std::string arguments;
        std::string out;
    } cases[] = {
        {"kwic" + options + "a.txt", header + hitLine('z') + hitLine('y') + hitLine('x')},
        {"kwic" + options + "--sort right a.txt", header + hitLine('x') + hitLine('y') + hitLine('z')},
        {"kwic" + options + "--count a.txt", "hits: 3\n"},
        // Each file under a line that names it; g1.txt is one record, "bab".
        {"kwic" + options + "--all-files 'g*.txt'",
         header + "[File# ./g1.txt]\r\n" + spaces + "\x81m" "b" "\x81n" "ab\r\n" + spaces.substr(4) +
             "ba\x81m" "b" "\x81n\r\n[File# ./g2.txt]\r\n"},
        {"kwic" + options + "--all-files --sort right 'g*.txt'",
         header + "[File# ./g1.txt]\r\n" + spaces.substr(4) + "ba\x81m" "b" "\x81n\r\n" + spaces + "\x81m" "b" "\x81n" +
             "ab\r\n[File# ./g2.txt]\r\n"},
        // Sorted, each file's hits stay under its line, the files in their order.
        {"kwic" + options + "--all-files --sort right 'h*.txt'",
         header + "[File# ./h1.txt]\r\n" + hitLine('y') + hitLine('z') + "[File# ./h2.txt]\r\n" + hitLine('x') + hitLine('y')},
        {"kwic" + options + "--all-files --sort right --format tsv 'h*.txt'",
         "file\tfirst_line\tlast_line\tlocation\tleft_context\tmatched\tright_context\r\n"
         "./h1.txt\t\t\t\t\tb\ty\r\n./h1.txt\t\t\t\t\tb\tz\r\n./h2.txt\t\t\t\t\tb\tx\r\n./h2.txt\t\t\t\t\tb\ty\r\n"},
        {"kwic" + options + "--all-files --format tsv 'g*.txt'",
         "file\tfirst_line\tlast_line\tlocation\tleft_context\tmatched\tright_context\r\n"
         "./g1.txt\t\t\t\t\tb\tab\r\n./g1.txt\t\t\t\tba\tb\t\r\n"},
        {"grep" + options + "--count 'g*.txt'", "hits: 2\nfiles with hits: 1\nfiles searched: 2\n"},
        {"kwic" + options + "--sort right --format tsv a.txt",
         "file\tfirst_line\tlast_line\tlocation\tleft_context\tmatched\tright_context\r\n"
         "a.txt\t\t\t\t\tb\tx\r\na.txt\t\t\t\t\tb\ty\r\na.txt\t\t\t\t\tb\tz\r\n"},
        {"grep" + options + "--format csv --encoding utf-8 'g1.txt'",
         "\xEF\xBB\xBF" "file,first_line,last_line,location,left_context,matched,right_context\r\n"
         "./g1.txt,1,1,,,b,\r\n./g1.txt,2,2,,a,b,\r\n"},
        {"grep" + options + "--format jsonl g1.txt",
         "{\"file\":\"./g1.txt\",\"first_line\":1,\"last_line\":1,\"location\":\"\",\"left_context\":\"\","
         "\"matched\":\"b\",\"right_context\":\"\"}\n"
         "{\"file\":\"./g1.txt\",\"first_line\":2,\"last_line\":2,\"location\":\"\",\"left_context\":\"a\","
         "\"matched\":\"b\",\"right_context\":\"\"}\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments << "\n" << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments;
    }
}

// The result goes to stdout in blocks: a result of many of them arrives whole, line for line as
// a result of one line does, in either encoding; one that cannot be written is said to be so.
TEST_F(CliProcessTest, WritesAResultOfManyBlocksWholeOrSaysItCouldNot) {
    constexpr int kRecords = 30'000;  // lines of 56 bytes, far more than a block
    Write("one.txt", "bz");
    std::string many;
    for (int i = 0; i < kRecords; ++i) many += "bz|";
    Write("many.txt", many);
    Write("v.txt", "");
    for (const std::string encoding : {"cp932", "utf-8"}) {
        const std::string options = "kwic --encoding " + encoding + " --profile empty.ini --variants v.txt --delimiter '|' --key b ";
        const CliRun one = RunCli(options + "one.txt");
        const std::size_t headerEnd = one.out.rfind("\r\n", one.out.size() - 3) + 2;
        std::string expected = one.out.substr(0, headerEnd);
        for (int i = 0; i < kRecords; ++i) expected += one.out.substr(headerEnd);
        const CliRun run = RunCli(options + "many.txt");
        EXPECT_EQ(run.status, 0) << encoding << "\n" << run.err;
        EXPECT_TRUE(run.out == expected) << encoding << ": " << run.out.size() << " bytes, " << expected.size()
                                         << " expected";

        const CliRun full = RunCli(options + "many.txt >/dev/full");
        EXPECT_EQ(full.status, 1) << encoding;
        EXPECT_EQ(full.err, "zanod-cli: the result could not be written\n") << encoding;
    }
}

// The command line's shipped tables are those of the source tree for the program in its build folder.
TEST_F(CliProcessTest, TheShippedNarrowTableFindsEveryFormOfAKeyInTheCorpus) {
    const std::string corpus = "--encoding utf-8 --profile empty.ini --dir '" ZANOD_SHARED_DIR "/corpus' --count";
    const auto hits = [&](const std::string& key, const std::string& variants) {
        const CliRun run = RunCli("grep " + corpus + " " + variants + " --key '" + key + "' '*.txt;*.db'");
        EXPECT_EQ(run.err, "") << key;
        return std::stoi(run.out.substr(run.out.find(' ') + 1));
    };
    // Each form alone, against an empty table (no variants), added up.
    Write("none.txt", "");
    const std::string none = "--variants '" + folder_ + "/none.txt'";
    const int kuni = hits("\xE5\x9B\xBD", none), oldKuni = hits("\xE5\x9C\x8B", none), kuniOfMitsukuni = hits("\xE5\x9C\x80", none);
    ASSERT_GT(kuni, 0);
    ASSERT_GT(oldKuni, 0);
    EXPECT_EQ(hits("\xE5\x9B\xBD", "--shipped-variants narrow"), kuni + oldKuni + kuniOfMitsukuni);  // 国: 國, 圀
    EXPECT_EQ(hits("\xE5\x9C\x8B", "--shipped-variants narrow"), oldKuni + kuni);                     // 國: 国
}

TEST_F(CliProcessTest, AShippedTableJoinsTheCodesCp932GivesOneCharacter) {
    // 纊 at the NEC-selected 0xED40 in the text, typed as the IBM extension's 0xFA5C.
    Write("a.txt", "\x82\xA0\xED\x40\x82\xA2\r\n\x82\xA4\r\n");
    const std::string key = " --encoding cp932 --profile empty.ini --key \"$(printf '\\372\\134')\" ";
    for (const char* table : {"narrow", "wide"}) {
        const CliRun kwic = RunCli(std::string("kwic --shipped-variants ") + table + key + "a.txt");
        EXPECT_EQ(kwic.status, 0) << kwic.err;
        // 検索キー：［纊］［纊］ and 纊's variant 絖 at either code.
        EXPECT_TRUE(kwic.out.starts_with("\x8C\x9F\x8D\xF5\x83L\x81[\x81\x46\x81m\xFA\x5C\x81n\x81m\xED\x40\x81n")) << table;
        EXPECT_NE(kwic.out.find("\x81m\xED\x40\x81n\x82\xA2"), std::string::npos) << table;
        const CliRun grep = RunCli(std::string("grep --shipped-variants ") + table + key + "--dir . a.txt");
        EXPECT_EQ(grep.status, 0) << grep.err;
        EXPECT_NE(grep.out.find("[Line#000001-000001] \x82\xA0\xED\x40\x82\xA2"), std::string::npos) << table;
    }
}

// A record written once for each of its hits is the same in UTF-8 each time, and the next
// record is its own: the text in UTF-8 is the CP932 text converted.
TEST_F(CliProcessTest, TheLinesOfARecordOfManyHitsAreTheSameInUtf8) {
    Write("g.txt", "\x82\xA0" "b\x82\xA0" "b\x82\xA0\n" "b\x82\xA2\n" "b\n");  // あbあbあ / bい / b
    Write("v.txt", "");
    const std::string options = " --profile empty.ini --variants v.txt --key b --dir . g.txt";
    const CliRun cp932 = RunCli("grep --encoding cp932" + options);
    const CliRun utf8 = RunCli("grep --encoding utf-8" + options);
    ASSERT_EQ(cp932.status, 0) << cp932.err;
    ASSERT_EQ(utf8.status, 0) << utf8.err;
    EXPECT_EQ(utf8.out, Cp932ToUtf8(cp932.out));
    // The record of two hits, twice.
    const std::string line = "[Line#000001-000001] \xE3\x81\x82" "b\xE3\x81\x82" "b\xE3\x81\x82\r\n";
    EXPECT_NE(utf8.out.find(line + line + "[Line#000002-000002] b\xE3\x81\x84\r\n"), std::string::npos) << utf8.out;
}

// Characters that CP932 lacks, in files of other encodings: found by keys with them, shown as
// themselves in UTF-8, as their escapes in CP932, and listed by the gaiji scan with their values.
TEST_F(CliProcessTest, CharactersCp932LacksAreFoundShownAndListed) {
    // 一𠮷二㋿三😀四か́五 in UTF-8: U+20BB7, U+32FF, U+1F600, a combining acute accent U+0301.
    Write("u.txt", "\xE4\xB8\x80\xF0\xA0\xAE\xB7\xE4\xBA\x8C\xE3\x8B\xBF\xE4\xB8\x89\xF0\x9F\x98\x80"
                   "\xE5\x9B\x9B\xE3\x81\x8B\xCC\x81\xE4\xBA\x94\n");
    // 剝𩸽 in EUC-JIS-2004: U+525D and U+29E3D, of JIS X 0213 and not of CP932.
    Write("e.txt", "\xAF\xFE\x8F\xFD\xCC\n");
    const std::string utf8 = "--profile empty.ini --encoding utf-8 --input-encoding ";
    const std::string line = "\xE4\xB8\x80\xF0\xA0\xAE\xB7\xE4\xBA\x8C\xE3\x8B\xBF\xE4\xB8\x89\xF0\x9F\x98\x80"
                             "\xE5\x9B\x9B\xE3\x81\x8B\xCC\x81\xE4\xBA\x94";
    const struct {
        std::string arguments;
        std::string expected;  // in the output
    } cases[] = {
        {"kwic " + utf8 + "utf-8 -k '\xF0\xA0\xAE\xB7' u.txt", "\xE4\xB8\x80\xEF\xBC\xBB\xF0\xA0\xAE\xB7\xEF\xBC\xBD"},
        {"kwic " + utf8 + "utf-8 -k '\xCC\x81\xE4\xBA\x94' u.txt", "\xE3\x81\x8B\xEF\xBC\xBB\xCC\x81\xE4\xBA\x94"},
        {"grep " + utf8 + "auto -k '\xE3\x8B\xBF' --dir . u.txt", "[Line#000001-000001] " + line + "\r\n"},
        {"grep " + utf8 + "utf-8 -k '\xF0\x9F\x98\x80' --dir . --format tsv u.txt", "\t\xF0\x9F\x98\x80\t"},
        {"kwic " + utf8 + "euc-jis-2004 -k '\xF0\xA9\xB8\xBD' e.txt", "\xE5\x89\x9D\xEF\xBC\xBB\xF0\xA9\xB8\xBD"},
        {"gaiji " + utf8 + "utf-8 u.txt",
         "0001/\xF0\xA0\xAE\xB7 U+20BB7\r\n0002/\xE3\x8B\xBF U+32FF\r\n0003/\xF0\x9F\x98\x80 U+1F600\r\n"
         "0004/\xCC\x81 U+0301\r\n"},
        {"gaiji " + utf8 + "euc-jis-2004 e.txt", "0001/\xE5\x89\x9D U+525D\r\n0002/\xF0\xA9\xB8\xBD U+29E3D\r\n"},
        // In CP932 each is "〓[U+...]"; the key 二 there is CP932.
        {"grep --profile empty.ini --encoding cp932 --input-encoding utf-8 -k '\x93\xF1' --dir . u.txt",
         "\x88\xEA\x81\xAC[U+20BB7]\x93\xF1\x81\xAC[U+32FF]\x8E\x4F\x81\xAC[U+1F600]\x8E\x6C\x82\xA9\x81\xAC[U+0301]"
         "\x8C\xDC\r\n"},
        {"grep --profile empty.ini --encoding cp932 --input-encoding utf-8 -k '\x93\xF1' --dir . --format csv u.txt",
         "\x88\xEA\x81\xAC[U+20BB7],\x93\xF1,\x81\xAC[U+32FF]"},
        {"gaiji --profile empty.ini --encoding cp932 --input-encoding euc-jis-2004 e.txt",
         "0001/\x81\xAC[U+525D] U+525D\r\n0002/\x81\xAC[U+29E3D] U+29E3D\r\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << c.arguments << "\n" << run.out << run.err;
    }
    // Read as CP932, a key cannot name such a character.
    EXPECT_EQ(RunCli("kwic " + utf8 + "cp932 -k '\xF0\xA0\xAE\xB7' u.txt").status, 2);
}

// With the notation read, a gaiji notation of a character that CP932 lacks is that character: a
// key with it finds it (the same character written as itself in a UTF-8 file too), UTF-8 shows
// it, CP932 writes its escape, and the gaiji scan lists it with its notation.
TEST_F(CliProcessTest, GaijiNotationsOfCharactersCp932LacksAreFoundShownAndListed) {
    const std::string notation = "※［＃「てへん＋劣」、第3水準1-84-77］";  // 挘 U+6318
    Write("a.txt", Utf8ToCp932("　" + notation + "んだ手。\r\n").value());
    Write("u.txt", "挘む、" + notation + "んだ\n");
    Write("v.txt", "");
    const std::string utf8 = "--profile empty.ini --variants v.txt --aozora --encoding utf-8 ";
    const std::string cp932 = "--profile empty.ini --variants v.txt --aozora --encoding cp932 ";
    const std::string listed = "0001/挘" + notation + "\r\n";
    const struct {
        std::string arguments;
        std::string expected;  // in the output
    } cases[] = {
        {"kwic " + utf8 + "-k 挘ん a.txt", "　［挘ん］だ手。"},
        {"grep " + utf8 + "-k 手 --dir . a.txt", "[Line#000001-000001] 　挘んだ手。\r\n"},
        {"grep " + utf8 + "--input-encoding utf-8 -k 挘 --dir . --format tsv u.txt", "\t挘\tむ、挘んだ\r\n"},
        {"grep " + utf8 + "--input-encoding utf-8 -k 挘 --dir . --format tsv u.txt", "挘む、\t挘\tんだ\r\n"},
        {"gaiji " + utf8 + "a.txt", listed},
        {"grep " + cp932 + "-k '\x8E\xE8' --dir . a.txt", "\x81\x40\x81\xAC[U+6318]\x82\xF1\x82\xBE\x8E\xE8"},
        {"gaiji " + cp932 + "a.txt", Utf8ToCp932("0001/〓[U+6318]" + notation + "\r\n").value()},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments << "\n" << run.err;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << c.arguments << "\n" << run.out << run.err;
    }
    // Without the notation, the file has no such character, and the key is refused as ever.
    const CliRun plain = RunCli("kwic --profile empty.ini --variants v.txt --encoding utf-8 -k 挘 a.txt");
    EXPECT_EQ(plain.status, 2);
    EXPECT_NE(plain.err.find("has no CP932 form"), std::string::npos) << plain.err;
}

// A CP932 file keeps its own bytes: those of the lead bytes that hold no CP932 character are no
// characters there, shown and listed as they always were, under every setting that reads it as
// CP932.
TEST_F(CliProcessTest, TheBytesOfACp932FileThatAreNoCharactersStayAsTheyWere) {
    Write("a.txt", "\x85\x40x\xEB\x40\x86\xFC\xEF\x9F\xEC\x80\n");
    for (const char* setting : {"cp932", "auto"}) {
        const std::string options = std::string(" --profile empty.ini --encoding utf-8 --input-encoding ") + setting;
        const CliRun grep = RunCli("grep" + options + " -k x --dir . a.txt");
        // 〓@x〓@〓〓〓滕〓: a byte that begins no character is one 〓, and the next byte is read anew.
        EXPECT_NE(grep.out.find("[Line#000001-000001] \xE3\x80\x93@x\xE3\x80\x93@\xE3\x80\x93\xE3\x80\x93"
                                "\xE3\x80\x93\xE6\xBB\x95\xE3\x80\x93\r\n"),
                  std::string::npos)
            << setting << "\n" << grep.out;
        const CliRun export_ = RunCli("grep" + options + " -k x --dir . --format tsv a.txt");
        EXPECT_NE(export_.out.find("\\x85@\tx\t\\xEB@\\x86\\xFC\\xEF\xE6\xBB\x95\\x80"), std::string::npos)
            << setting << "\n" << export_.out;
        // 0x8540 and 0x86FC lie in the ranges of standard characters, as they always did.
        const CliRun gaiji = RunCli("gaiji" + options + " a.txt");
        EXPECT_EQ(gaiji.out, "0001/\xE3\x80\x93@\r\n0002/\xE3\x80\x93\xE3\x80\x93\r\n0003/\xE3\x80\x93\xE3\x80\x93\r\n")
            << setting;
        const CliRun cp932 = RunCli("grep --profile empty.ini --encoding cp932 --input-encoding " + std::string(setting) +
                                    " -k x --dir . a.txt");
        EXPECT_NE(cp932.out.find("[Line#000001-000001] \x85\x40x\xEB\x40\x86\xFC\xEF\x9F\xEC\x80\r\n"), std::string::npos)
            << setting;
    }
}

// Past the codes for characters that CP932 lacks, such a character reads as "〓", and the run
// says so once.
TEST_F(CliProcessTest, ACharacterPastTheLastOutsideCodeReadsAsGetaAndIsToldOnce) {
    const auto utf8Of = [](char32_t character) {
        std::string utf8;
        AppendUtf8(character, utf8);
        return utf8;
    };
    // A line for each of 942 emoji (U+1F300 on): the last two find no code.
    std::string text;
    for (char32_t character = 0x1F300; character < 0x1F300 + 942; ++character) text += "x" + utf8Of(character) + "\n";
    Write("a.txt", text);
    const CliRun run = RunCli("grep --profile empty.ini --encoding utf-8 --input-encoding utf-8 -k x --dir . a.txt");
    EXPECT_NE(run.out.find("[Line#000940-000940] x" + utf8Of(0x1F300 + 939) + "\r\n"), std::string::npos);
    EXPECT_NE(run.out.find("[Line#000941-000941] x\xE3\x80\x93\r\n[Line#000942-000942] x\xE3\x80\x93\r\n"),
              std::string::npos);
    const std::string said = "\xE6\xA4\x9C\xE7\xB4\xA2Grep: CP932\xE3\x81\xAB\xE3\x81\xAA\xE3\x81\x84\xE6\x96\x87\xE5\xAD\x97"
                             "\xE3\x81\x8C" "940";  // 検索Grep: CP932にない文字が940...
    EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(said), run.err.rfind(said)) << run.err;
}

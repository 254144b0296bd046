/*
 * Runs the search commands of the main frame on a faked platform and checks what the user would
 * see, in which order, and which settings are left behind. A test writes its files into files_,
 * creates the frame with the search bar filled in, runs a command, and then compares the event
 * log, the view's text or settings(). The log holds pointer changes, texts given to the view and
 * message boxes in one sequence, so their order is checked together with their content. Direct
 * changes to bar() or settings() come after creation, which sets up both.
 */
#include <string>

#include "frame_fixture.h"
#include "platform/native_path.h"
#include "results/kwic_text_printer.h"
#include "texts/cp932_texts.h"

namespace {

using ui::Arrow;
using ui::Box;
using ui::View;
using ui::Wait;

const UiEvent kSearchEnded = Box("zanod", "検索を終了しました.");
const UiEvent kFileError = Box("Error", "検索ファイルの誤り");

// The result of a search for key in a file without variants, hits and all.
std::string KwicResult(std::string_view key, std::string_view hitLines) {
    // Built in the order the view receives it: the key line, the heading, an empty line, then the
    // hits. For the key "k" without hits this leaves three lines, each ended by CR LF.
    std::string text = Sj("検索キー：［") + std::string(key) + Sj("］") + "\r\n";
    text += Sj("検索結果：") + "\r\n\r\n";
    return text + std::string(hitLines);
}

class SearchCommandTest : public FrameTest {};

TEST_F(SearchCommandTest, KwicShowsEveryLineAsItIsWrittenThenTheClosingMessage) {
    files_.Write("a.db", Sj("春の海\n"));
    CreateWithBar(files_.Path(), "a.db", Sj("海"));

    frame().OnSearchKwic();

    // The whole log is compared, so the stages are spelled out: the view is cleared, then given
    // the key line, then the key line with the heading, and last the text with the hits. A View
    // event carries the full text so far, not just what was added.
    const std::string header = Sj("検索キー：［海］") + "\r\n";
    const std::string result = platform_.view.Text();
    EXPECT_EQ(platform_.log.All(),
              (std::vector<UiEvent>{Wait(), View(""), View(header), View(header + Sj("検索結果：") + "\r\n\r\n"),
                                    View(result), Arrow(), kSearchEnded}));
    EXPECT_NE(result.find(Sj("［海］")), std::string::npos);
}

// A file large enough for the search on every core, in pieces, gives the result of its search
// on one core, line for line.
TEST_F(SearchCommandTest, KwicOfAFileSearchedInPiecesGivesTheResultOfTheSearchOnOneCore) {
    std::string text;
    for (int n = 0; text.size() < (3 << 20); ++n) {
        text += Sj(n % 400 == 0 ? "【一】春の《はる》海\r\n" : "【二】秋の山と川\r\n");
    }
    const std::string path = files_.Write("a.db", text);
    const std::string variants = files_.Write("itaiji.txt", "");
    // The marks matter here: 【 is both the delimiter and the start of the location, and 《 to 》
    // encloses a text to be excepted, so the pieces have to agree with the single run on all of
    // these.
    Create("[Zanod]\r\nSearchPath=" + files_.Path() + "\r\nItaijiPath=" + variants + "\r\nDelimiter=" + Sj("【") +
           "\r\nKwicPosStart=" + Sj("【") + "\r\nKwicPosEnd=" + Sj("】") + "\r\nExceptStart=" + Sj("《") +
           "\r\nExceptEnd=" + Sj("》") + "\r\n");
    bar().fileText = "a.db";
    bar().keyText = Sj("海");

    frame().OnSearchKwic();

    TextSink sink;
    KwicTextPrinter printer(sink);
    RecordedMessages messages;
    // The reference run. It uses settings() after the command, which has by then put the bar's key
    // there, so this must not move above OnSearchKwic().
    KwicSearch(printer, messages).SearchKwicFile(settings(), path);
    // Guards against two nearly empty results that are equal for the wrong reason.
    EXPECT_GT(sink.lines, 100u);
    EXPECT_EQ(platform_.view.Text(), sink.text);
    EXPECT_EQ(Screens().back(), kSearchEnded);
}

// What the file field holds decides what is searched; the other names of a list are ignored.
TEST_F(SearchCommandTest, KwicSearchesTheFirstNameOfTheFileField) {
    files_.Write("a.db", Sj("春の海\n"));
    files_.Write("b.db", Sj("秋の海\n"));
    // Blanks around a name are dropped and empty names are skipped: " \ta.db  ;b.db" and ";;a.db"
    // both come to a.db, while "b.db;a.db" comes to b.db.
    struct Case {
        std::string field;
        bool searchesA;
    } cases[] = {{"a.db;b.db", true}, {" \ta.db  ;b.db", true}, {";;a.db", true}, {"b.db;a.db", false}};
    for (const Case& c : cases) {
        CreateWithBar(files_.Path(), c.field, Sj("海"));
        frame().OnSearchKwic();
        const std::string& text = platform_.view.Text();
        EXPECT_EQ(text.find(Sj("春の［海］")) != std::string::npos, c.searchesA) << c.field;
        EXPECT_EQ(text.find(Sj("秋の［海］")) != std::string::npos, !c.searchesA) << c.field;
        EXPECT_EQ(Screens().back(), kSearchEnded) << c.field;
        // The setting keeps the field as typed, list and blanks included; the first name is picked
        // out for the search only.
        EXPECT_EQ(settings().FilePattern, c.field);
    }
}

// The key's kind follows the setting from search to search; a pattern that does not compile is a
// key-input error shown before anything is searched, the result left as it was.
TEST_F(SearchCommandTest, TheRegularExpressionSettingChoosesTheKeysKind) {
    // As a pattern, 思[はひ] matches twice here, at 思は and at 思ひ. Taken literally it is not in the
    // file, so the plain search ends normally without hits.
    files_.Write("a.db", Sj("思は思ひ海\n"));
    CreateWithBar(files_.Path(), "a.db", Sj("思[はひ]"));
    // Going back to 1 after 0 shows that the way one search took the key does not carry over to
    // the next.
    for (const int regex : {1, 0, 1}) {
        settings().RegularExpression = regex;
        frame().OnSearchKwic();
        const std::string& text = platform_.view.Text();
        EXPECT_EQ(text.find(Sj("［思は］")) != std::string::npos, regex == 1) << regex;
        EXPECT_EQ(text.find(Sj("［思ひ］")) != std::string::npos, regex == 1) << regex;
        EXPECT_EQ(Screens().back(), kSearchEnded);
        frame().OnSearchGrep();
        EXPECT_EQ(platform_.view.Text().find(Sj("思は思ひ海")) != std::string::npos, regex == 1) << regex;
    }
    const std::string before = platform_.view.Text();
    // The class opened by [ is never closed. The message gives the place in characters, not bytes:
    // the text ends with its third character.
    bar().keyText = Sj("思[は");
    for (auto command : {&CMainFrame::OnSearchKwic, &CMainFrame::OnSearchGrep}) {
        (frame().*command)();
        EXPECT_EQ(Screens().back(), Box("検索キー入力ミス", "正規表現の3文字目に誤りがあります：premature end of char-class"));
        EXPECT_EQ(platform_.view.Text(), before);
    }
}

TEST_F(SearchCommandTest, AFileFieldWithoutANameIsRefusedAfterTheBarWasRead) {
    for (const std::string field : {"", ";", ";;;", " ; "}) {
        CreateWithBar(files_.Path(), field, "key");
        frame().OnSearchKwic();
        // The view is cleared before the field is found to hold no name, and the arrow is back
        // before the box opens. No closing message follows.
        EXPECT_EQ(platform_.log.All(), (std::vector<UiEvent>{Wait(), View(""), Arrow(), kFileError})) << field;
        EXPECT_EQ(settings().SearchString, "key");
        EXPECT_EQ(settings().FilePattern, field);
        EXPECT_EQ(settings().SearchPath, files_.Path());
    }
}

TEST_F(SearchCommandTest, KwicOfAMissingFileReportsItAfterTheHeaderAndStillEnds) {
    CreateWithBar(files_.Path(), "missing.db", "k");
    frame().OnSearchKwic();
    // Unlike an empty field, a missing file is found out during the search: the header is already
    // shown, the error box opens while the wait pointer is still on, and the closing message
    // follows. Screens() gives one View with the last text, where log.All() in the first test
    // lists the stages.
    EXPECT_EQ(Screens(), (std::vector<UiEvent>{Wait(), View(KwicResult("k", "")), kFileError, Arrow(), kSearchEnded}));
}

TEST_F(SearchCommandTest, AnEmptyKeyIsSearchedAsItIs) {
    files_.Write("a.db", "abc\n");
    CreateWithBar(files_.Path(), "a.db", "");
    frame().OnSearchKwic();
    EXPECT_EQ(Screens().back(), kSearchEnded);
    EXPECT_EQ(settings().SearchString, "");
}

// The key and the file field are taken up to 119 bytes, never ending in half a character;
// the directory is taken whole.
TEST_F(SearchCommandTest, TextsOfTheBarAreCutAtWholeCharacters) {
    // Two bytes, so it straddles the limit in the last case: 117 + 2 = 119 bytes fit, but 118 + 2
    // = 120 do not, and the whole character goes, leaving 118 bytes.
    const std::string twoByte = Sj("海");
    struct Case {
        std::string typed;
        std::string taken;
    } cases[] = {
        {std::string(119, 'k'), std::string(119, 'k')},
        {std::string(120, 'k'), std::string(119, 'k')},
        {std::string(117, 'k') + twoByte, std::string(117, 'k') + twoByte},
        {std::string(118, 'k') + twoByte, std::string(118, 'k')},
    };
    const std::string longDirectory = files_.Path() + "/" + std::string(150, 'd');
    for (const Case& c : cases) {
        Create();
        bar().keyText = c.typed;
        bar().fileText = c.typed;
        bar().directoryLabel = longDirectory;
        frame().OnSearchKwic();
        EXPECT_EQ(settings().SearchString, c.taken);
        EXPECT_EQ(settings().FilePattern, c.taken);
        EXPECT_EQ(settings().SearchPath, longDirectory);
    }
}

TEST_F(SearchCommandTest, GrepSearchesEveryMatchingFileAndEnds) {
    files_.Write("a.txt", "one key\n");
    files_.Write("b.txt", "two key\n");
    files_.Write("c.db", "three key\n");
    CreateWithBar(files_.Path(), "*.txt", "key");

    frame().OnSearchGrep();

    const std::vector<UiEvent> screens = Screens();
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_EQ(screens[0], Wait());
    EXPECT_EQ(screens[2], Arrow());
    EXPECT_EQ(screens[3], kSearchEnded);
    const std::string& text = screens[1].text;
    EXPECT_NE(text.find("[File# " + files_.Path() + kPathSeparator + "a.txt]"), std::string::npos);
    EXPECT_NE(text.find("[File# " + files_.Path() + kPathSeparator + "b.txt]"), std::string::npos);
    EXPECT_EQ(text.find("three"), std::string::npos);
}

// Chosen in the settings, the KWIC search takes the file field as GREP does and names each file
// before its hits; a sort keeps each file's hits under its line.
TEST_F(SearchCommandTest, KwicOfAllFilesSearchesEveryMatchingFile) {
    // Written before a.txt, so the order a, b in the result cannot come from the order of writing.
    files_.Write("b.txt", "two key\n");
    files_.Write("a.txt", "one key\n");
    files_.Write("c.db", "three key\n");
    CreateWithBar(files_.Path(), "*.txt", "key");
    settings().KwicAllFiles = 1;

    frame().OnSearchKwic();

    const std::vector<UiEvent> screens = Screens();
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_EQ(screens[3], kSearchEnded);
    const std::string& text = screens[1].text;
    const std::size_t a = text.find("[File# " + files_.Path() + kPathSeparator + "a.txt]");
    const std::size_t b = text.find("[File# " + files_.Path() + kPathSeparator + "b.txt]");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(a, text.find("one"));
    EXPECT_LT(text.find("one"), b);
    EXPECT_LT(b, text.find("two"));
    EXPECT_EQ(text.find("three"), std::string::npos);
    EXPECT_EQ(frame().CurrentHits().Files().size(), 3u);  // itaiji.txt, the variant file, too
    ASSERT_TRUE(frame().CanSortHits());
    // text refers to a copy of the logged event and stays as it was, so the sorted result has to
    // be read from the view again.
    frame().OnSortByLeft();
    const std::string sorted = view().Text();
    EXPECT_LT(sorted.find("[File# " + files_.Path() + kPathSeparator + "a.txt]"), sorted.find("one"));
    EXPECT_LT(sorted.find("one"), sorted.find("[File# " + files_.Path() + kPathSeparator + "b.txt]"));
}

// The hits of the current result are those of the last search, whatever its kind.
TEST_F(SearchCommandTest, TheCurrentHitsAreThoseOfTheLastSearch) {
    files_.Write("a.txt", "one key\nkey two key\n");
    files_.Write("b.txt", "none\n");
    CreateWithBar(files_.Path(), "a.txt", "key");
    frame().RunCommand(&CMainFrame::OnSearchKwic);
    EXPECT_EQ(frame().CurrentHits().Kind(), ResultKind::Kwic);
    // One hit in the first line and two in the second.
    EXPECT_EQ(frame().CurrentHits().Size(), 3u);
    // Text lines count from 0 and the KWIC header takes 0 to 2, so the three hits are on 3, 4 and
    // 5.
    EXPECT_EQ(frame().CurrentHits().Hits()[1].textLine, 4u);

    bar().fileText = "*.txt";
    frame().RunCommand(&CMainFrame::OnSearchGrep);
    const ResultHits& hits = frame().CurrentHits();
    EXPECT_EQ(hits.Kind(), ResultKind::Grep);
    ASSERT_EQ(hits.Size(), 3u);
    EXPECT_EQ(hits.Files().size(), 3u);  // the variant file too
    EXPECT_EQ(hits.FilesWithHits(), 1u);
    // Hits()[1] and Hits()[2] are the two keys of the second line, which is counted from 1 here.
    // What follows the first of them is " two key".
    EXPECT_EQ(hits.Hits()[2].firstLine, 2u);
    EXPECT_EQ(hits.Right(hits.Hits()[1]), " two key");

    bar().fileText = "a.txt";
    frame().RunCommand(&CMainFrame::OnGaijiScan);
    // A gaiji scan leaves no hits, so those of the search before it cannot be taken for its
    // result.
    EXPECT_TRUE(frame().CurrentHits().Empty());
}

TEST_F(SearchCommandTest, OutOfMemoryEndsTheCommandWithAMessageAndKeepsTheResultSoFar) {
    files_.Write("a.txt", "one key\n");
    files_.Write("b.txt", "two key\n");
    CreateWithBar(files_.Path(), "*.txt", "key");
    // The view fails as soon as it is given a text with the line from b.txt. By then the line from
    // a.txt and the heading of b.txt have been shown.
    view().RunOutOfMemoryOn([](std::string_view text) { return text.find("two key") != std::string_view::npos; });

    frame().RunCommand(&CMainFrame::OnSearchGrep);

    const std::vector<UiEvent> screens = Screens();
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_EQ(screens[0], Wait());
    EXPECT_EQ(screens[2], Arrow());
    EXPECT_EQ(screens[3], Box("Error", "メモリが足りないため、検索を中止しました"));
    // What the view was last given stays, up to the file being searched.
    EXPECT_NE(view().Text().find("[Line#000001-000001] one key"), std::string::npos);
    EXPECT_NE(view().Text().find("[File# " + files_.Path() + kPathSeparator + "b.txt]"), std::string::npos);

    // The next command runs as ever.
    view().RunOutOfMemoryOn(nullptr);
    platform_.log.Clear();
    frame().RunCommand(&CMainFrame::OnSearchGrep);
    EXPECT_EQ(Screens().back(), kSearchEnded);
    EXPECT_NE(view().Text().find("two key"), std::string::npos);
}

TEST_F(SearchCommandTest, GrepWithoutAFileNameClearsTheViewAndStops) {
    view().ShowResultText("old result\r\n");
    CreateWithBar(files_.Path(), ";", "key");
    frame().OnSearchGrep();
    EXPECT_EQ(platform_.log.All(), (std::vector<UiEvent>{Wait(), View(""), Arrow(), kFileError}));
    EXPECT_EQ(settings().SearchString, "key");
}

TEST_F(SearchCommandTest, GrepWithNothingMatchingEndsWithAnEmptyView) {
    // A directory that does not exist counts as one without matching files: GREP ends normally and
    // shows no error, unlike KWIC of a missing file.
    CreateWithBar(files_.Path() + "/nowhere", "*.txt", "key");
    frame().OnSearchGrep();
    EXPECT_EQ(platform_.log.All(), (std::vector<UiEvent>{Wait(), View(""), Arrow(), kSearchEnded}));
}

const UiEvent kGaijiStart = Box("外字検索", "外字検索の実行");
const UiEvent kGaijiEnded = Box("zanod", "外字検索を終了しました.");

TEST_F(SearchCommandTest, GaijiScanAsksFirstThenListsTheCodes) {
    // One single byte, then the pairs F0 40, 82 A0, F0 40 and FA 40. F0 40 occurs twice but is
    // listed once, 82 A0 is not listed, and the codes found are numbered from 0001.
    files_.Write("g.txt", "\x41\xF0\x40\x82\xA0\xF0\x40\xFA\x40");
    CreateWithBar(files_.Path(), "g.txt", "unused");

    frame().OnGaijiScan();

    EXPECT_EQ(Screens(), (std::vector<UiEvent>{kGaijiStart, Wait(), View("0001/\xF0\x40\r\n0002/\xFA\x40\r\n"),
                                               Arrow(), kGaijiEnded}));
    EXPECT_EQ(settings().SearchPath, files_.Path());
    EXPECT_EQ(settings().FilePattern, "g.txt");
    EXPECT_EQ(settings().SearchString, "");  // the key is not read
}

TEST_F(SearchCommandTest, GaijiScanOfAFileWithoutGaijiShowsAnEmptyView) {
    files_.Write("plain.txt", Sj("普通の文\n"));
    CreateWithBar(files_.Path(), "plain.txt", "");
    frame().OnGaijiScan();
    EXPECT_EQ(platform_.log.All(), (std::vector<UiEvent>{kGaijiStart, Wait(), View(""), Arrow(), kGaijiEnded}));
}

// The file text is used whole: a pattern or a list is no file.
TEST_F(SearchCommandTest, GaijiScanOfNoFileReportsTheError) {
    // A code the scan would list: had "*.txt" or "a.txt;b.txt" led to this file, the view would
    // not stay empty.
    files_.Write("a.txt", "\xF0\x40");
    for (const std::string field : {"", "*.txt", "a.txt;b.txt", "missing.txt"}) {
        CreateWithBar(files_.Path(), field, "");
        frame().OnGaijiScan();
        EXPECT_EQ(platform_.log.All(), (std::vector<UiEvent>{kGaijiStart, Wait(), View(""), Arrow(), kFileError}))
            << field;
        EXPECT_EQ(settings().FilePattern, field);
    }
}

TEST_F(SearchCommandTest, VariantConversionOnlyTellsTheUserThereIsNone) {
    Create();
    view().ShowResultText("kept\r\n");
    platform_.log.Clear();
    const SearchSettings before = settings();

    frame().OnVariantConvert();

    // The whole log again: no pointer change and no View event, so the result on screen is left
    // alone.
    EXPECT_EQ(platform_.log.All(), (std::vector<UiEvent>{Box("異体字変換", "異体字変換の実行"),
                                                         Box("異体字変換", "現在、本機能はありません！")}));
    EXPECT_EQ(view().Text(), "kept\r\n");
    EXPECT_EQ(settings().SearchPath, before.SearchPath);
}

}  // namespace

#include <functional>
#include <string>
#include <vector>

#include "find_option_cases.h"
#include "platform/encoding.h"
#include "frame_fixture.h"

namespace {

using ui::Arrow;
using ui::Box;
using ui::Wait;

const UiEvent kNotFound = Box("検索FIND    ", "見つかりません！");

class FindTest : public FrameTest {
protected:
    // key at 0, 10 and 20 in a text of three lines. An occurrence is found only when it lies
// wholly in the searched stretch.
    void CreateWithText(std::string_view key) {
        Create();
        view().ShowResultText("key ab kk\r\nkey cd kk\r\nKEY ef kk\r\n");
        settings().SearchString = key;
        platform_.log.Clear();
    }
    // Presses FIND; the start of what is selected then, or -1 after the message.
    long Press() {
        platform_.log.Clear();
        frame().OnSearchFind();
        if (platform_.log.All() == std::vector<UiEvent>{Wait(), Arrow(), kNotFound}) return -1;
        EXPECT_EQ(platform_.log.All(), (std::vector<UiEvent>{Wait(), Arrow()}));
        return view().Selection().start;
    }
    std::vector<long> PressTimes(int times) {
        std::vector<long> found;
        for (int i = 0; i < times; ++i) found.push_back(Press());
        return found;
    }
};

TEST_F(FindTest, FromTheStartItStepsThroughTheTextAndNeverWraps) {
    CreateWithText("key");
    view().SetCaret(0);
    EXPECT_EQ(PressTimes(5), (std::vector<long>{0, 10, 20, -1, -1}));
    EXPECT_EQ(view().Selection(), (ResultTextView::TextRange{20, 23}));  // unchanged by a failed search
}

TEST_F(FindTest, FromTheMiddleItWrapsOnceUpToWhereItBegan) {
    CreateWithText("key");
    view().SetCaret(14);
    EXPECT_EQ(PressTimes(5), (std::vector<long>{20, 0, 10, -1, -1}));
}

TEST_F(FindTest, ItSearchesForTheStoredKeyNotTheTypedOne) {
    CreateWithText("cd");
    bar().keyText = "ef";
    EXPECT_EQ(Press(), 14);
    EXPECT_EQ(view().SelectedText(), "cd");
}

TEST_F(FindTest, AKeyThatIsNotThereOrEmptyIsNotFound) {
    for (const std::string key : {"zz", ""}) {
        CreateWithText(key);
        view().SetCaret(5);
        EXPECT_EQ(PressTimes(2), (std::vector<long>{-1, -1})) << key;
    }
}

TEST_F(FindTest, AnEmptyKeyDoesNotUseUpTheWrap) {
    CreateWithText("");
    view().SetCaret(14);
    Press();
    settings().SearchString = "key";
    EXPECT_EQ(PressTimes(3), (std::vector<long>{20, 0, 10}));
}

// The memory belongs to the text it was made in: after the wrap a new result would otherwise
// be searched only up to the old starting place.
TEST_F(FindTest, ANewResultStartsTheFindMemoryAfresh) {
    files_.Write("a.db", "key\nkey\nkey\n");
    CreateWithBar(files_.Path(), "a.db", "key");
    settings().SearchString = "key";
    view().ShowResultText("xx key key\r\n");
    view().SetCaret(6);
    EXPECT_EQ(PressTimes(3), (std::vector<long>{7, 3, -1}));

    frame().OnSearchKwic();
    const long textLength = view().TextLength();
    view().SetCaret(0);
    std::vector<long> found = PressTimes(2);
    EXPECT_EQ(found[0], 6);  // in the key header
    EXPECT_GT(found[1], 6);
    EXPECT_LT(found[1], textLength);
}

TEST_F(FindTest, TheViewsFindDialogMakesItForget) {
    CreateWithText("key");
    view().SetCaret(14);
    EXPECT_EQ(PressTimes(4), (std::vector<long>{20, 0, 10, -1}));
    frame().Find().Forget();
    EXPECT_EQ(PressTimes(3), (std::vector<long>{20, 0, -1}));  // from the found 10 on
}

TEST_F(FindTest, TheFindDialogsOptionsSearchAsTheRealViewDoes) {
    Create();
    view().ShowResultText(find_option_cases::kText);
    for (const auto& c : find_option_cases::Cases()) {
        EXPECT_EQ(find_option_cases::StartsFound(view(), c), c.starts) << c.what;
    }
}

class ClipTest : public FrameTest {};

TEST_F(ClipTest, TheBoxTakesTheClipboardAndTheKeyItsFirst19Bytes) {
    const std::string kana = Sj("あ");
    struct Case {
        std::optional<std::string> clipboard;
        std::string box;
        std::string key;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrs"},
        {"short", "short", "short"},
        {std::string(18, 'a') + kana + "b", std::string(18, 'a') + kana + "b", std::string(18, 'a')},
        {std::string(17, 'a') + kana + "b", std::string(17, 'a') + kana + "b", std::string(17, 'a') + kana},
        {"first line\r\nsecond", "first line", "first line"},
        {"", "", ""},
        {std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        Create();
        bar().keyText = "typed";
        bar().clipboard = c.clipboard;
        frame().OnSearchClip();
        EXPECT_EQ(bar().keyText, c.box);
        EXPECT_EQ(settings().SearchString, c.key);
        EXPECT_TRUE(platform_.log.All().empty());
    }
}

TEST_F(ClipTest, FindAfterClipLooksForTheKeyClipTook) {
    Create();
    view().ShowResultText("abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrsX\r\n");
    bar().clipboard = "abcdefghijklmnopqrstuvwxyz";
    frame().OnSearchClip();
    view().SetCaret(1);
    platform_.log.Clear();
    frame().OnSearchFind();
    EXPECT_EQ(view().Selection(), (ResultTextView::TextRange{27, 46}));
}

// A key with a character CP932 cannot write stays in the box as pasted or typed; no search
// looks for it, or for the key before it, and each says why. The next key that can be written
// is searched again. FIND reads no box: a typed key is not its key until a command took it.
TEST_F(ClipTest, AKeyThatCannotBeWrittenIsNeverSearched) {
    const UiEvent kSaid = Box("検索キー入力ミス", "検索語がShift-JISで表せない文字を含むため、検索しません");
    const std::string kText = "old key\r\n";
    struct Case {
        const char* how;
        std::function<void(CMainFrame&)> command;
        bool readsTheBox;
    } commands[] = {
        {"KWIC", [](CMainFrame& frame) { frame.OnSearchKwic(); }, true},
        {"GREP", [](CMainFrame& frame) { frame.OnSearchGrep(); }, true},
        {"FIND", [](CMainFrame& frame) { frame.OnSearchFind(); }, false},
    };
    for (const bool byClip : {true, false}) {
        for (const Case& c : commands) {
            if (!byClip && !c.readsTheBox) continue;
            const std::string what = std::string(c.how) + (byClip ? " after CLIP" : " after typing");
            CreateWithBar(files_.Path(), "keys.txt", "old key");
            files_.Write("keys.txt", "old key and abc\r\n");
            settings().SearchString = "old";
            view().ShowResultText(kText);
            view().SetCaret(0);
            if (byClip) {
                bar().clipboard = "abc";
                bar().clipboardUnwritable = true;
                frame().OnSearchClip();
            } else {
                bar().keyText = "abc";
                bar().keyUnwritable = true;
            }
            EXPECT_EQ(bar().keyText, "abc") << what;
            EXPECT_TRUE(bar().keyUnwritable) << what;
            platform_.log.Clear();
            c.command(frame());
            EXPECT_EQ(platform_.log.All(), std::vector<UiEvent>{kSaid}) << what;
            EXPECT_EQ(view().Text(), kText) << what;
            EXPECT_EQ(view().Selection(), (ResultTextView::TextRange{0, 0})) << what;
            EXPECT_EQ(settings().SearchString, "old") << what;

            bar().clipboard = "old";  // the next key, one that can be written
            bar().clipboardUnwritable = false;
            frame().OnSearchClip();
            c.command(frame());
            if (c.readsTheBox) {
                EXPECT_NE(view().Text(), kText) << what;
            } else {
                EXPECT_EQ(view().Selection(), (ResultTextView::TextRange{0, 3})) << what;
            }
        }
    }
}

// Searched in files of another encoding, a key typed with characters that CP932 lacks finds
// them, KWIC and GREP alike, and the view shows them; FIND then finds them in the view.
TEST_F(ClipTest, AKeyWithCharactersCp932LacksFindsThemInFilesOfAnotherEncoding) {
    const std::string kKey = "\xf0\xa0\xae\xb7\xe3\x8b\xbf";  // 𠮷㋿, both not in CP932
    for (const bool kwic : {true, false}) {
        CreateWithBar(files_.Path(), "keys.txt", "old key");
        files_.Write("keys.txt", "\xe4\xb8\x80" + kKey + "\xe4\xba\x8c\r\n");  // 一𠮷㋿二
        settings().InputEncoding = "utf-8";
        bar().keyText = "\x81\xac\x81\xac";
        bar().keyUtf8 = kKey;
        bar().keyUnwritable = true;
        kwic ? frame().OnSearchKwic() : frame().OnSearchGrep();
        const std::string shown = Cp932ToUtf8(view().Text());
        EXPECT_NE(shown.find("\xe4\xb8\x80" + std::string(kwic ? "\xef\xbc\xbb" : "") + kKey), std::string::npos)
            << shown;  // 一［𠮷㋿ in KWIC, 一𠮷㋿ in GREP
        EXPECT_EQ(Cp932ToUtf8(settings().SearchString), kKey);
        view().SetCaret(0);
        frame().OnSearchFind();
        EXPECT_EQ(Cp932ToUtf8(view().SelectedText()), kKey);
    }
}

// Read with Aozora Bunko's notation, a CP932 file's gaiji notation of a character that CP932
// lacks is that character: a key typed with it finds it, KWIC and GREP alike, and the view
// shows it; FIND then finds it in the view.
TEST_F(ClipTest, AKeyWithACharacterCp932LacksFindsTheGaijiNotationThatNamesIt) {
    const std::string kKey = "挘";
    for (const bool kwic : {true, false}) {
        CreateWithBar(files_.Path(), "gaiji.txt", "old key");
        files_.Write("gaiji.txt", Sj("一※［＃「てへん＋劣」、第3水準1-84-77］二\r\n"));
        settings().AozoraNotation = 1;
        bar().keyText = "\x81\xac";
        bar().keyUtf8 = kKey;
        bar().keyUnwritable = true;
        kwic ? frame().OnSearchKwic() : frame().OnSearchGrep();
        const std::string shown = Cp932ToUtf8(view().Text());
        EXPECT_NE(shown.find(kwic ? "一［挘］二" : "一挘二"), std::string::npos) << shown;
        EXPECT_EQ(Cp932ToUtf8(settings().SearchString), kKey);
        view().SetCaret(0);
        frame().OnSearchFind();
        EXPECT_EQ(Cp932ToUtf8(view().SelectedText()), kKey);
    }
}

}  // namespace

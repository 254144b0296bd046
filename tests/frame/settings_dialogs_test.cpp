/*
 * Opens the two settings dialogs from the main frame and checks what OK and Cancel leave in
 * settings(). A test queues a script with Answer() and then runs the command; the steps of the
 * script change the dialog's fields, call the handlers that a click would call, and end with OK or
 * Cancel. The script must be queued before the command runs. To see what the dialog showed on
 * opening, a step copies values out of it, as the test has no other hold on the dialog.
 */
#include <string>

#include "frame_fixture.h"
#include "tests/common/posix_paths.h"

namespace {

class DriveSettingsTest : public FrameTest {
protected:
    void SetUp() override {
        // The root gets the two entries that the bar is later expected to list. /home/user is a
        // drive of its own that lies inside the first one.
        platform_.directories.Add("/", {"data", "home"});
        platform_.directories.Add("/home/user", {"texts"});
        Create("[Zanod]\nSearchPath=/home/user/texts\nCase=1\nSubDir=0\n");
    }
    void Answer(DialogScript<CSearchDriveDlg> script) { platform_.dialogs.drive.push_back(std::move(script)); }
    // The step keeps only a view of entry, so the string behind it must live until the dialog has
    // run. Setting SelectedDrive is not enough: the handler is called after it, as a click would
    // do. An entry that is not listed leaves the selection as it was.
    static auto Choose(std::string_view entry) {
        return script::Act([entry](CSearchDriveDlg& dialog) {
            for (std::size_t i = 0; i < dialog.DriveEntries.size(); ++i) {
                if (dialog.DriveEntries[i].entry == entry) dialog.SelectedDrive = i;
            }
            dialog.OnDriveSelectionChange();
        });
    }
};

TEST_F(DriveSettingsTest, OkWithoutAnotherDriveTakesOnlyTheFlags) {
    std::optional<std::size_t> selected;
    Answer({script::Act([&](CSearchDriveDlg& dialog) {
                selected = dialog.SelectedDrive;
                dialog.CaseChecked = !dialog.CaseChecked;
                dialog.SubDirChecked = !dialog.SubDirChecked;
            }),
            script::Ok});
    frame().OnSearchDriveSettings();
    // The root, at 0, holds the path too; the longer match wins.
    EXPECT_EQ(selected, 1u);  // the home directory, where the path lies
    EXPECT_EQ(settings().SearchPath, "/home/user/texts");
    EXPECT_EQ(settings().Case, 0);
    EXPECT_EQ(settings().SubDir, 1);
}

TEST_F(DriveSettingsTest, AnotherDriveBecomesTheSearchPathAndIsListed) {
    Answer({Choose("[-/-]"), script::Ok});
    frame().OnSearchDriveSettings();
    EXPECT_EQ(settings().SearchPath, "/");
    EXPECT_EQ(bar().directoryLabel, "/");
    // The bar's list follows the new path: these are the entries given to / in SetUp().
    EXPECT_EQ(bar().directoryEntries, (std::vector<std::string>{"[data]", "[home]"}));
    EXPECT_EQ(platform_.log.All(), (std::vector<UiEvent>{ui::Dialog("CSearchDriveDlg")}));
}

// The drive that already holds the search path keeps it, subdirectories and all, however the
// user came back to it; another drive's root replaces it.
TEST_F(DriveSettingsTest, TheDriveHoldingThePathKeepsIt) {
    platform_.directories.Add("/data", {"texts"});
    // A path belongs to the longest drive that contains it, compared by whole directory names:
    // /home/username lies under / and not under /home/user. The last choice decides. For
    // /data/texts, choosing / keeps the path, but going on to /home/user replaces it with that
    // drive's root.
    struct Case {
        std::string searchPath;
        std::vector<std::string> choices;
        std::string after;
    } cases[] = {
        {"/home/user/texts", {"[-/home/user-]"}, "/home/user/texts"},
        {"/home/user/texts", {"[-/-]", "[-/home/user-]"}, "/home/user/texts"},
        {"/home/user/texts", {"[-/home/user-]", "[-/-]"}, "/"},
        {"/data/texts", {"[-/-]"}, "/data/texts"},
        {"/data/texts", {"[-/-]", "[-/home/user-]"}, "/home/user"},
        {"/home/username", {"[-/home/user-]"}, "/home/user"},  // not below /home/user
        {"", {"[-/-]"}, "/"},
    };
    for (const Case& c : cases) {
        settings().SearchPath = c.searchPath;
        DialogScript<CSearchDriveDlg> answer;
        for (const std::string& choice : c.choices) answer.push_back(Choose(choice));
        answer.push_back(script::Ok);
        Answer(answer);
        frame().OnSearchDriveSettings();
        EXPECT_EQ(settings().SearchPath, c.after) << c.searchPath << " by " << c.choices.back();
    }
}

TEST_F(DriveSettingsTest, CancelChangesNothing) {
    Answer({Choose("[-/-]"), script::Act([](CSearchDriveDlg& dialog) { dialog.CaseChecked = false; }),
            script::Cancel});
    frame().OnSearchDriveSettings();
    EXPECT_EQ(settings().SearchPath, "/home/user/texts");
    EXPECT_EQ(settings().Case, 1);
    EXPECT_EQ(settings().SubDir, 0);
}

// Where drives are letters, only the first character of the path tells the drive.
TEST_F(DriveSettingsTest, WithDriveLettersTheFirstCharacterDecides) {
    platform_.drives.letters = true;
    platform_.drives.drives = {{"[-d-]", "d:\\"}, {"[-c-]", "c:\\"}, {"[-a-]", "a:\\"}};
    // At opening the letter is matched whatever its case: C:\texts selects [-c-], at index 1.
    // Coming back to a drive compares exactly, so c:\texts survives the way to d and back, whereas
    // C:\texts becomes c:\. An empty path or an unknown letter selects entry 0, yet OK without a
    // choice leaves the path as it was.
    struct Case {
        std::string searchPath;
        std::vector<std::string> choices;
        std::size_t selectedAtOpening;
        std::string after;
    } cases[] = {
        {"C:\\texts", {}, 1, "C:\\texts"},
        {"c:\\texts", {"[-d-]", "[-c-]"}, 1, "c:\\texts"},
        {"C:\\texts", {"[-d-]", "[-c-]"}, 1, "c:\\"},
        {"C:\\texts", {"[-d-]"}, 1, "d:\\"},
        {"", {}, 0, ""},
        {"x:\\", {}, 0, "x:\\"},
    };
    for (const Case& c : cases) {
        settings().SearchPath = c.searchPath;
        std::optional<std::size_t> selected;
        DialogScript<CSearchDriveDlg> answer{
            script::Act([&](CSearchDriveDlg& dialog) { selected = dialog.SelectedDrive; })};
        for (const std::string& choice : c.choices) answer.push_back(Choose(choice));
        answer.push_back(script::Ok);
        Answer(answer);
        frame().OnSearchDriveSettings();
        EXPECT_EQ(selected, c.selectedAtOpening) << c.searchPath;
        EXPECT_EQ(settings().SearchPath, c.after) << c.searchPath;
    }
}

class EnvSettingsTest : public FrameTest {
protected:
    void SetUp() override {
        // A hex escape ends at the first character that is no hex digit, so 81 followed by m is a
        // pair of two bytes whose second is an ASCII letter. ExceptStart is a single letter and
        // ExceptEnd is empty, which covers the other lengths.
        Create("[Zanod]\nDelimiter=\x81\x94\nKwicPosStart=\x81m\nKwicPosEnd=\x81n\nExceptStart=A\nExceptEnd=\n"
               "ItaijiPath=/data/itaiji.txt\n");
    }
    void Answer(DialogScript<CSearchEnvDlg> script) { platform_.dialogs.env.push_back(std::move(script)); }
    // The dialog opens with this check off, so flipping it turns it on. The handler follows the
    // flip, and the typing comes last, into a box that is disabled at opening.
    static auto ChooseOwnDelimiter(std::string_view typed) {
        return script::Act([typed](CSearchEnvDlg& dialog) {
            dialog.UseGrepDelimiterChecked = !dialog.UseGrepDelimiterChecked;
            dialog.OnUseGrepDelimiterClicked();
            dialog.GrepDelimiterBox.Type(typed);
        });
    }
};

TEST_F(EnvSettingsTest, OkAtOnceKeepsEverySettingAndResetsTheGrepMode) {
    // The own delimiter is on before the dialog opens, yet the dialog shows it off, with an empty
    // box. OK then stores 0 for the mode but keeps the delimiter's text.
    settings().UseGrepDelimiter = 1;
    settings().GrepDelimiter = "\x81{";
    settings().IgnoreBlanks = 1;
    settings().AozoraNotation = 1;
    settings().KwicAllFiles = 1;
    const SearchSettings before = settings();
    CSearchEnvDlg opened;
    Answer({script::Act([&](CSearchEnvDlg& dialog) { opened = dialog; }), script::Ok});

    frame().OnSearchEnvSettings();

    EXPECT_EQ(opened.DelimiterBox.text, "\x81\x94");
    // A text that is among the items also selects its item, while the "A" below is shown without a
    // selection.
    EXPECT_TRUE(opened.DelimiterBox.selected.has_value());
    EXPECT_EQ(opened.ExceptStartBox.text, "A");  // typed once, not one of the items
    EXPECT_FALSE(opened.ExceptStartBox.selected.has_value());
    EXPECT_EQ(opened.ItaijiPathBox.text, "/data/itaiji.txt");
    EXPECT_EQ(opened.GrepDelimiterBox.text, "");
    EXPECT_FALSE(opened.GrepDelimiterBox.enabled);
    EXPECT_TRUE(opened.NewlineDelimiterChecked);
    EXPECT_FALSE(opened.UseGrepDelimiterChecked);
    EXPECT_TRUE(opened.IgnoreBlanksChecked);
    EXPECT_TRUE(opened.AozoraNotationChecked);
    EXPECT_TRUE(opened.KwicAllFilesChecked);
    for (auto field : {&SearchSettings::Delimiter, &SearchSettings::KwicPosStart, &SearchSettings::KwicPosEnd,
                       &SearchSettings::ExceptStart, &SearchSettings::ExceptEnd, &SearchSettings::ItaijiPath,
                       &SearchSettings::GrepDelimiter}) {
        EXPECT_EQ(settings().*field, before.*field);
    }
    EXPECT_EQ(settings().IgnoreBlanks, 1);
    EXPECT_EQ(settings().AozoraNotation, 1);
    EXPECT_EQ(settings().KwicAllFiles, 1);
    EXPECT_EQ(settings().UseGrepDelimiter, 0);
    EXPECT_TRUE(platform_.log.All() == std::vector<UiEvent>{ui::Dialog("CSearchEnvDlg")});
}

// Each box gives its own setting and no other: a text typed into one box after OK stands in
// its setting, and every other setting stays.
TEST_F(EnvSettingsTest, EachBoxEditsItsOwnSetting) {
    // Pairs a box with the setting it has to feed, so that two boxes crossed in the dialog would
    // be noticed.
    struct Case {
        ComboBoxState CSearchEnvDlg::*box;
        std::string SearchSettings::*setting;
    };
    const Case cases[] = {
        {&CSearchEnvDlg::DelimiterBox, &SearchSettings::Delimiter},
        {&CSearchEnvDlg::KwicPosStartBox, &SearchSettings::KwicPosStart},
        {&CSearchEnvDlg::KwicPosEndBox, &SearchSettings::KwicPosEnd},
        {&CSearchEnvDlg::ExceptStartBox, &SearchSettings::ExceptStart},
        {&CSearchEnvDlg::ExceptEndBox, &SearchSettings::ExceptEnd},
        {&CSearchEnvDlg::ItaijiPathBox, &SearchSettings::ItaijiPath},
    };
    for (const Case& c : cases) {
        const SearchSettings before = settings();
        Answer({script::Act([&](CSearchEnvDlg& dialog) { (dialog.*c.box).Type("typed"); }), script::Ok});
        frame().OnSearchEnvSettings();
        // The expected settings differ from the old ones in one field, and all six are compared,
        // so a text that also lands in a second setting fails.
        SearchSettings expected = before;
        expected.*c.setting = "typed";
        for (const Case& other : cases) EXPECT_EQ(settings().*other.setting, expected.*other.setting);
        EXPECT_EQ(settings().GrepDelimiter, before.GrepDelimiter);
        // Put back, so that the next box starts from the same settings and not from this turn's
        // "typed".
        settings() = before;
    }
}

// The variant file's box lists the shipped tables; a file chosen with "参照..." is taken at OK.
TEST_F(EnvSettingsTest, TheVariantFileIsAShippedTableOrAFileChosen) {
    SKIP_UNLESS_POSIX_PATHS();
    const std::string narrow = "/opt/zanod/share/zanod/variants/narrow.txt";
    const std::string wide = "/opt/zanod/share/zanod/variants/wide.txt";
    CSearchEnvDlg opened;
    Answer({script::Act([&](CSearchEnvDlg& dialog) {
                opened = dialog;
                // The second item, wide.txt. The copy above is taken first and so holds the box as
                // it was offered.
                dialog.ItaijiPathBox.Pick(1);
            }),
            script::Ok});
    frame().OnSearchEnvSettings();
    EXPECT_EQ(opened.ItaijiPathBox.items, (std::vector<std::string>{narrow, wide}));
    EXPECT_EQ(settings().ItaijiPath, wide);

    // Shown again, the setting selects its item; then a file chosen in the file chooser.
    Answer({script::Act([&](CSearchEnvDlg& dialog) {
                opened = dialog;
                // Takes the place of the file chooser's answer. The path is not one of the two
                // items and is stored as it is, blank included.
                dialog.OnVariantFileChosen("/home/u/my itaiji.txt");
            }),
            script::Ok});
    frame().OnSearchEnvSettings();
    EXPECT_EQ(opened.ItaijiPathBox.selected, 1u);
    EXPECT_EQ(settings().ItaijiPath, "/home/u/my itaiji.txt");

    // Without the program's path the box offers nothing to pick: six empty items.
    platform_.program.path.reset();
    Answer({script::Act([&](CSearchEnvDlg& dialog) { opened = dialog; }), script::Cancel});
    frame().OnSearchEnvSettings();
    EXPECT_EQ(opened.ItaijiPathBox.items, std::vector<std::string>(6));
}

// The encoding box lists the settings by name and shows the one in force; a name typed in any
// case is taken as its setting, a text that names none leaves the setting as it was.
TEST_F(EnvSettingsTest, TheEncodingBoxChoosesTheEncodingOfTheFiles) {
    CSearchEnvDlg opened;
    // The rows build on each other, so their order matters: latin1 names no listed encoding and
    // leaves the utf-8 of the row before, and the empty text leaves auto. UTF-8 is stored in the
    // spelling of the list, utf-8.
    const struct {
        const char* typed;
        const char* after;
    } cases[] = {{"UTF-8", "utf-8"}, {"latin1", "utf-8"}, {"auto", "auto"}, {"", "auto"}, {"cp932", "cp932"}};
    for (const auto& [typed, after] : cases) {
        Answer({script::Act([&, typed = typed](CSearchEnvDlg& dialog) {
                    opened = dialog;
                    dialog.InputEncodingBox.Type(typed);
                }),
                script::Ok});
        // Read before the command, because OK may replace it; this is the value the box must have
        // shown on opening.
        const std::string before = settings().InputEncoding;
        frame().OnSearchEnvSettings();
        EXPECT_EQ(opened.InputEncodingBox.text, before);
        EXPECT_EQ(settings().InputEncoding, after) << typed;
    }
    EXPECT_EQ(opened.InputEncodingBox.items,
              (std::vector<std::string>{"auto", "cp932", "euc-jis-2004", "euc-jp", "shift_jis-2004", "utf-16", "utf-8"}));
}

TEST_F(EnvSettingsTest, AnOwnDelimiterIsTakenAndTheNextOpeningStartsInNewlineModeAgain) {
    Answer({script::Act([](CSearchEnvDlg& dialog) {
                dialog.UseGrepDelimiterChecked = true;
                dialog.OnUseGrepDelimiterClicked();
                // Finds the item by its bytes and not by a fixed index. If it were missing,
                // nothing would be picked and the check of GrepDelimiter below would fail.
                for (std::size_t i = 0; i < dialog.GrepDelimiterBox.items.size(); ++i) {
                    if (dialog.GrepDelimiterBox.items[i] == "\x81{") dialog.GrepDelimiterBox.Pick(i);  // ＋
                }
                dialog.KwicPosEndBox.Type("]]");
                dialog.IgnoreBlanksChecked = true;
                dialog.AozoraNotationChecked = true;
            }),
            script::Ok});
    frame().OnSearchEnvSettings();
    EXPECT_EQ(settings().AozoraNotation, 1);
    EXPECT_EQ(settings().UseGrepDelimiter, 1);
    EXPECT_EQ(settings().GrepDelimiter, "\x81{");
    EXPECT_EQ(settings().KwicPosEnd, "]]");
    EXPECT_EQ(settings().IgnoreBlanks, 1);

    CSearchEnvDlg opened;
    // Opening resets only what the dialog shows. The stored mode changes at OK, so Cancel leaves
    // it at 1.
    Answer({script::Act([&](CSearchEnvDlg& dialog) { opened = dialog; }), script::Cancel});
    frame().OnSearchEnvSettings();
    EXPECT_TRUE(opened.NewlineDelimiterChecked);
    EXPECT_FALSE(opened.UseGrepDelimiterChecked);
    EXPECT_FALSE(opened.GrepDelimiterBox.enabled);
    EXPECT_EQ(opened.GrepDelimiterBox.text, "");
    EXPECT_EQ(settings().UseGrepDelimiter, 1);  // Cancel
}

TEST_F(EnvSettingsTest, AnOwnDelimiterLeftEmptyIsWarnedAboutAfterTheDialogClosed) {
    settings().GrepDelimiter = "#";
    Answer({ChooseOwnDelimiter(""), script::Ok});
    frame().OnSearchEnvSettings();
    // The box comes after the dialog's event and is only a warning: the mode is still switched on,
    // and the empty delimiter replaces "#".
    EXPECT_EQ(platform_.log.All(), (std::vector<UiEvent>{ui::Dialog("CSearchEnvDlg"),
                                                         ui::Box("検索Grep", "デリミタを指定してください")}));
    EXPECT_EQ(settings().UseGrepDelimiter, 1);
    EXPECT_EQ(settings().GrepDelimiter, "");
    EXPECT_EQ(settings().ItaijiPath, "/data/itaiji.txt");
}

TEST_F(EnvSettingsTest, TheNewlineModeKeepsTheGrepDelimiterAsItWas) {
    settings().GrepDelimiter = "#";
    // The % is typed while the own delimiter is on. Going back to the newline mode discards it,
    // and the stored # survives OK.
    Answer({ChooseOwnDelimiter("%"), script::Act([](CSearchEnvDlg& dialog) { dialog.OnNewlineDelimiterClicked(); }),
            script::Ok});
    frame().OnSearchEnvSettings();
    EXPECT_EQ(settings().UseGrepDelimiter, 0);
    EXPECT_EQ(settings().GrepDelimiter, "#");
}

TEST_F(EnvSettingsTest, CancelAfterChangesLeavesEverySetting) {
    // Changes one text that OK would take in either mode and one that it takes only with the own
    // delimiter on, so that Cancel is shown to drop both.
    Answer({ChooseOwnDelimiter("%"), script::Act([](CSearchEnvDlg& dialog) { dialog.DelimiterBox.Type("x"); }),
            script::Cancel});
    frame().OnSearchEnvSettings();
    EXPECT_EQ(settings().Delimiter, "\x81\x94");
    EXPECT_EQ(settings().UseGrepDelimiter, 0);
    EXPECT_EQ(settings().GrepDelimiter, "");
}

}  // namespace

// The keys of the searches kept in the profile and offered in the key box, and F3 / Shift+F3,
// which find the key of the box in the view.
#include <string>
#include <vector>

#include "frame/profile.h"
#include "frame_fixture.h"

namespace {

using Keys = std::vector<std::string>;
const UiEvent kNotFound = ui::Box("検索FIND    ", "見つかりません！");

class KeyHistoryTest : public FrameTest {
protected:
    void SetUp() override {
        data_ = files_.Write("a.txt", "abc\r\n");
        CreateWithBar(files_.Path(), "a.txt", "");
    }
    void Search(const std::string& key) {
        bar().keyText = key;
        frame().OnSearchKwic();
    }
    // The history as the profile keeps it.
    Keys Saved() {
        const ProfileFile profile(ReadBytes(ProfilePath()).value_or(""));
        Keys keys;
        for (int n = 1; n <= 20; ++n) {
            const auto value = profile.GetString("Key History", "Key" + std::to_string(n));
            if (value && !value->empty()) keys.push_back(*value);
        }
        return keys;
    }
    std::string data_;
};

class FindKeyTest : public FrameTest {
protected:
    // "key" at 0, 10 and 20 (the last in capitals, found all the same).
    void SetUp() override {
        Create();
        view().ShowResultText("key ab kk\r\nkey cd kk\r\nKEY ef kk\r\n");
        bar().keyText = "key";
        platform_.log.Clear();
    }
    std::vector<long> Press(bool backward, int times) {
        std::vector<long> found;
        for (int i = 0; i < times; ++i) {
            platform_.log.Clear();
            backward ? frame().OnFindKeyPrevious() : frame().OnFindKeyNext();
            found.push_back(platform_.log.All().empty() ? view().Selection().start : -1);
        }
        return found;
    }
};

}  // namespace

TEST_F(KeyHistoryTest, TheKeysSearchedAreOfferedNewestFirstAndKeptInTheProfile) {
    EXPECT_TRUE(bar().keyHistory.empty());
    for (const char* key : {"a", "b", "a", "c"}) Search(key);
    frame().OnSearchGrep();  // GREP takes the key as well
    bar().keyText = "";
    frame().OnSearchKwic();  // an empty key is none
    EXPECT_EQ(bar().keyHistory, (Keys{"c", "a", "b"}));
    frame().OnDestroy();
    EXPECT_EQ(Saved(), (Keys{"c", "a", "b"}));

    // The next start offers them.
    Create();
    EXPECT_EQ(bar().keyHistory, (Keys{"c", "a", "b"}));
}

TEST_F(KeyHistoryTest, TwentyAreKept) {
    for (int n = 1; n <= 25; ++n) Search("k" + std::to_string(n));
    ASSERT_EQ(bar().keyHistory.size(), 20U);
    EXPECT_EQ(bar().keyHistory.front(), "k25");
    EXPECT_EQ(bar().keyHistory.back(), "k6");
    frame().OnDestroy();
    EXPECT_EQ(Saved(), bar().keyHistory);
}

TEST_F(KeyHistoryTest, KeysAnotherProgramKeptMeanwhileStayBelowThisOnesAndNothingElseChanges) {
    Search("mine");
    // Another program saved its history and a setting in the meantime.
    const std::string other = *ReadBytes(ProfilePath()) + "[Key History]\r\nKey1=theirs\r\nKey2=mine\r\n";
    WriteBytes(ProfilePath(), other);
    frame().OnDestroy();
    EXPECT_EQ(Saved(), (Keys{"mine", "theirs"}));

    // A program that searched nothing leaves the history as another left it meanwhile.
    Create();
    ProfileFile changed(*ReadBytes(ProfilePath()));
    changed.SetString("Key History", "Key1", "newer");
    WriteBytes(ProfilePath(), changed.Text());
    frame().OnDestroy();
    EXPECT_EQ(Saved(), (Keys{"newer", "theirs"}));
}

TEST_F(FindKeyTest, F3StepsForwardAndShiftF3BackRoundTheEndOnce) {
    view().SetCaret(14);
    EXPECT_EQ(Press(false, 4), (std::vector<long>{20, 0, 10, 20}));
    view().SetCaret(14);
    EXPECT_EQ(Press(true, 4), (std::vector<long>{10, 0, 20, 10}));
}

TEST_F(FindKeyTest, ItFindsTheKeyInTheBoxAndSaysSoWhenThereIsNone) {
    bar().keyText = "cd";
    EXPECT_EQ(Press(false, 2), (std::vector<long>{14, 14}));
    EXPECT_EQ(view().SelectedText(), "cd");
    bar().keyText = "zz";
    platform_.log.Clear();
    frame().OnFindKeyNext();
    EXPECT_EQ(platform_.log.All(), std::vector<UiEvent>{kNotFound});
    EXPECT_EQ(view().SelectedText(), "cd");
    // An empty box finds nothing and says nothing.
    bar().keyText = "";
    platform_.log.Clear();
    frame().OnFindKeyPrevious();
    EXPECT_TRUE(platform_.log.All().empty());
}

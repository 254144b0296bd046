// All key forms matched at once against the form-by-form FindHits: the same hits, in the same
// order, for tricky keys and on random keys, variant tables and records.
#include "search/forms_matcher.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "search/literal_matcher.h"
#include "search/search_key.h"
#include "test_support.h"

namespace {

// Texts and keys are written as CP932 bytes, but the matchers read one CharCode per character, so
// the positions in the hits count codes and not bytes.
std::vector<CharCode> CodesOfText(const std::string& bytes) { return ModelCodes(bytes); }

// Writes a hit as form:position,headLength, with the tail's place and length added for a paired
// hit: "1:4,1 " or "1:4,1,6,1 ". The closing space keeps neighbouring hits apart, so two strings
// are equal only for the same hits in the same order. Tail values of an unpaired hit are left out
// and so cannot cause a difference.
std::string DescribeHit(std::size_t form, const Hit& hit) {
    std::ostringstream out;
    out << form << ':' << hit.position << ',' << hit.headLength;
    if (hit.paired) out << ',' << hit.tailPosition << ',' << hit.tailLength;
    return out.str() + ' ';
}

// The hits of every form, one form after the other: the order the engines report.
std::string FormByForm(const SearchKey& key, const std::vector<CharCode>& record) {
    std::string hits;
    // The outer loop sets the order: a form's hits all come before those of the next form, even
    // where they lie later in the record. With 国 as form 0 and 國 as form 1, the record 国國国 gives
    // positions 0 and 2, then 1.
    for (std::size_t form = 0; form < key.KeyFormCount(); ++form) {
        FindHits(key.Pattern(form), record.data(), record.size(), [&](const Hit& hit) {
            hits += DescribeHit(form, hit);
            return true;
        });
    }
    return hits;
}

// Writes the hits down; stops after `most` of them.
class DescribedHits final : public HitSink {
public:
    // The default is the largest size_t, a count no test reaches, so the sink takes every hit. A
    // limit of 0 would not stop it either, because the count is compared only after a hit is
    // added.
    explicit DescribedHits(std::size_t most = static_cast<std::size_t>(-1)) : most_(most) {}
    bool OnHits(std::span<const FormHit> hits) override {
        for (const FormHit& hit : hits) {
            text += DescribeHit(hit.form, hit.where);
            forms.push_back(hit.form);
            // The hit that reaches the limit is already written down; the rest of its batch is
            // dropped.
            if (forms.size() == most_) return false;
        }
        return true;
    }
    std::string text;
    // The form of each hit, in step with text, so that the tests of stopping can count hits and
    // compare a beginning of the list.
    std::vector<std::size_t> forms;

private:
    std::size_t most_;
};

// The hits of the engines' matcher.
std::string AllAtOnce(const SearchKey& key, const std::vector<CharCode>& record) {
    // A new matcher for each call, so nothing prepared for an earlier key can take part. FindHits'
    // result is not needed, since this sink never asks to stop.
    LiteralMatcher matcher;
    matcher.PrepareMatcher(key);
    DescribedHits hits;
    matcher.FindHits(record, hits);
    return hits.text;
}

class FormsMatcherTest : public testing::Test {
protected:
    // Writes the table, one base/variant pair to a line, before the key is prepared, because the
    // key's forms are made from that file. A matcher has to be prepared after this call to know
    // the new forms.
    void Prepare(const std::string& key, const std::string& table) {
        settings.SearchString = key;
        settings.ItaijiPath = folder.Write("v.txt", table);
        searchKey.PrepareSearchKey(settings, messages);
    }

    TempFolder folder;
    SearchSettings settings;
    RecordedMessages messages;
    SearchKey searchKey;
};

}  // namespace

TEST_F(FormsMatcherTest, GivesTheHitsOfEveryFormInTheOrderOfTheForms) {
    struct Case {
        const char* what;
        std::string key, table, text;
    };
    // Each case has forms that overlap or split in a way a shared search could get wrong. For the
    // base 国民 with the variant 国, the text 国民国国民 holds 国民 at 0 and 3, and 国 at 0, 2 and 3: the
    // shorter form must be reported also where the longer one matches.
    const Case cases[] = {
        {"a variant that begins with its base", Sj("国語"), Sj("国/国民\n"), Sj("国民語国語国民国語")},
        {"a base that begins with its variant", Sj("国民"), Sj("国民/国\n"), Sj("国民国国民")},
        {"forms of different lengths", Sj("学校"), Sj("学/學習\n校/\n"), Sj("學習校学校學習学")},
        {"an empty variant: a form with an empty head", Sj("国？a"), Sj("国/\n"), Sj("x国bab国a")},
        {"a variant that is the gap mark", Sj("国a"), Sj("国/？\n"), Sj("b国ab国a")},
        {"the gap mark with a variant", Sj("a？b"), Sj("？/国\n"), Sj("ab国ba国b")},
        {"paired hits with variants in head and tail", Sj("国？体"), Sj("国/國\n体/體\n"),
         Sj("国體國体国x国体體")},
        {"a key that ends in a lone first byte", "a\x82", "a\x82/b\n", Sj("aあbいa") + "a\x82\xA0"},
        {"a unit joining a letter with a first byte", Sj("a国"), Sj("a") + "\x8D" + "/xy\n",
         "xy\x91\xCA" + Sj("a国")},
        {"equal forms", Sj("国"), Sj("国/国\n"), Sj("国国")},
        {"head and tail share a tree node", Sj("国？国"), Sj("国/國\n"), Sj("国國国國")},
        {"the key ends the record", Sj("国？"), Sj("国/國\n"), Sj("国a國")},
        {"an empty key", "", Sj("国/國\n"), "ab"},
        {"a two-byte code whose second byte is the first byte's twin", "\x82\x82", "\x82\x82/\x82\n",
         "\x82\x82\x82\x82\x82"},
    };
    for (const Case& c : cases) {
        Prepare(c.key, c.table);
        const auto record = CodesOfText(c.text);
        const std::string expected = FormByForm(searchKey, record);
        EXPECT_EQ(AllAtOnce(searchKey, record), expected) << c.what;
        // Two empty strings would agree as well, so a case must find something to prove anything.
        EXPECT_FALSE(expected.empty()) << c.what << ": the case finds nothing";
    }
}

TEST_F(FormsMatcherTest, StopsWhenTheWriterSaysSo) {
    Prepare(Sj("国"), Sj("国/國\n"));
    const auto record = CodesOfText(Sj("国國国國"));
    LiteralMatcher matcher;
    matcher.PrepareMatcher(searchKey);
    DescribedHits hits(3);
    EXPECT_FALSE(matcher.FindHits(record, hits));
    // Each of the two forms is found twice, so the full list would be 0, 0, 1, 1; the third hit
    // ends it within the second form.
    EXPECT_EQ(hits.forms, (std::vector<std::size_t>{0, 0, 1}));
}

// The hits come in batches: a stop within a batch, at its end or at a later batch's start
// ends the hits there, for one form and for several.
TEST_F(FormsMatcherTest, StopsAtTheHitTheWriterSaysSoInAnyBatch) {
    std::string text;
    // 200 codes: 100 hits with the empty table, which leaves one form, and 200 hits with the
    // variant.
    for (int n = 0; n < 100; ++n) text += Sj("国國");
    const auto record = CodesOfText(text);
    for (const char* table : {"", "国/國\n"}) {
        Prepare(Sj("国"), Sj(table));
        LiteralMatcher matcher;
        matcher.PrepareMatcher(searchKey);
        DescribedHits all;
        EXPECT_TRUE(matcher.FindHits(record, all));
        for (const std::size_t most : {1, 63, 64, 65, 99, 128, 129, 150}) {
            // A limit equal to the number of hits would stop only at the last one, and a larger
            // one not at all, so neither shows hits being cut off. With one form this skips 128
            // and above.
            if (most >= all.forms.size()) continue;
            DescribedHits hits(most);
            EXPECT_FALSE(matcher.FindHits(record, hits)) << table << most;
            // The hits before the stop must be the same beginning of the full list: none lost, and
            // none delivered after the sink said no.
            EXPECT_EQ(hits.forms, std::vector<std::size_t>(all.forms.begin(), all.forms.begin() + most)) << table << most;
        }
    }
}

TEST_F(FormsMatcherTest, AgreesWithFormByFormOnRandomKeysTablesAndRecords) {
    // A fixed seed gives the same rounds on every run, so a failure can be repeated.
    std::mt19937 random(1220);
    // Pieces of keys, of bases and variants and of texts: letters, kanji that share a first
    // byte, the gap mark, a half-width kana byte and a lone first byte.
    const std::vector<std::string> pieces = {"a", "b", Sj("国"), Sj("國"), Sj("体"), Sj("體"), Sj("？"),
                                             "\xB1", "\x82", Sj("あ"), ";", "&"};
    // Joins 0 to most pieces, so the text may be empty. Pieces can merge: "\x82" followed by "a"
    // becomes the one character 0x8261, which puts character boundaries where the pieces had none.
    auto randomText = [&](std::size_t most) {
        std::string text;
        for (std::size_t n = random() % (most + 1); n > 0; --n) text += pieces[random() % pieces.size()];
        return text;
    };
    int roundsWithManyForms = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string table;
        for (int line = random() % 10; line > 0; --line) {
            // Mostly a base that can be a whole key unit: two bytes.
            std::string base = random() % 4 == 0 ? randomText(2) : pieces[random() % pieces.size()];
            while (base.size() == 1) base += pieces[random() % pieces.size()];
            table += base + "/" + randomText(3) + "\n";
        }
        Prepare(randomText(6), table);
        // Adds 1 when the key has at least four forms, for the check after the loop.
        roundsWithManyForms += searchKey.KeyFormCount() >= 4;
        for (int record = 0; record < 4; ++record) {
            const auto codes = CodesOfText(randomText(30));
            ASSERT_EQ(AllAtOnce(searchKey, codes), FormByForm(searchKey, codes))
                << "key " << settings.SearchString << ", table " << table;
        }
    }
    // More than one round in ten must have had several forms to match at once; otherwise a change
    // to the pieces or the seed could leave the test passing on simple keys alone.
    EXPECT_GT(roundsWithManyForms, 150);
}

TEST(FormsMatcher, AgreesWithFormByFormForAnySetOfPatterns) {
    // Patterns not made by expansion: the matcher must not rely on how forms are made.
    std::mt19937 random(77);
    // Few codes, so that random patterns often match, and codes that share their first byte. Three
    // of them begin with 0x82, for the forms that end in that byte alone.
    const CharCode alphabet[] = {'a', 'b', 0x8140, 0x8148, 0x82A0, 0x82A2, 0x8200};
    const char* pieces[] = {"a", "b", "\x81\x40", "\x81\x48", "\x82\xA0", "\x82\xA2"};
    for (int round = 0; round < 1500; ++round) {
        // 1 to 12 patterns, which may be equal to each other or empty, as no key expansion stands
        // behind them.
        std::vector<KeyPattern> patterns(1 + random() % 12);
        for (KeyPattern& pattern : patterns) {
            std::string form;
            for (int n = random() % 5; n > 0; --n) form += pieces[random() % 6];
            // The lone first byte goes only at the end, where no later piece can complete it to a
            // character.
            if (random() % 5 == 0) form += "\x82";
            CompileKeyPattern(form, pattern);
        }
        FormsMatcher matcher;
        // Prepared once and then used for four records, so a search must leave nothing behind that
        // changes the next one.
        matcher.Prepare(patterns);
        for (int record = 0; record < 4; ++record) {
            std::vector<CharCode> codes(random() % 30);
            for (CharCode& code : codes) code = alphabet[random() % 7];
            std::string expected, found;
            for (std::size_t form = 0; form < patterns.size(); ++form) {
                FindHits(patterns[form], codes.data(), codes.size(), [&](const Hit& hit) {
                    expected += DescribeHit(form, hit);
                    return true;
                });
            }
            // The form passed here is the pattern's index in patterns, the number the loop above
            // writes for its own hits.
            matcher.FindHits(codes.data(), codes.size(), [&](std::size_t form, const Hit& hit) {
                found += DescribeHit(form, hit);
                return true;
            });
            ASSERT_EQ(found, expected) << round;
        }
    }
}

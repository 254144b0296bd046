// Aozora Bunko's notation read as notation: the decoder's text and its file offsets against a
// slow model of the rules, every engine against the same search of the model's text, and the
// keys of a small fixture across each kind of notation.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <random>

#include "reported_search.h"
#include "results/gaiji_list_printer.h"
#include "results/result_hits.h"
#include "search/aozora_decoder.h"
#include "search/aozora_gaiji.h"

namespace {

// The text of a file read by the notation's rules, the slow way: the whole text at once, code
// by code. Each byte of the text has the file offset of the byte it came from (a gaiji
// notation's code, of the notation's first bytes), and the end the offset of the text's end.
struct NotationModel {
    std::string text;
    std::vector<std::uint64_t> offsets;
    std::vector<std::string> gaijiNotations;  // as they come
};

NotationModel ReadNotationModel(std::string_view file) {
    file = file.substr(0, file.find('\x1A'));
    auto is = [&](std::size_t at, std::string_view what) { return file.substr(at).starts_with(what); };
    auto codeLength = [&](std::size_t at) {
        return static_cast<unsigned char>(file[at]) >= 0x80 && at + 1 < file.size() ? 2u : 1u;
    };
    // The byte after the close of the ruby or annotation that opens at open, on its line and
    // within kMaxNotation bytes; 0 when there is none.
    auto closeOf = [&](std::size_t open, bool annotation) -> std::size_t {
        int depth = 0;
        for (std::size_t at = open; at < file.size() && at < open + AozoraDecoder::kMaxNotation; at += codeLength(at)) {
            if (file[at] == '\n' || file[at] == '\r') return 0;
            if (codeLength(at) == 1 && static_cast<unsigned char>(file[at]) >= 0x80) return 0;
            if (annotation && is(at, Sj("［"))) ++depth;
            if (annotation && is(at, Sj("］")) && --depth == 0) return at + 2;
            if (!annotation && is(at, Sj("》"))) return at + 2;
        }
        return 0;
    };
    NotationModel model;
    auto take = [&](std::string_view bytes, std::size_t offset) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            model.text += bytes[i];
            model.offsets.push_back(offset + i);
        }
    };
    for (std::size_t at = 0; at < file.size();) {
        if (is(at, Sj("｜"))) {
            at += 2;
            continue;
        }
        if (is(at, Sj("《")) || is(at, Sj("［＃"))) {
            if (const std::size_t close = closeOf(at, !is(at, Sj("《")))) {
                at = close;
                continue;
            }
        }
        if (is(at, Sj("※［＃"))) {
            if (const std::size_t close = closeOf(at + 2, true)) {
                const std::string_view notation = file.substr(at, close - at);
                model.gaijiNotations.emplace_back(notation);
                const CharCode code = CodeOfGaijiNotation(notation.substr(6, notation.size() - 8));
                std::string codeText;
                if (code != 0) AppendCodeText(codeText, code);
                take(code != 0 ? std::string_view(codeText) : notation, at);
                at = close;
                continue;
            }
        }
        take(file.substr(at, codeLength(at)), at);
        at += codeLength(at);
    }
    model.offsets.push_back(file.size());
    return model;
}

std::string DropCarriageReturnsBeforeLineFeeds(std::string text) {
    std::string dropped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) dropped += text[i];
    }
    return dropped;
}

std::unique_ptr<TextDecoder> MakeAozoraDecoder() { return MakeReadingDecoder(MakeTextDecoder, "", InputEncoding::Cp932, true); }

// The decoder's text read by NextRawChunk, keeping what random asks of each piece.
std::string ReadRaw(TextDecoder& decoder, std::mt19937& random) {
    std::string text;
    std::size_t keep = 0;
    for (auto piece = decoder.NextRawChunk(); piece.size() > keep; piece = decoder.NextRawChunk(keep)) {
        EXPECT_EQ(decoder.ChunkOffset(), text.size() - keep);
        text.append(reinterpret_cast<const char*>(piece.data()) + keep, piece.size() - keep);
        EXPECT_EQ(decoder.TextEndOffset(), text.size());
        keep = std::min<std::size_t>(random() % (piece.size() + 1), decoder.MaxKeep());
    }
    return text;
}

// The decoder's text read by NextChunk, with the raw text's places told by the CRs left out,
// and the gaiji notations it noted.
std::string ReadText(TextDecoder& decoder, std::vector<std::string>& notations) {
    std::string text;
    for (auto piece = decoder.NextChunk(); !piece.empty(); piece = decoder.NextChunk()) {
        const std::string_view bytes(reinterpret_cast<const char*>(piece.data()), piece.size());
        text += bytes;
        for (const NotedCharacter& noted : decoder.NotedCharacters()) {
            notations.emplace_back(noted.notation);
            const std::string_view there = bytes.substr(noted.at, noted.length);
            if (noted.code == 0) {
                EXPECT_EQ(there, noted.notation);
            } else {
                std::string code;
                AppendCodeText(code, noted.code);
                EXPECT_EQ(there, code);
            }
        }
    }
    return text;
}

// Pieces of Aozora text with every kind of notation, whole and cut, with the bytes that frame
// codes otherwise (a first byte alone, second bytes that look like a notation's first).
const std::vector<std::string>& NotationPieces() {
    static const std::vector<std::string> pieces = {
        "a", "b", "m", "s", "\r", "\n", "\r\n", "\x82", "\x81", "\x1A", Sj("春"), Sj("風"), Sj("ソ"), Sj("｜"),
        Sj("《"), Sj("》"), Sj("［"), Sj("］"), Sj("＃"), Sj("※"), Sj("《はる》"), Sj("［＃傍点］"), Sj("［＃"),
        Sj("※［＃"), Sj("※［＃「てへん＋劣」、第3水準1-84-77］"), Sj("※［＃「にんべん＋乞」、第3水準1-14-8］"),
        Sj("※［＃「高」の「口」に代えて「はしご」、U+9AD9、45-6］"), Sj("［＃「※［＃「にんべん＋乞」、1-14-8］」に傍点］"),
        Sj("（よみ）"), "\x81\x81\x62", "\x82\x81\x73", "\x89\x81\x6D\x81\x94"};
    return pieces;
}

std::string RandomNotationText(std::mt19937& random) {
    std::string text;
    for (std::size_t n = random() % 120; n > 0; --n) {
        const std::string& piece = NotationPieces()[random() % NotationPieces().size()];
        if (piece != "\x1A" || random() % 8 == 0) text += piece;
    }
    // Now and then a ruby too long to be one.
    if (random() % 16 == 0) text += Sj("《") + std::string(AozoraDecoder::kMaxNotation - 2 + random() % 5, 'x') + Sj("》");
    return text;
}

TEST(AozoraDecoder, ReadsTheTextAndTheOffsetsOfTheModelOnRandomTexts) {
    std::mt19937 random(23);
    TempFolder folder;
    for (int round = 0; round < 600; ++round) {
        const std::string file = RandomNotationText(random);
        const NotationModel model = ReadNotationModel(file);
        const std::string path = folder.Write("aozora.txt", file);
        const std::size_t bufferSize = random() % 4 == 0 ? TextModeReader::kDefaultBufferSize : 1 + random() % 9;
        SCOPED_TRACE(testing::Message() << "round " << round << ", buffer " << bufferSize << ", text "
                                        << testing::PrintToString(file));
        TextModeReader reader(bufferSize);
        const std::unique_ptr<TextDecoder> decoder = MakeAozoraDecoder();
        ASSERT_TRUE(decoder->Open(reader, path));
        EXPECT_EQ(ReadRaw(*decoder, random), model.text);
        for (std::size_t place = 0; place < model.offsets.size(); ++place) {
            ASSERT_EQ(decoder->FileOffset(place), model.offsets[place]) << "place " << place;
        }
        ASSERT_TRUE(decoder->Open(reader, path));
        std::vector<std::string> notations;
        EXPECT_EQ(ReadText(*decoder, notations), DropCarriageReturnsBeforeLineFeeds(model.text));
        EXPECT_EQ(notations, model.gaijiNotations);
        reader.Close();
        if (HasFailure()) return;
    }
}

// The KWIC search and the GREP search of a file read through the notation find what they find
// in the model's text, searched as it is, at the file offsets the model gives.
void ExpectTheSearchOfTheModelText(Engine engine, SearchSettings settings, const std::string& file,
                                   std::size_t bufferSize, TempFolder& folder) {
    const NotationModel model = ReadNotationModel(file);
    settings.AozoraNotation = 0;
    const Reported plain = Search(engine, settings, folder.Write("model.txt", model.text), bufferSize, MakeTextDecoder);
    settings.AozoraNotation = 1;
    const Reported read = Search(engine, settings, folder.Write("aozora.txt", file), bufferSize, MakeTextDecoder);
    const Reported expected = plain.InFileOf(model.offsets);
    EXPECT_EQ(read.hits, expected.hits);
    EXPECT_EQ(read.read, expected.read);
    EXPECT_EQ(read.messages, expected.messages);
}

TEST(AozoraNotation, TheEnginesSearchTheTextOfTheModelOnRandomTexts) {
    std::mt19937 random(24);
    const std::vector<std::string> keys = {Sj("春風"), Sj("風"), "ab", Sj("春？風"), Sj("仡"), Sj("春　風"),
                                           Sj("※［"), "\x82\n"};
    TempFolder folder;
    for (int round = 0; round < 300; ++round) {
        const std::string file = RandomNotationText(random);
        const std::size_t bufferSize = random() % 4 == 0 ? TextModeReader::kDefaultBufferSize : 1 + random() % 9;
        SearchSettings settings = KwicSettings(keys[random() % keys.size()]);
        if (random() % 2 == 0) settings.Delimiter = "s";
        // The user's own exclusion marks, beside the notation's.
        if (random() % 2 == 0) {
            settings.ExceptStart = Sj("（");
            settings.ExceptEnd = Sj("）");
        }
        settings.UseGrepDelimiter = random() % 2;
        settings.GrepDelimiter = "m";
        SCOPED_TRACE(testing::Message() << "round " << round << ", buffer " << bufferSize << ", text "
                                        << testing::PrintToString(file));
        for (const Engine engine : {Engine::Kwic, Engine::Grep}) {
            SCOPED_TRACE(testing::Message() << "engine " << static_cast<int>(engine));
            ExpectTheSearchOfTheModelText(engine, settings, file, bufferSize, folder);
        }
        if (HasFailure()) return;
    }
}

// Lines of notation, many of them without the key: the GREP search hands those out unread
// (PassOverLinesWithout), and finds what it finds in the model's text all the same, in small
// buffers and large, with blanks ignored or not; also where a line feed is no line's end in the
// text as read (after a first byte, with a CR or a ruby between them).
TEST(AozoraNotation, TheGrepSearchPassesOverTheLinesWithoutTheKeyAsTheModelReadsThem) {
    std::mt19937 random(25);
    const std::vector<std::string> keys = {Sj("春風"), Sj("仡"), Sj("髙"), "ab", Sj("ソ"), Sj("春　風"), "\x82"};
    TempFolder folder;
    // Line feeds that the reading takes into a code of the line before: after a first byte,
    // alone, with a CR, or with a ruby or a "｜" between them (the CR before a line feed is
    // left out of the text as read, which puts the first byte and the line feed side by side).
    for (const std::string& text : {"ab\x82\nc\n" + Sj("ソ") + "\n", "a\x82\r" + Sj("《はる》") + "\nb\r\n" + Sj("ソ") + "\n",
                                    "a\x82\r" + Sj("｜") + "\r\nb\n" + Sj("ソ") + "\n", "\x82\r\nb\n" + Sj("ソ") + "\n",
                                    Sj("春《はる》") + "\n" + Sj("ソ") + "\n"}) {
        for (const std::size_t bufferSize : {std::size_t{3}, TextModeReader::kDefaultBufferSize}) {
            SCOPED_TRACE(testing::Message() << "buffer " << bufferSize << ", text " << testing::PrintToString(text));
            ExpectTheSearchOfTheModelText(Engine::Grep, KwicSettings(Sj("ソ")), "xyz\n" + text, bufferSize, folder);
        }
    }
    for (int round = 0; round < 300; ++round) {
        std::string file;
        for (std::size_t lines = random() % 40; lines > 0; --lines) {
            for (std::size_t n = random() % 12; n > 0; --n) {
                const std::string& piece = NotationPieces()[random() % NotationPieces().size()];
                if (piece.find_first_of("\n\x1A") == std::string::npos) file += piece;
            }
            file += random() % 3 == 0 ? "\r\n" : "\n";
        }
        const std::size_t bufferSize = random() % 4 == 0 ? TextModeReader::kDefaultBufferSize : 1 + random() % 64;
        SearchSettings settings = KwicSettings(keys[random() % keys.size()]);
        settings.IgnoreBlanks = random() % 2;
        SCOPED_TRACE(testing::Message() << "round " << round << ", buffer " << bufferSize << ", text "
                                        << testing::PrintToString(file));
        ExpectTheSearchOfTheModelText(Engine::Grep, settings, file, bufferSize, folder);
        if (HasFailure()) return;
    }
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(AozoraNotation, TheEnginesSearchTheTextOfTheModelOnTheCorpus) {
    TempFolder folder;
    for (const char* name : {"yumejuya_799_ruby_6024.txt", "aketsukiyo_55659_ruby_51157.txt", "kumonoito_92_ruby_164.txt"}) {
        const std::string file = FileBytes(CorpusPath(name));
        ASSERT_FALSE(file.empty()) << name;
        for (const char* key : {"夕方", "の", "女？た", "仰向に", "第一夜"}) {
            for (const std::size_t bufferSize : {std::size_t{97}, TextModeReader::kDefaultBufferSize}) {
                SCOPED_TRACE(testing::Message() << name << ", key " << key << ", buffer " << bufferSize);
                SearchSettings settings = KwicSettings(Sj(key));
                settings.Delimiter = Sj("。");
                for (const Engine engine : {Engine::Kwic, Engine::Grep}) {
                    ExpectTheSearchOfTheModelText(engine, settings, file, bufferSize, folder);
                }
            }
        }
    }
}

// A text long enough for the reading to forget the places of the records read (PlaceJumps
// forgets many at once): the hits' offsets from then on are still the model's.
TEST(AozoraNotation, TheEnginesSearchTheTextOfTheModelOnALongText) {
    std::string work;
    for (const char* name : {"yumejuya_799_ruby_6024.txt", "aketsukiyo_55659_ruby_51157.txt", "kumonoito_92_ruby_164.txt"}) {
        work += FileBytes(CorpusPath(name));
    }
    std::string file;
    while (file.size() < (std::size_t{2} << 20)) file += work;
    TempFolder folder;
    for (const char* key : {"夕方", "の"}) {
        SearchSettings settings = KwicSettings(Sj(key));
        settings.Delimiter = Sj("。");
        for (const Engine engine : {Engine::Kwic, Engine::Grep}) {
            SCOPED_TRACE(testing::Message() << "key " << key << ", engine " << static_cast<int>(engine));
            ExpectTheSearchOfTheModelText(engine, settings, file, TextModeReader::kDefaultBufferSize, folder);
        }
    }
}

// The fixture: ruby with and without ｜, annotations after their text and in pairs, gaiji
// notations by plane-row-cell and by Unicode, of characters CP932 has and lacks, and one that
// names none.
std::string FixturePath() { return std::string(ZANOD_SOURCE_DIR) + "/tests/data/aozora-notation.txt"; }

// A text in CP932 codes, with the codes of OutsideCodes for the characters that CP932 lacks (given
// now when they have none, as the key of a search that reads gaiji notations gets them).
std::string WithOutside(std::string_view utf8) {
    const std::optional<std::string> converted = Utf8ToCp932GivingOutsideCodes(utf8);
    EXPECT_TRUE(converted.has_value()) << utf8;
    return converted.value_or("");
}

std::size_t KwicHits(const std::string& key, bool aozoraNotation, std::string* firstContext = nullptr) {
    SearchSettings settings;
    settings.SearchString = WithOutside(key);
    settings.AozoraNotation = aozoraNotation ? 1 : 0;
    ResultHits hits(ResultKind::Kwic);
    RecordedMessages messages;
    KwicSearch(hits, messages).SearchKwicFile(settings, FixturePath());
    if (firstContext && !hits.Empty()) {
        const ResultHit& hit = hits.Hits().front();
        *firstContext = std::string(hits.Left(hit)) + "[" + std::string(hits.Matched(hit)) + "]" +
                        std::string(hits.Right(hit));
    }
    return hits.Size();
}

TEST(AozoraNotation, KeysAcrossEachKindOfNotationInTheFixture) {
    struct Case {
        const char* key;
        std::size_t hitsRead, hitsAsText;
    };
    const Case cases[] = {
        {"春の風", 1, 0},           // across a ruby
        {"東京特許許可局へ", 1, 0},  // across ｜ and a ruby
        {"第一話春", 1, 0},         // across an annotation about the text before it (and the line end)
        {"注記の中", 1, 0},         // across an annotation about the text before it
        {"仡然", 1, 0},             // a gaiji notation by plane-row-cell that CP932 has
        {"髙木", 1, 0},             // one by Unicode that CP932 has
        {"る。仡", 1, 0},
        {"字下げ", 0, 3},           // annotations: neither searched
        {"はる", 0, 1},             // nor rubies
        {"｜", 0, 1},
        {"傍点", 0, 1},
        {"挘んだ手を睜る", 1, 0},   // notations by plane-row-cell of characters CP932 lacks
        {"枘は無い", 1, 0},         // and by Unicode
        {"第3水準1-84-77］んだ", 0, 1},
        {"56-8］は無い", 0, 1},
        {"「木＋吶のつくり」、56-8］も", 1, 1},  // one that names none stays as text
        {"風が吹く", 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KwicHits(c.key, true), c.hitsRead) << c.key;
        EXPECT_EQ(KwicHits(c.key, false), c.hitsAsText) << c.key;
    }
    std::string context;
    ASSERT_EQ(KwicHits("仡", true, &context), 1u);
    EXPECT_EQ(context, WithOutside("へ行く。挘んだ手を睜る。[仡]然として立つ。髙木と書く"));
    ASSERT_EQ(KwicHits("傍", false, &context), 1u);
    EXPECT_NE(context.find(Sj("［＃「注記」に")), std::string::npos);
}

// The hit's offsets are those of the file: the gaiji's code spans its notation, and a key
// across a ruby spans the ruby too.
TEST(AozoraNotation, HitsHaveTheOffsetsOfTheFile) {
    const std::string file = FileBytes(FixturePath());
    for (const char* key : {"仡", "春の風", "髙木"}) {
        SearchSettings settings;
        settings.SearchString = Sj(key);
        settings.AozoraNotation = 1;
        ResultHits hits(ResultKind::Kwic);
        RecordedMessages messages;
        KwicSearch(hits, messages).SearchKwicFile(settings, FixturePath());
        ASSERT_EQ(hits.Size(), 1u) << key;
        const ResultHit& hit = hits.Hits().front();
        EXPECT_EQ(ReadNotationModel(file.substr(hit.hitBegin, hit.hitEnd - hit.hitBegin)).text, Sj(key)) << key;
    }
}

TEST(AozoraNotation, TheGaijiScanListsEachNotationWithItsCharacter) {
    Reported reported;
    ASSERT_TRUE(ScanGaijiFile(FixturePath(), reported, InputEncoding::Cp932, MakeTextDecoder, true));
    const auto code = [](std::string_view utf8) {
        const std::string text = WithOutside(utf8);
        return static_cast<CharCode>(static_cast<unsigned char>(text[0]) << 8 | static_cast<unsigned char>(text[1]));
    };
    const std::vector<std::pair<CharCode, std::string>> expected = {
        {code("挘"), Sj("※［＃「てへん＋劣」、第3水準1-84-77］")},
        {code("睜"), Sj("※［＃「目＋爭」、第3水準1-88-85］")},
        {0xFA69, Sj("※［＃「にんべん＋乞」、第3水準1-14-8］")},
        {0xFBFC, Sj("※［＃「高」の「口」に代えて「はしご」、U+9AD9、45-6］")},
        {code("枘"), Sj("※［＃「木＋吶のつくり」、U+6798、56-8］")},
        {0, Sj("※［＃「木＋吶のつくり」、56-8］")},
    };
    EXPECT_EQ(reported.notations, expected);
    EXPECT_TRUE(reported.gaiji.empty());
    // Read as text, the file has no gaiji.
    Reported asText;
    ASSERT_TRUE(ScanGaijiFile(FixturePath(), asText));
    EXPECT_TRUE(asText.notations.empty());
    EXPECT_TRUE(asText.gaiji.empty());
}

// A notation's line: its number among the codes' and the notation's, its character, the notation.
TEST(AozoraNotation, TheGaijiListNumbersTheNotationsAmongTheCodes) {
    TempFolder folder;
    const std::string notation = Sj("※［＃「にんべん＋乞」、第3水準1-14-8］");
    const std::string lacking = Sj("※［＃「てへん＋劣」、第3水準1-84-77］");
    const std::string naming = Sj("※［＃「木＋吶のつくり」、56-8］");
    const std::string path =
        folder.Write("gaiji.txt", "\xF0\x40" + notation + lacking + naming + notation + "\xF0\x41");
    TextSink sink;
    GaijiListPrinter printer(sink);
    ASSERT_TRUE(ScanGaijiFile(path, printer, InputEncoding::Cp932, MakeTextDecoder, true));
    EXPECT_EQ(sink.text, "0001/\xF0\x40\r\n0002/\xFA\x69" + notation + "\r\n0003/" + WithOutside("挘") + lacking +
                             "\r\n0004/" + naming + "\r\n0005/\xF0\x41\r\n");
}

TEST(AozoraGaiji, TheCharacterANotationNames) {
    struct Case {
        const char* notation;
        std::optional<char32_t> character;
    };
    const Case cases[] = {
        {"「にんべん＋乞」、第3水準1-14-8", U'仡'},
        {"「にんべん＋乞」、1-14-8", U'仡'},
        {"「高」の「口」に代えて「はしご」、U+9AD9、45-6", U'髙'},
        {"「髙」、u+9ad9", U'髙'},
        {"ローマ数字1、1-13-21", U'Ⅰ'},
        {"縦線、1-1-35", U'｜'},
        {"「てへん＋劣」、第3水準1-84-77", U'挘'},
        {"「木＋吶のつくり」、U+6798、56-8", U'枘'},
        {"「口＋世」、第4水準2-3-94", U'唉'},
        {"「、」、U+3001", U'、'},                     // a quoted 、 is the description's
        {"「さんずい＋垂」、56-8、U+6DB6", U'涶'},      // page-line is no cell
        {"「にんべん＋乞」、56-8、1-14-8", U'仡'},
        {"「絵文字」、U+1F600", U'\U0001F600'},
        {"「か＋半濁点」、1-4-87", std::nullopt},        // a cell of two characters
        {"「にんべん＋乞」、1-14", std::nullopt},
        {"「にんべん＋乞」、3-14-8", std::nullopt},
        {"「にんべん＋乞」、1-95-8", std::nullopt},
        {"「にんべん＋乞」、第5水準1-14-8", std::nullopt},
        {"「にんべん＋乞」、U+12", std::nullopt},
        {"「にんべん＋乞」、U+D800", std::nullopt},
        {"「にんべん＋乞」、U+110000", std::nullopt},
        {"「にんべん＋乞」", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterOfGaijiNotation(Sj(c.notation)), c.character) << c.notation;
    }
}

// The code is the character's CP932 code, or the one code of OutsideCodes that a key with the
// character gets too, or 0 for none.
TEST(AozoraGaiji, TheCodeOfTheCharacterANotationNames) {
    const struct {
        const char* notation;
        const char* character;  // none: the notation names none
    } cases[] = {
        {"「にんべん＋乞」、1-14-8", "仡"},
        {"「髙」、U+9AD9", "髙"},
        {"「A」、U+0041", "A"},
        {"「てへん＋劣」、第3水準1-84-77", "挘"},
        {"「木＋吶のつくり」、U+6798", "枘"},
        {"「吉」の「士」に代えて「土」、U+20BB7", "\xF0\xA0\xAE\xB7"},
        {"「木＋吶のつくり」、56-8", nullptr},
    };
    for (const auto& c : cases) {
        std::string text;
        if (const CharCode code = CodeOfGaijiNotation(Sj(c.notation)); code != 0) AppendCodeText(text, code);
        EXPECT_EQ(text, c.character ? WithOutside(c.character) : "") << c.notation;
    }
}

// A CP932 text written in UTF-8 or UTF-16LE (with its byte-order mark), code by code, and the
// file offset of each of its places there.
struct EncodedText {
    std::string bytes;
    std::vector<std::uint64_t> offsets;
};

EncodedText EncodeCodeByCode(std::string_view cp932, bool utf16) {
    EncodedText encoded;
    if (utf16) encoded.bytes = "\xFF\xFE";
    for (std::size_t at = 0; at < cp932.size();) {
        const auto lead = static_cast<unsigned char>(cp932[at]);
        const std::size_t length = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
        for (std::size_t i = 0; i < length; ++i) encoded.offsets.push_back(encoded.bytes.size());
        const std::string utf8 = Cp932ToUtf8(cp932.substr(at, length));
        if (!utf16) {
            encoded.bytes += utf8;
        } else {
            // CP932 has characters of the BMP only: UTF-8 of three bytes at most.
            const auto b = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
            const unsigned unit = utf8.size() == 1   ? b(0)
                                  : utf8.size() == 2 ? ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu)
                                                     : ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
            encoded.bytes += static_cast<char>(unit & 0xFF);
            encoded.bytes += static_cast<char>(unit >> 8);
        }
        at += length;
    }
    encoded.offsets.push_back(encoded.bytes.size());
    return encoded;
}

// The notation is read over the decoder of the file's encoding: a file in UTF-8 or UTF-16 finds
// what the same text in CP932 finds, at its own offsets, and lists the same gaiji notations.
TEST(AozoraNotation, AFileInAnotherEncodingReadsAsTheSameTextInCp932) {
    TempFolder folder;
    std::vector<std::string> files = {FileBytes(FixturePath())};
    for (const char* name : {"yumejuya_799_ruby_6024.txt", "kumonoito_92_ruby_164.txt"}) files.push_back(FileBytes(CorpusPath(name)));
    std::size_t hits = 0, notations = 0;
    for (const std::string& file : files) {
        ASSERT_FALSE(file.empty());
        for (const bool utf16 : {false, true}) {
            const EncodedText encoded = EncodeCodeByCode(file, utf16);
            const std::string cp932Path = folder.Write("cp932.txt", file);
            const std::string encodedPath = folder.Write("encoded.txt", encoded.bytes);
            for (const char* key : {"春の風", "仡", "髙木", "夕方", "の", "女？た"}) {
                for (const Engine engine : {Engine::Kwic, Engine::Grep, Engine::Gaiji}) {
                    SCOPED_TRACE(testing::Message() << (utf16 ? "UTF-16" : "UTF-8") << ", key " << key << ", engine "
                                                    << static_cast<int>(engine));
                    SearchSettings settings = KwicSettings(Sj(key));
                    settings.AozoraNotation = 1;
                    const Reported cp932 = Search(engine, settings, cp932Path, TextModeReader::kDefaultBufferSize, MakeTextDecoder);
                    settings.InputEncoding = utf16 ? "utf-16" : "utf-8";
                    const Reported read = Search(engine, settings, encodedPath, 97, MakeTextDecoder);
                    const Reported expected = cp932.InFileOf(encoded.offsets);
                    EXPECT_EQ(read.hits, expected.hits);
                    EXPECT_EQ(read.gaiji, expected.gaiji);
                    EXPECT_EQ(read.notations, expected.notations);
                    EXPECT_EQ(read.messages, expected.messages);
                    if (HasFailure()) return;
                    hits += read.hits.size();
                    notations += read.notations.size();
                }
            }
        }
    }
    EXPECT_GT(hits, 0u);
    EXPECT_GT(notations, 0u);
}

}  // namespace

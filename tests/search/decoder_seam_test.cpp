// A decoder whose text's places are not the file's offsets, plugged in where each engine makes
// the decoder of its file: the engines find what they find in the same text as plain CP932, and
// every offset they report, and the plot drawn from them, names the bytes of the file on disk.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "reported_search.h"
#include "results/result_charts.h"
#include "results/result_hits.h"
#include "tests/common/doubled_ascii_decoder.h"

namespace {

// The search of the CP932 bytes, and the same search of their DoubledAscii form through its
// decoder, which must report the same with the offsets of that form.
void ExpectTheSameInTheFile(Engine engine, const SearchSettings& settings, const std::string& cp932,
                            std::size_t bufferSize, TempFolder& folder) {
    const Reported plain = Search(engine, settings, folder.Write("plain.txt", cp932), bufferSize, MakeTextDecoder);
    const Reported doubled = Search(engine, settings, folder.Write("doubled.txt", DoubledAscii(cp932)), bufferSize,
                                    DoubledAsciiDecoder::Make);
    ASSERT_EQ(plain.read.size(), 1u);
    const Reported expected = plain.InFileOf(DoubledAsciiOffsets(cp932));
    EXPECT_EQ(doubled.hits, expected.hits);
    EXPECT_EQ(doubled.gaiji, expected.gaiji);
    EXPECT_EQ(doubled.read, expected.read);
    EXPECT_EQ(doubled.messages, expected.messages);
}

TEST(DecoderSeam, EveryEngineReportsTheOffsetsOfTheFileOnRandomTexts) {
    std::mt19937 random(7);
    // Second bytes below 0x80 (ソ, 表), a lead byte with a CR and an LF, the end mark, gaiji.
    const std::vector<std::string> pieces = {
        "a", "b", " ", "\r", "\n", "\r\n", "\x82", "\xB1", "#", Sj("国"), Sj("ソ"), Sj("表"), "\x81\x40", Sj("【"),
        Sj("】"), Sj("《"), Sj("》"), "\x82\r\n", "\xF0\x40", "\x85\x40", "\x1A"};
    const std::vector<std::string> keys = {"a", "ab", "\x82", Sj("国？b"), "b a", Sj("ソ表"), "\x82\n", Sj("国")};
    TempFolder folder;
    for (int round = 0; round < 400; ++round) {
        std::string cp932;
        for (std::size_t n = random() % 200; n > 0; --n) {
            const std::string& piece = pieces[random() % pieces.size()];
            if (piece != "\x1A" || random() % 8 == 0) cp932 += piece;
        }
        const std::size_t bufferSize = random() % 4 == 0 ? 1 << 16 : 1 + random() % 9;
        SearchSettings settings = KwicSettings(keys[random() % keys.size()]);
        settings.UseGrepDelimiter = random() % 2;
        settings.GrepDelimiter = "#";
        settings.IgnoreBlanks = random() % 2;
        if (random() % 2 == 0) settings.Delimiter = "#";
        SCOPED_TRACE(testing::Message() << "round " << round << ", buffer " << bufferSize << ", text "
                                        << testing::PrintToString(cp932));
        for (const Engine engine : {Engine::Kwic, Engine::Grep, Engine::Gaiji}) {
            SCOPED_TRACE(testing::Message() << "engine " << static_cast<int>(engine));
            ExpectTheSameInTheFile(engine, settings, cp932, bufferSize, folder);
        }
        if (HasFailure()) return;
    }
}

TEST(DecoderSeam, EveryEngineReportsTheOffsetsOfTheFileOnTheCorpus) {
    TempFolder folder;
    for (const char* name : {"yumejuya_799_ruby_6024.txt", "kumonoito_92_ruby_164.txt", "db/aketsukiyo.db",
                             "db/yumejuya.db", "gaiji-sample.txt", "gaiji-edge.txt"}) {
        std::ifstream in(CorpusPath(name), std::ios::binary);
        const std::string cp932((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(cp932.empty()) << name;
        for (const char* key : {"夕方", "の", "女？た"}) {
            for (const std::size_t bufferSize : {std::size_t{97}, std::size_t{1} << 16}) {
                SCOPED_TRACE(testing::Message() << name << ", key " << key << ", buffer " << bufferSize);
                for (const Engine engine : {Engine::Kwic, Engine::Grep, Engine::Gaiji}) {
                    ExpectTheSameInTheFile(engine, KwicSettings(Sj(key)), cp932, bufferSize, folder);
                }
            }
        }
    }
}

// The plot places each stroke at the hit's first byte over the bytes read, of the file on disk.
TEST(DecoderSeam, ThePlotPlacesTheStrokesByTheOffsetsOfTheFile) {
    TempFolder folder;
    const std::string cp932 = Sj("【一】abc 国 def\r\n【二】") + std::string(300, 'x') + Sj("国の国\r\n【三】国");
    const std::string path = folder.Write("doubled.txt", DoubledAscii(cp932));
    ResultHits hits(ResultKind::Kwic);
    RecordedMessages messages;
    KwicSearch(hits, messages, KwicSearch::kReadBufferSize, DoubledAsciiDecoder::Make)
        .SearchKwicFile(KwicSettings(Sj("国")), path);
    const DispersionPlot plot = PlotResult(hits);
    ASSERT_EQ(plot.bands.size(), 1u);
    const std::vector<std::uint64_t> offsets = DoubledAsciiOffsets(cp932);
    EXPECT_EQ(plot.bands[0].bytes, offsets.back());
    std::vector<double> expected;
    for (std::size_t at = cp932.find(Sj("国")); at != std::string::npos; at = cp932.find(Sj("国"), at + 1)) {
        expected.push_back(static_cast<double>(offsets[at]) / static_cast<double>(offsets.back()));
    }
    std::vector<double> positions;
    for (const DispersionPlot::Stroke& stroke : plot.bands[0].strokes) positions.push_back(stroke.position);
    EXPECT_EQ(positions, expected);
}

}  // namespace

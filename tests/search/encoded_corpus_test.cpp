// The shared corpus written in each encoding a file may be read in (by iconv, character by
// character, so that where each character went is known) is searched as its CP932 original is:
// the same hits in the same order, the same records and lines, and the offsets of the file as
// it is on disk.
#include <gtest/gtest.h>

#include <iconv.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "reported_search.h"

namespace {

struct Target {
    const char* iconvName;
    InputEncoding setting;
    std::string_view mark;  // written before the text
};

const Target kTargets[] = {
    {"UTF-8", InputEncoding::Utf8, ""},
    {"UTF-8", InputEncoding::Utf8, "\xEF\xBB\xBF"},
    {"UTF-8", InputEncoding::Auto, ""},
    {"UTF-16LE", InputEncoding::Utf16, "\xFF\xFE"},
    {"UTF-16BE", InputEncoding::Auto, "\xFE\xFF"},
    {"EUC-JP-MS", InputEncoding::EucJp, ""},
    {"EUC-JP-MS", InputEncoding::Auto, ""},
    {"SHIFT_JISX0213", InputEncoding::ShiftJis2004, ""},
    {"EUC-JISX0213", InputEncoding::EucJis2004, ""},
};

// The CP932 text in the target's encoding, with where each of its bytes went (one more for the
// end); none when a character does not convert. ASCII is ASCII in each (Shift_JIS-2004 as
// iconv writes it would have the yen sign for 0x5C). A character that CP932 has twice (the IBM
// extensions as NEC chose them, NEC's ∵) reads back as the code a key typed with it has: the
// CP932 text searched for reference is the original with those codes, each as long.
struct Encoded {
    std::string bytes;
    std::vector<std::uint64_t> offsets;
    std::string cp932;
};

// What iconv makes of one character; none when it has none.
std::optional<std::string> Convert(iconv_t cd, std::string_view from) {
    std::string in(from);
    char out[16];
    char* inAt = in.data();
    char* outAt = out;
    std::size_t inLeft = in.size(), outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
        return std::nullopt;
    }
    // JIS X 0213's converters hold a kana back until they know whether a mark combines with it.
    iconv(cd, nullptr, nullptr, &outAt, &outLeft);
    return std::string(out, outAt);
}

std::optional<Encoded> Encode(const std::string& cp932, const Target& target) {
    const iconv_t cd = iconv_open(target.iconvName, "CP932");
    const iconv_t toUtf8 = iconv_open("UTF-8", "CP932");
    const iconv_t toCp932 = iconv_open("CP932", "UTF-8");
    const bool wide = std::string_view(target.iconvName).starts_with("UTF-16");
    const bool bigEndian = std::string_view(target.iconvName) == "UTF-16BE";
    Encoded encoded{std::string(target.mark), {}, {}};
    bool converted = true;
    for (std::size_t at = 0; at < cp932.size() && converted;) {
        const auto byte = static_cast<unsigned char>(cp932[at]);
        const std::size_t length = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC) ? 2 : 1;
        encoded.offsets.push_back(encoded.bytes.size());
        if (length == 2) encoded.offsets.push_back(encoded.bytes.size() + 1);
        const std::string_view character = std::string_view(cp932).substr(at, length);
        if (byte < 0x80) {
            if (wide && bigEndian) encoded.bytes += '\0';
            encoded.bytes += static_cast<char>(byte);
            if (wide && !bigEndian) encoded.bytes += '\0';
            encoded.cp932 += character;
        } else {
            const std::optional<std::string> written = Convert(cd, character);
            const std::optional<std::string> utf8 = Convert(toUtf8, character);
            const std::optional<std::string> back = utf8 ? Convert(toCp932, *utf8) : std::nullopt;
            converted = written && back && back->size() == length;
            if (converted) {
                encoded.bytes += *written;
                encoded.cp932 += *back;
            }
        }
        at += length;
    }
    for (const iconv_t open : {cd, toUtf8, toCp932}) iconv_close(open);
    if (!converted) return std::nullopt;
    encoded.offsets.resize(cp932.size());
    encoded.offsets.push_back(encoded.bytes.size());
    return encoded;
}

std::string ReadCorpus(const char* name) {
    std::ifstream in(CorpusPath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EncodedCorpus, EveryEncodingFindsWhatCp932FindsAtTheFilesOwnOffsets) {
    TempFolder folder;
    for (const Target& target : kTargets) {
        int filesConverted = 0;
        for (const char* name : {"yumejuya_799_ruby_6024.txt", "kumonoito_92_ruby_164.txt",
                                 "aketsukiyo_55659_ruby_51157.txt", "db/aketsukiyo.db", "db/yumejuya.db",
                                 "gaiji-sample.txt", "gaiji-edge.txt"}) {
            const std::string cp932 = ReadCorpus(name);
            ASSERT_FALSE(cp932.empty()) << name;
            const std::optional<Encoded> encoded = Encode(cp932, target);
            if (!encoded) continue;
            ++filesConverted;
            const std::string plainPath = folder.Write("plain.txt", encoded->cp932);
            const std::string encodedPath = folder.Write("encoded.txt", encoded->bytes);
            for (const char* key : {"夕方", "の", "女？た"}) {
                for (const std::size_t bufferSize : {std::size_t{97}, std::size_t{1} << 16}) {
                    SCOPED_TRACE(testing::Message() << target.iconvName << " as " << InputEncodingName(target.setting)
                                                    << ", " << name << ", key " << key << ", buffer " << bufferSize);
                    // GREP also with blanks ignored and with a delimiter of its own, which a UTF-8
                    // file's records passed over follow as well.
                    struct Run {
                        Engine engine;
                        bool ignoreBlanks;
                        const char* grepDelimiter;
                    };
                    for (const Run run : {Run{Engine::Kwic, false, nullptr}, Run{Engine::Grep, false, nullptr},
                                          Run{Engine::Grep, true, nullptr}, Run{Engine::Grep, false, "。"},
                                          Run{Engine::Gaiji, false, nullptr}}) {
                        const Engine engine = run.engine;
                        SearchSettings settings = KwicSettings(Sj(key));
                        settings.IgnoreBlanks = run.ignoreBlanks;
                        settings.UseGrepDelimiter = run.grepDelimiter != nullptr;
                        if (run.grepDelimiter != nullptr) settings.GrepDelimiter = Sj(run.grepDelimiter);
                        settings.InputEncoding = "cp932";
                        const Reported plain = Search(engine, settings, plainPath, bufferSize, MakeTextDecoder);
                        settings.InputEncoding = InputEncodingName(target.setting);
                        const Reported read = Search(engine, settings, encodedPath, bufferSize, MakeTextDecoder);
                        const Reported expected = plain.InFileOf(encoded->offsets);
                        EXPECT_EQ(read.hits, expected.hits);
                        EXPECT_EQ(read.gaiji, expected.gaiji);
                        EXPECT_EQ(read.read, expected.read);
                        EXPECT_EQ(read.messages, expected.messages);
                    }
                    if (HasFailure()) return;
                }
            }
        }
        EXPECT_GE(filesConverted, 3) << target.iconvName;
    }
}

// A text long enough that the decoder forgets where its early places lie while it reads on:
// the hits all through it still have their offsets.
TEST(EncodedCorpus, ALongTextKeepsTheOffsetsOfEveryHit) {
    TempFolder folder;
    std::string text;
    for (int copy = 0; copy < 12; ++copy) text += ReadCorpus("yumejuya_799_ruby_6024.txt") + ReadCorpus("db/yumejuya.db");
    for (const Target& target : {kTargets[0], kTargets[3]}) {
        const std::optional<Encoded> encoded = Encode(text, target);
        ASSERT_TRUE(encoded);
        const std::string plainPath = folder.Write("plain.txt", encoded->cp932);
        const std::string encodedPath = folder.Write("encoded.txt", encoded->bytes);
        // の is found in nearly every record, 夕方 in few: the records passed over between its
        // hits stand for many bytes each.
        struct Run {
            std::size_t bufferSize;
            const char* key;
            std::size_t leastHits;
        };
        for (const auto& [bufferSize, key, leastHits] :
             {Run{4096, "の", 1000}, Run{std::size_t{1} << 16, "の", 1000}, Run{std::size_t{1} << 16, "夕方", 12}}) {
            SCOPED_TRACE(testing::Message() << target.iconvName << ", buffer " << bufferSize << ", key " << key);
            SearchSettings settings = KwicSettings(Sj(key));
            for (const Engine engine : {Engine::Kwic, Engine::Grep}) {
                settings.InputEncoding = "cp932";
                const Reported plain = Search(engine, settings, plainPath, bufferSize, MakeTextDecoder);
                settings.InputEncoding = InputEncodingName(target.setting);
                const Reported read = Search(engine, settings, encodedPath, bufferSize, MakeTextDecoder);
                ASSERT_GT(plain.hits.size(), leastHits);
                const Reported expected = plain.InFileOf(encoded->offsets);
                EXPECT_EQ(read.hits, expected.hits);
                EXPECT_EQ(read.read, expected.read);
            }
        }
    }
}

}  // namespace

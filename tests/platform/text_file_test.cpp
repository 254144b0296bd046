#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/encoding.h"
#include "tests/common/temp_folder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using namespace std::string_literals;

// What a Windows text-mode stream makes of the bytes, written the plain way.
std::string TextModeOf(const std::string& bytes) {
    const std::string text = bytes.substr(0, bytes.find('\x1A'));
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') {
            result += text[i];
        }
    }
    return result;
}

std::string ReadAll(TextModeReader& reader) {
    std::string text;
    for (auto chunk = reader.NextChunk(); !chunk.empty(); chunk = reader.NextChunk()) {
        text.append(chunk.begin(), chunk.end());
    }
    return text;
}

class TextModeReaderTest : public testing::Test {
protected:
    // Writes bytes to a file in the test's folder and gives its path.
    std::string Write(const std::string& name, const std::string& bytes) { return folder_.Write(name, bytes); }

    TempFolder folder_;
};
TEST_F(TextModeReaderTest, ReadsLikeAWindowsTextStream) {
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"empty file", "", ""},
        {"CRLF", "a\r\nb", "a\nb"},
        {"lone CR", "a\rb", "a\rb"},
        {"CR at the end", "a\r", "a\r"},
        {"CR CR LF", "\r\r\n", "\r\n"},
        {"LF CR", "\n\r", "\n\r"},
        {"CRLF at both ends", "\r\nab\r\n", "\nab\n"},
        {"Ctrl+Z ends the text", "ab\x1A" "cd", "ab"},
        {"Ctrl+Z first", "\x1A" "ab", ""},
        {"CR before Ctrl+Z", "a\r\x1A\nb", "a\r"},
        {"NUL is text", "a\0b"s, "a\0b"s},
    };
    for (const std::size_t bufferSize : {1, 2, 3, 4, 1 << 16}) {
        TextModeReader reader(bufferSize);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", buffer " << bufferSize);
            ASSERT_TRUE(reader.Open(Write("case.txt", c.bytes)));
            EXPECT_EQ(ReadAll(reader), c.text);
            EXPECT_TRUE(reader.NextChunk().empty());
        }
    }
}

// Small buffers put every CR, LF and Ctrl+Z at every place relative to a read's edges.
TEST_F(TextModeReaderTest, MatchesThePlainReadingAcrossReadEdges) {
    std::mt19937 random(932);
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<int> pick(0, 39);
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        for (int n = length(random); n > 0; --n) {
            const int p = pick(random);
            bytes += p == 0 ? '\x1A' : p < 14 ? '\r' : p < 27 ? '\n' : 'a';
        }
        const std::string path = Write("random.txt", bytes);
        for (std::size_t bufferSize = 1; bufferSize <= 5; ++bufferSize) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", buffer " << bufferSize);
            TextModeReader reader(bufferSize);
            ASSERT_TRUE(reader.Open(path));
            EXPECT_EQ(ReadAll(reader), TextModeOf(bytes));
        }
    }
}

// Bytes that put CRs, LFs and a 0x1A where reads may cut them: a third CRs, a third LFs.
std::string RandomLineBytes(std::mt19937& random, std::size_t length) {
    std::string bytes;
    for (std::size_t n = 0; n < length; ++n) {
        const unsigned p = random() % 40;
        bytes += p == 0 ? '\x1A' : p < 14 ? '\r' : p < 27 ? '\n' : 'a';
    }
    return bytes;
}

// Every piece tells where it stands in the file: read as text, each byte is found again at its
// offset on disk, left-out CRs counted; read raw, the pieces are the file's bytes up to 0x1A,
// and none ends in a CR that an LF follows.
TEST_F(TextModeReaderTest, TellsWhereEachPieceStandsInTheFile) {
    std::mt19937 random(1932);
    for (int round = 0; round < 300; ++round) {
        const std::string bytes = RandomLineBytes(random, random() % 24);
        const std::string path = Write("random.txt", bytes);
        const std::size_t textEnd = std::min(bytes.size(), bytes.find('\x1A'));
        for (std::size_t bufferSize = 1; bufferSize <= 5; ++bufferSize) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", buffer " << bufferSize);
            TextModeReader reader(bufferSize);
            ASSERT_TRUE(reader.Open(path));
            for (auto chunk = reader.NextChunk(); !chunk.empty(); chunk = reader.NextChunk()) {
                const auto dropped = reader.DroppedCarriageReturns();
                std::size_t passed = 0;
                for (std::size_t i = 0; i < chunk.size(); ++i) {
                    while (passed < dropped.size() && dropped[passed] <= i) ++passed;
                    const std::uint64_t offset = reader.ChunkOffset() + i + passed;
                    ASSERT_LT(offset, bytes.size());
                    EXPECT_EQ(static_cast<unsigned char>(bytes[offset]), chunk[i]);
                    if (passed > 0 && dropped[passed - 1] == i) {
                        EXPECT_EQ(bytes[offset - 1], '\r');
                    }
                }
                EXPECT_LE(reader.ChunkOffset() + chunk.size() + dropped.size(), reader.TextEndOffset());
            }
            EXPECT_EQ(reader.TextEndOffset(), textEnd);

            ASSERT_TRUE(reader.Open(path));
            std::string raw;
            for (auto chunk = reader.NextRawChunk(); !chunk.empty(); chunk = reader.NextRawChunk()) {
                EXPECT_EQ(raw.size(), reader.ChunkOffset());
                if (chunk.back() == '\r') {
                    EXPECT_NE(bytes[std::min(raw.size() + chunk.size(), textEnd)], '\n');
                }
                raw.append(chunk.begin(), chunk.end());
                EXPECT_EQ(raw.size(), reader.TextEndOffset());
            }
            EXPECT_EQ(raw, bytes.substr(0, textEnd));
            EXPECT_EQ(reader.TextEndOffset(), textEnd);
        }
    }
}

// A raw piece may begin with bytes kept from the piece before: every piece is still the file's
// bytes at its offset, what is new follows what was kept, and a piece no longer than what was
// kept comes only once the text has ended.
TEST_F(TextModeReaderTest, KeepsTheEndOfTheLastRawPiece) {
    std::mt19937 random(2026);
    for (int round = 0; round < 300; ++round) {
        const std::string bytes = RandomLineBytes(random, random() % 40);
        const std::string path = Write("random.txt", bytes);
        const std::string text = bytes.substr(0, std::min(bytes.size(), bytes.find('\x1A')));
        for (std::size_t bufferSize = 2; bufferSize <= 9; ++bufferSize) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", buffer " << bufferSize);
            TextModeReader reader(bufferSize);
            ASSERT_TRUE(reader.Open(path));
            std::size_t keep = 0, newBytes = 0;
            for (auto chunk = reader.NextRawChunk(); chunk.size() > keep; chunk = reader.NextRawChunk(keep)) {
                ASSERT_LE(reader.ChunkOffset() + chunk.size(), text.size());
                EXPECT_EQ(std::string(chunk.begin(), chunk.end()), text.substr(reader.ChunkOffset(), chunk.size()));
                EXPECT_EQ(reader.ChunkOffset() + chunk.size(), reader.TextEndOffset());
                newBytes += chunk.size() - keep;
                keep = std::min<std::size_t>(random() % (chunk.size() + 1), reader.MaxKeep());
            }
            EXPECT_EQ(newBytes, text.size());
            EXPECT_EQ(reader.TextEndOffset(), text.size());
        }
    }
    TextModeReader reader(8);
    ASSERT_TRUE(reader.Open(Write("short.txt", "abc")));
    ASSERT_EQ(reader.NextRawChunk().size(), 3u);
    EXPECT_THROW(reader.NextRawChunk(reader.MaxKeep() + 1), std::logic_error);
}

TEST_F(TextModeReaderTest, ReadsAFileOfManyBuffers) {
    std::mt19937 random(1);
    std::uniform_int_distribution<int> lineLength(0, 200);
    std::string bytes;
    while (bytes.size() < 300000) {
        bytes += std::string(lineLength(random), 'x') + (bytes.size() % 3 ? "\r\n" : "\r");
    }
    const std::string path = Write("large.txt", bytes);
    for (const std::size_t bufferSize : {4097, 1 << 16}) {
        SCOPED_TRACE(bufferSize);
        TextModeReader reader(bufferSize);
        ASSERT_TRUE(reader.Open(path));
        EXPECT_EQ(ReadAll(reader), TextModeOf(bytes));
    }
}

TEST_F(TextModeReaderTest, OpensACp932Path) {
    const std::string path = Write("日本語ソ.txt", "text");
    const std::optional<std::string> cp932Path = Utf8ToCp932(path);
    ASSERT_TRUE(cp932Path.has_value());
    TextModeReader reader;
    ASSERT_TRUE(reader.Open(*cp932Path));
    EXPECT_EQ(ReadAll(reader), "text");
}

TEST_F(TextModeReaderTest, GivesNothingWhenNotOpen) {
    TextModeReader reader;
    EXPECT_TRUE(reader.NextChunk().empty());
    ASSERT_TRUE(reader.Open(Write("a.txt", "a")));
    reader.Close();
    EXPECT_TRUE(reader.NextChunk().empty());
}

TEST_F(TextModeReaderTest, StartsAfreshOnEachOpen) {
    const std::string endsInCr = Write("cr.txt", "a\r\nb");
    const std::string endsInCtrlZ = Write("eot.txt", "a\x1A");
    const std::string plain = Write("plain.txt", "bc");
    TextModeReader reader(2);

    // A CR held back at the edge of a read does not carry over into the next file.
    ASSERT_TRUE(reader.Open(endsInCr));
    const auto first = reader.NextChunk();
    EXPECT_EQ(std::string(first.begin(), first.end()), "a");
    ASSERT_TRUE(reader.Open(plain));
    EXPECT_EQ(ReadAll(reader), "bc");

    // Nor does the end of a text.
    ASSERT_TRUE(reader.Open(endsInCtrlZ));
    EXPECT_EQ(ReadAll(reader), "a");
    reader.Close();
    ASSERT_TRUE(reader.Open(plain));
    EXPECT_EQ(ReadAll(reader), "bc");
}

}  // namespace

TEST_F(TextModeReaderTest, TellsWhetherTheFileStayedAsItWasOpenedWhileItWasRead) {
    // Each change is made after the first read of a file of two reads.
    const std::string path = folder_.File("a.txt");
    const std::string other = folder_.File("b.txt");
    const struct {
        const char* about;
        std::function<void()> change;
        bool asOpened;
    } cases[] = {
        {"left alone", [] {}, true},
        {"shrunk", [&] { std::filesystem::resize_file(path, 1); }, false},
        {"grown", [&] { std::ofstream(path, std::ios::binary | std::ios::app) << "more"; }, false},
#ifndef _WIN32  // Windows neither removes a file that is open nor renames another over it
        {"removed", [&] { std::filesystem::remove(path); }, false},
        {"replaced by another of the same size",
         [&] {
             std::ofstream(other, std::ios::binary) << "abcd";
             std::filesystem::rename(other, path);
         },
         false},
#endif
        {"written over in place",
         [&] {
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             file << "x";
             file.close();
             // A time of change as coarse as the file system's still moves on.
             std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
         },
         false},
    };
    for (const auto& c : cases) {
        Write("a.txt", "abcd");
        TextModeReader reader(2);
        ASSERT_TRUE(reader.Open(path));
        ASSERT_FALSE(reader.NextChunk().empty());
        c.change();
        ReadAll(reader);
        EXPECT_EQ(reader.ReadAsOpened(), c.asOpened) << c.about;
    }
}

// FIFOs, devices, symbolic links and /proc are POSIX things.
#ifndef _WIN32

// Only a regular file is text. A FIFO is refused whether or not a writer holds its other end
// (without one, a blocking open would wait for ever), and so is a device.
TEST_F(TextModeReaderTest, RefusesWhatIsNoReadableRegularFile) {
    const std::string existing = Write("a", "text");
    const std::string heldFifo = folder_.File("held.fifo");
    const std::string lonelyFifo = folder_.File("lonely.fifo");
    const std::string linkToFifo = folder_.File("fifo.link");
    ASSERT_EQ(::mkfifo(heldFifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(lonelyFifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink(heldFifo.c_str(), linkToFifo.c_str()), 0);
    const int writer = ::open(heldFifo.c_str(), O_RDWR);  // never blocks, and keeps a writer there
    ASSERT_GE(writer, 0);
    const std::string cases[] = {
        folder_.File("missing.txt"),
        folder_.Path(),
        existing + '\0' + "b",
        heldFifo,
        linkToFifo,
        "/dev/null",
        lonelyFifo,
    };
    TextModeReader reader;
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(reader.Open(path));
        EXPECT_TRUE(reader.NextChunk().empty());
    }
    ::close(writer);
}

TEST_F(TextModeReaderTest, OpensARegularFileThroughALink) {
    const std::string link = folder_.File("a.link");
    ASSERT_EQ(::symlink(Write("a.txt", "linked").c_str(), link.c_str()), 0);
    TextModeReader reader;
    ASSERT_TRUE(reader.Open(link));
    EXPECT_EQ(ReadAll(reader), "linked");
}

// A file whose size says nothing of its text (a file of /proc gives 0) is read to its end.
TEST_F(TextModeReaderTest, ReadsAFileWhoseSizeTellsNothing) {
    TextModeReader reader(16);
    ASSERT_TRUE(reader.Open("/proc/self/status"));
    EXPECT_NE(ReadAll(reader).find("Name:"), std::string::npos);
}

#endif

// The events the engines report, in order, and what each answer of the consumer does: Stop
// ends the search with the ends of its file and of the search still reported, Fail ends it
// with nothing more.
#include "search/search_events.h"

#include <gtest/gtest.h>

#include <functional>

#include "search/gaiji_scan.h"
#include "search/grep_command.h"
#include "search/kwic_search.h"
#include "results/search_events_tee.h"
#include "platform/text_file.h"
#include "test_support.h"

namespace {

// Writes every event as a short text and gives answer to the event numbered answerAt.
class EventLog final : public SearchEvents {
public:
    // The search start has no answer to give, so the one Log returns is dropped; an answerAt of 0
    // therefore ends nothing here.
    void OnSearchStart() override { Log("search"); }
    Flow OnKey(std::span<const std::string> forms) override {
        std::string text = "key";
        for (const std::string& form : forms) text += " " + form;
        return Log(text);
    }
    Flow OnFileStart(std::string_view path, TextEncoding) override {
        // Only the name after the last separator, since the temporary folder differs from run to
        // run. Without a separator npos + 1 is 0 and the whole path is kept.
        return Log("file " + std::string(path.substr(path.find_last_of("/\\") + 1)));
    }
    Flow OnHit(const SearchHit& hit) override {
        // The record may hold slots before its text, so both text and place are counted from
        // textStart: a hit at textStart + 1 is written as @1.
        const auto text = hit.record.subspan(hit.textStart);
        // Each code becomes one char, so this suits records of single-byte characters only.
        return Log("hit " + std::to_string(hit.form) + " @" + std::to_string(hit.where.position - hit.textStart) +
                   " of " + std::string(text.begin(), text.end()) + " lines " + std::to_string(hit.firstLine) +
                   "-" + std::to_string(hit.lastLine) + (hit.firstInRecord ? " first" : ""));
    }
    Flow OnGaijiCode(CharCode code) override { return Log("gaiji " + std::to_string(code)); }
    Flow OnFileEnd() override { return Log("file end"); }
    void OnSearchEnd() override { Log("search end"); }

    std::vector<std::string> events;
    std::size_t answerAt = 0;
    Flow answer = Flow::Go;

private:
    Flow Log(std::string text) {
        events.push_back(std::move(text));
        // The event is logged before it is answered, so the one that ends the search is the last
        // before any closing events. Its number counts from 0.
        return events.size() - 1 == answerAt ? answer : Flow::Go;
    }
};

using SearchRun = std::function<void(SearchEvents&, const TempFolder&)>;
// No log grows to this number, so every event is answered with Go.
constexpr std::size_t kNever = static_cast<std::size_t>(-1);

void Kwic(SearchEvents& log, const TempFolder& folder) {
    SearchSettings settings;
    settings.SearchString = "a";
    settings.Delimiter = "|";
    RecordedMessages messages;
    // Two records, "ba" with one hit and "aa" with two, which shows that only the first hit of a
    // record is marked so.
    KwicSearch(log, messages).SearchKwicFile(settings, folder.Write("k.txt", "ba|aa"));
}

// The key is left empty as well; it still comes as one empty form, hence "key " with its blank in
// the expected events.
void KwicOfAMissingFile(SearchEvents& log, const TempFolder& folder) {
    SearchSettings settings;
    RecordedMessages messages;
    KwicSearch(log, messages).SearchKwicFile(settings, folder.Path() + "/missing.txt");
}

// The last line of b.txt has no line end and must be searched all the same.
void Grep(SearchEvents& log, const TempFolder& folder) {
    folder.Write("a.txt", "x\nyx\n");
    folder.Write("b.txt", "x");
    SearchSettings settings;
    settings.SearchString = "x";
    settings.SearchPath = folder.Path();
    settings.FilePattern = "*.txt";
    RecordedMessages messages;
    GrepSearch search(log, messages);
    RunGrepCommand(settings, search, messages);
}

void Gaiji(SearchEvents& log, const TempFolder& folder) {
    // 0xF040 is 61504 and 0xFA40 is 64064. The pair 0x82A0 between them is not reported, nor is
    // 0xF040 a second time.
    ScanGaijiFile(folder.Write("g.bin", "\xF0\x40\x82\xA0\xFA\x40\xF0\x40"), log);
}

// The cases below count into this list: 1 is the key, 2 the file, 3 to 5 the hits, 6 the file end.
const std::vector<std::string> kKwicEvents = {
    "search", "key a", "file k.txt", "hit 0 @1 of ba lines 0-0 first", "hit 0 @0 of aa lines 0-0 first",
    "hit 0 @1 of aa lines 0-0", "file end", "search end"};
// The key comes again before each file, but the start and end of the search come once. Number 3 is
// the first hit, 5 the end of a.txt and 6 the second key.
const std::vector<std::string> kGrepEvents = {
    "search", "key x", "file a.txt", "hit 0 @0 of x lines 1-1 first", "hit 0 @1 of yx lines 2-2 first",
    "file end", "key x", "file b.txt", "hit 0 @0 of x lines 1-1 first", "file end", "search end"};
// There is no key event, as the scan looks for no key.
const std::vector<std::string> kGaijiEvents = {"search", "file g.bin", "gaiji 61504", "gaiji 64064", "file end",
                                               "search end"};

TEST(SearchEvents, ComeInOrderAndEachAnswerEndsTheSearchAsItSays) {
    // Ends are reported only for what was begun: stopped at event 1, the KWIC search has opened no
    // file and closes with "search end" alone, while stopped at event 4 it gives "file end" first.
    // A Fail at event 6 cuts off just the last event.
    const struct {
        const char* name;
        SearchRun run;
        std::size_t answerAt;
        Flow answer;
        std::vector<std::string> events;
    } cases[] = {
        {"KWIC", Kwic, kNever, Flow::Go, kKwicEvents},
        {"KWIC stopped at a hit", Kwic, 4, Flow::Stop,
         {"search", "key a", "file k.txt", "hit 0 @1 of ba lines 0-0 first", "hit 0 @0 of aa lines 0-0 first",
          "file end", "search end"}},
        {"KWIC failed at a hit", Kwic, 4, Flow::Fail,
         {"search", "key a", "file k.txt", "hit 0 @1 of ba lines 0-0 first", "hit 0 @0 of aa lines 0-0 first"}},
        {"KWIC stopped at its key", Kwic, 1, Flow::Stop, {"search", "key a", "search end"}},
        {"KWIC failed at its file", Kwic, 2, Flow::Fail, {"search", "key a", "file k.txt"}},
        {"KWIC failed at the file end", Kwic, 6, Flow::Fail,
         std::vector<std::string>(kKwicEvents.begin(), kKwicEvents.end() - 1)},
        {"KWIC of a file that is not there", KwicOfAMissingFile, kNever, Flow::Go, {"search", "key ", "search end"}},
        {"GREP", Grep, kNever, Flow::Go, kGrepEvents},
        {"GREP stopped in the first file", Grep, 3, Flow::Stop,
         {"search", "key x", "file a.txt", "hit 0 @0 of x lines 1-1 first", "file end", "search end"}},
        {"GREP failed in the first file", Grep, 3, Flow::Fail,
         {"search", "key x", "file a.txt", "hit 0 @0 of x lines 1-1 first"}},
        {"GREP stopped at the first file's end", Grep, 5, Flow::Stop,
         std::vector<std::string>{"search", "key x", "file a.txt", "hit 0 @0 of x lines 1-1 first",
                                  "hit 0 @1 of yx lines 2-2 first", "file end", "search end"}},
        {"GREP stopped at the second key", Grep, 6, Flow::Stop,
         std::vector<std::string>{"search", "key x", "file a.txt", "hit 0 @0 of x lines 1-1 first",
                                  "hit 0 @1 of yx lines 2-2 first", "file end", "key x", "search end"}},
        {"gaiji scan", Gaiji, kNever, Flow::Go, kGaijiEvents},
        {"gaiji scan stopped at the first code", Gaiji, 2, Flow::Stop,
         {"search", "file g.bin", "gaiji 61504", "file end", "search end"}},
        {"gaiji scan failed at the first code", Gaiji, 2, Flow::Fail, {"search", "file g.bin", "gaiji 61504"}},
    };
    for (const auto& c : cases) {
        // A new folder for each case: a k.txt left by a KWIC case would match the GREP's *.txt and
        // add events.
        TempFolder folder;
        EventLog log;
        log.answerAt = c.answerAt;
        log.answer = c.answer;
        c.run(log, folder);
        EXPECT_EQ(log.events, c.events) << c.name;
    }
}

TEST(SearchEvents, AHitOfAGapKeyNamesItsFormAndBothParts) {
    TempFolder folder;
    folder.Write("v.txt", Sj("国/國\n"));
    SearchSettings settings;
    settings.SearchString = Sj("国？b");
    settings.ItaijiPath = folder.Path() + "/v.txt";
    // The same sign begins a record and its location, so the location "<1>" stands at the head of
    // its record.
    settings.Delimiter = settings.KwicPosStart = "<";
    settings.KwicPosEnd = ">";
    RecordedMessages messages;

    struct Seen {
        std::size_t form;
        Hit where;
        std::vector<CharCode> location;
    };
    // Takes hits only; the other events fall to the defaults of SearchEvents, which let the search
    // go on.
    struct HitList final : SearchEvents {
        Flow OnHit(const SearchHit& hit) override {
            // The location is copied, as the hit only lends a view of it.
            seen.push_back({hit.form, hit.where, {hit.location.begin(), hit.location.end()}});
            return Flow::Go;
        }
        std::vector<Seen> seen;
    } hits;
    // The head matches 國, the gap takes "a" and the tail matches "b".
    KwicSearch(hits, messages).SearchKwicFile(settings, folder.Write("k.txt", "<1>" + Sj("國ab")));
    ASSERT_EQ(hits.seen.size(), 1u);
    const Seen& seen = hits.seen[0];
    // The text holds the variant 國 and not the key's own 国, so the hit belongs to form 1 and not
    // to form 0.
    EXPECT_EQ(seen.form, 1u);
    EXPECT_EQ(seen.location, (std::vector<CharCode>{'<', '1', '>'}));
    // The location's three codes do not count: 國 is the first code after the lead slots.
    EXPECT_EQ(seen.where.position, KwicSearch::kLeadSlots);
    EXPECT_EQ(seen.where.headLength, 1u);
    EXPECT_TRUE(seen.where.paired);
    // One code for 國 and one for the gap lie before the tail, hence 2.
    EXPECT_EQ(seen.where.tailPosition, KwicSearch::kLeadSlots + 2);
    EXPECT_EQ(seen.where.tailLength, 1u);
    EXPECT_TRUE(messages.shown.empty());
}

// Progress comes at every read of a file (bytes) and before every file of a GREP (files); an
// answer Stop there ends the search as a Stop at any other event does.

TEST(SearchEvents, ProgressComesAtEveryReadAndAStopThereEndsTheSearch) {
    struct Progress {
        ProgressUnit unit;
        std::uint64_t done, total;
        bool operator==(const Progress&) const = default;
    };
    struct ProgressLog final : SearchEvents {
        Flow OnProgress(ProgressUnit unit, std::uint64_t done, std::uint64_t total) override {
            seen.push_back({unit, done, total});
            // The size is taken after the push, so stopAt counts from 1 and the default 0 never
            // stops.
            return seen.size() == stopAt ? Flow::Stop : Flow::Go;
        }
        // The comma counts the hit and then answers Go.
        Flow OnHit(const SearchHit&) override { return ++hits, Flow::Go; }
        Flow OnGaijiCode(CharCode) override { return ++hits, Flow::Go; }
        void OnSearchEnd() override { ended = true; }
        std::vector<Progress> seen;
        std::size_t stopAt = 0;
        int hits = 0;
        bool ended = false;
    };
    // The gaiji scan is given no buffer size, so the default is used throughout and one list of
    // reads fits both it and the KWIC search.
    const std::size_t chunk = TextModeReader::kDefaultBufferSize;
    std::string text;  // three reads of short records
    while (text.size() < chunk * 2 + 10) text += "ab|";
    // The loop adds three bytes at a time and ends 10 to 12 bytes past two chunks, which leaves a
    // short third read.
    const std::uint64_t size = text.size();
    constexpr auto kBytes = ProgressUnit::FileBytes;
    // The middle number is the running total of bytes read, not the size of each read.
    const std::vector<Progress> byReads = {{kBytes, chunk, size}, {kBytes, 2 * chunk, size}, {kBytes, size, size}};
    // The GREP files hold 5 and 1 bytes, each taken in one read. Its file progress counts the
    // files already done, so it says 0 of 2 before the first and 1 of 2 before the second.
    const struct {
        const char* name;
        std::function<void(SearchEvents&, const TempFolder&)> run;
        std::vector<Progress> progress;
    } cases[] = {
        {"KWIC", [&](SearchEvents& events, const TempFolder& folder) {
             SearchSettings settings;
             settings.SearchString = "a";
             settings.Delimiter = "|";
             RecordedMessages messages;
             KwicSearch(events, messages, chunk).SearchKwicFile(settings, folder.Write("k.txt", text));
         }, byReads},
        {"gaiji scan", [&](SearchEvents& events, const TempFolder& folder) {
             // The last two bytes are replaced and none added, so the size and the reads stay the
             // same while the scan gets one code to report, at the very end.
             ScanGaijiFile(folder.Write("g.txt", text.substr(0, text.size() - 2) + "\xF0\x40"), events);
         }, byReads},
        {"GREP", [&](SearchEvents& events, const TempFolder& folder) { Grep(events, folder); },
         {{ProgressUnit::Files, 0, 2}, {kBytes, 5, 5}, {ProgressUnit::Files, 1, 2}, {kBytes, 1, 1}}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        ProgressLog whole;
        c.run(whole, folder);
        EXPECT_EQ(whole.seen, c.progress) << c.name;
        // Makes sure that the search had hits to lose, or the check for none after a stop would
        // prove nothing.
        EXPECT_GT(whole.hits, 0) << c.name;
        ProgressLog stopped;
        // For the KWIC search and the scan this is the first read; for GREP it is the count before
        // the first file.
        stopped.stopAt = 1;
        c.run(stopped, folder);
        EXPECT_EQ(stopped.seen.size(), 1u) << c.name;
        // The first chunk of the KWIC text is full of hits, so this holds only if progress is
        // reported before the hits of the chunk just read.
        EXPECT_EQ(stopped.hits, 0) << c.name;
        // A Stop still reports the end of the search, where a Fail would not.
        EXPECT_TRUE(stopped.ended) << c.name;
    }
}

TEST(SearchEventsTee, EveryConsumerSeesEveryEventAndTheStrongestAnswerHolds) {
    // Fail outweighs Stop and Stop outweighs Go, in whichever place the consumer stands. In the
    // second case the first answer alone would let the search go on; in the third the last answer
    // alone would still give "file end".
    const struct {
        const char* name;
        Flow first;
        Flow second;
        std::vector<std::string> events;
    } cases[] = {
        {"both go on", Flow::Go, Flow::Go, kGrepEvents},
        {"one stops", Flow::Go, Flow::Stop,
         {"search", "key x", "file a.txt", "hit 0 @0 of x lines 1-1 first", "file end", "search end"}},
        {"one stops, the other fails", Flow::Fail, Flow::Stop,
         {"search", "key x", "file a.txt", "hit 0 @0 of x lines 1-1 first"}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        EventLog first;
        EventLog second;
        // Event 3 is the first hit in a.txt, and both logs answer at the same one.
        first.answerAt = second.answerAt = 3;
        first.answer = c.first;
        second.answer = c.second;
        SearchEventsTee tee{&first, &second};
        Grep(tee, folder);
        // Both lists must be equal, so the tee passes the hit to the second consumer even when the
        // first has already answered Fail.
        EXPECT_EQ(first.events, c.events) << c.name;
        EXPECT_EQ(second.events, c.events) << c.name;
    }
}

}  // namespace

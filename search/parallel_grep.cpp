#include "search/parallel_grep.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/processors.h"
#include "search/event_tape.h"
#include "search/grep_search.h"

namespace {

// A worker of a search of files hands its output on in tapes of 32 KiB, and runs ahead of the
// files being handed on by 256 KiB of output at most.
constexpr ParallelGrep::Handing kFilesHanding{32 << 10, 256 << 10};

// A worker's events and messages of one part after another, recorded into tapes.
class Recorder final : public SearchEvents, public MessageReporter {
public:
    Recorder(ParallelGrep::Pool& pool, std::size_t worker) : pool_(pool), worker_(worker) {}

    void StartPart(std::size_t part);
    // The part's last tape, with the error that ended its search if one did.
    void EndPart(std::exception_ptr error);
    // The engine's search of the part ended the search (a key it cannot search with).
    void StopHere() { tape_->RecordStop(); }

    void ShowMessage(std::string_view text, std::string_view caption) override;
    Flow OnKey(std::span<const std::string> forms) override;
    Flow OnFileStart(std::string_view path, TextEncoding encoding) override;
    Flow OnHit(const SearchHit& hit) override;
    Flow OnGaijiCode(CharCode code) override;
    Flow OnProgress(ProgressUnit unit, std::uint64_t done, std::uint64_t total) override;
    void OnFileRead(std::uint64_t bytes) override;
    Flow OnFileEnd() override;

private:
    // The answer to an event once it is on the tape; a full tape is handed on, and so is one
    // whose part is awaited, when asked to.
    Flow Recorded(bool handOnWhenAwaited = false);

    ParallelGrep::Pool& pool_;
    const std::size_t worker_;
    std::size_t part_ = 0;
    std::unique_ptr<EventTape> tape_;
    EventTape::KeyForms forms_;  // the last forms, shared by every tape while they stay
};

}  // namespace

class ParallelGrep::Pool {
public:
    Pool(PartSearcherMaker makeSearcher, std::size_t parts, std::size_t workers, const Matcher& matcher,
         Handing handing);
    // Stops the workers and waits for them, whatever ended the search.
    ~Pool();

    Flow HandOn(std::size_t part, SearchEvents& events, MessageReporter& messages);

    // For the recorders.
    bool Stopped() const { return stopped_.load(std::memory_order_relaxed); }
    std::size_t TapeBytes() const { return handing_.tapeBytes; }
    bool Awaited(std::size_t part) const { return awaitedPart_.load(std::memory_order_relaxed) == part; }
    std::unique_ptr<EventTape> TakeTape(std::size_t worker);
    // Queues a part's tape (none when it was lost to an error), and waits while the worker is too far ahead.
    void Publish(std::size_t worker, std::size_t part, std::unique_ptr<EventTape> tape, bool last,
                 std::exception_ptr error = nullptr);

private:
    struct Part {
        std::vector<std::unique_ptr<EventTape>> tapes;  // in order, from next on
        std::size_t next = 0;
        std::size_t worker = 0;
        bool done = false;
        std::exception_ptr error;
    };
    struct Worker {
        std::thread thread;
        std::unique_ptr<Matcher> matcher;  // made before the thread starts
        std::vector<std::unique_ptr<EventTape>> spare;
        std::size_t aheadBytes = 0;  // of tapes queued and not yet handed on
        bool waiting = false;
        std::condition_variable room;
    };

    void Work(std::size_t worker);
    // The next tape of a part and the worker it goes back to, waiting for it; none once the
    // part has ended.
    std::unique_ptr<EventTape> NextTape(std::size_t part, std::size_t& worker);
    void GiveBack(std::size_t worker, std::unique_ptr<EventTape> tape);
    // A part whose last tape could not be queued.
    void EndInError(std::size_t part, std::exception_ptr error);
    void Stop();

    const PartSearcherMaker makeSearcher_;
    const Handing handing_;
    std::vector<Part> parts_;
    std::vector<Worker> workers_;
    std::atomic<std::size_t> nextPart_{0};
    std::atomic<bool> stopped_{false};

    std::mutex mutex_;
    std::condition_variable published_;
    std::atomic<std::size_t> awaitedPart_{static_cast<std::size_t>(-1)};  // the part the caller waits for
};

namespace {

void Recorder::StartPart(std::size_t part) {
    part_ = part;
    tape_ = pool_.TakeTape(worker_);
}

void Recorder::EndPart(std::exception_ptr error) {
    pool_.Publish(worker_, part_, std::move(tape_), true, std::move(error));
}

void Recorder::ShowMessage(std::string_view text, std::string_view caption) {
    tape_->RecordMessage(text, caption);
    Recorded();
}

Flow Recorder::OnKey(std::span<const std::string> forms) {
    if (!forms_ || !std::equal(forms.begin(), forms.end(), forms_->begin(), forms_->end())) {
        forms_ = std::make_shared<const std::vector<std::string>>(forms.begin(), forms.end());
    }
    tape_->RecordKey(forms_);
    return Recorded();
}

Flow Recorder::OnFileStart(std::string_view path, TextEncoding encoding) {
    tape_->RecordFileStart(path, encoding);
    return Recorded();
}

Flow Recorder::OnHit(const SearchHit& hit) {
    tape_->RecordHit(hit);
    return Recorded();
}

Flow Recorder::OnGaijiCode(CharCode code) {
    tape_->RecordGaijiCode(code);
    return Recorded();
}

// The progress of the part being handed on is shown as it comes.
Flow Recorder::OnProgress(ProgressUnit unit, std::uint64_t done, std::uint64_t total) {
    tape_->RecordProgress(unit, done, total);
    return Recorded(true);
}

void Recorder::OnFileRead(std::uint64_t bytes) {
    tape_->RecordFileRead(bytes);
    Recorded();
}

Flow Recorder::OnFileEnd() {
    tape_->RecordFileEnd();
    return Recorded();
}

// Once the search has been stopped, whatever is recorded is never handed on: Fail ends the
// engine's work at once.
Flow Recorder::Recorded(bool handOnWhenAwaited) {
    if (tape_->UsedBytes() >= pool_.TapeBytes() || (handOnWhenAwaited && pool_.Awaited(part_))) {
        pool_.Publish(worker_, part_, std::move(tape_), false);
        tape_ = pool_.TakeTape(worker_);
    }
    return pool_.Stopped() ? Flow::Fail : Flow::Go;
}

}  // namespace

ParallelGrep::Pool::Pool(PartSearcherMaker makeSearcher, std::size_t parts, std::size_t workers, const Matcher& matcher,
                         Handing handing)
    : makeSearcher_(std::move(makeSearcher)), handing_(handing), parts_(parts), workers_(workers) {
    for (Worker& worker : workers_) worker.matcher = matcher.MakeAnother();
    try {
        for (std::size_t worker = 0; worker < workers_.size(); ++worker) {
            try {
                workers_[worker].thread = std::thread(&Pool::Work, this, worker);
            } catch (const std::system_error&) {
                // The system has no room for another thread (its stack, under a limit of the
                // address space): the workers started share the parts; with none, memory ran out.
                if (worker == 0) throw std::bad_alloc();
                break;
            }
        }
    } catch (...) {
        Stop();
        throw;
    }
}

ParallelGrep::Pool::~Pool() {
    Stop();
}

void ParallelGrep::Pool::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        for (Worker& worker : workers_) worker.room.notify_one();
    }
    for (Worker& worker : workers_) {
        if (worker.thread.joinable()) worker.thread.join();
    }
}

void ParallelGrep::Pool::Work(std::size_t worker) {
    Recorder recorder(*this, worker);
    std::unique_ptr<PartSearcher> search;
    for (;;) {
        const std::size_t part = nextPart_.fetch_add(1);
        if (part >= parts_.size() || Stopped()) return;
        std::exception_ptr error;
        try {
            if (!search) search = makeSearcher_(recorder, recorder, *workers_[worker].matcher);
            recorder.StartPart(part);
            if (search->SearchPart(part) == Flow::Stop) recorder.StopHere();
        } catch (...) {
            error = std::current_exception();
        }
        try {
            recorder.EndPart(error);
        } catch (...) {
            error = std::current_exception();
            EndInError(part, error);
        }
        // The error ends the search once its part is handed on.
        if (error) return;
    }
}

std::unique_ptr<EventTape> ParallelGrep::Pool::TakeTape(std::size_t worker) {
    {
        const std::lock_guard lock(mutex_);
        std::vector<std::unique_ptr<EventTape>>& spare = workers_[worker].spare;
        if (!spare.empty()) {
            std::unique_ptr<EventTape> tape = std::move(spare.back());
            spare.pop_back();
            return tape;
        }
    }
    return std::make_unique<EventTape>();
}

void ParallelGrep::Pool::Publish(std::size_t worker, std::size_t part, std::unique_ptr<EventTape> tape, bool last,
                   std::exception_ptr error) {
    std::unique_lock lock(mutex_);
    Worker& self = workers_[worker];
    Part& queued = parts_[part];
    queued.worker = worker;
    if (tape) {
        self.aheadBytes += tape->HeldBytes();
        queued.tapes.push_back(std::move(tape));
    }
    queued.done = last;
    queued.error = std::move(error);
    if (awaitedPart_ == part) published_.notify_one();
    // The part being handed on is always some worker's first: it is never held up here.
    self.waiting = true;
    self.room.wait(lock, [&] { return self.aheadBytes <= handing_.aheadBytes || Stopped(); });
    self.waiting = false;
}

void ParallelGrep::Pool::EndInError(std::size_t part, std::exception_ptr error) {
    const std::lock_guard lock(mutex_);
    parts_[part].done = true;
    parts_[part].error = std::move(error);
    if (awaitedPart_ == part) published_.notify_one();
}

std::unique_ptr<EventTape> ParallelGrep::Pool::NextTape(std::size_t part, std::size_t& worker) {
    std::unique_lock lock(mutex_);
    Part& queued = parts_[part];
    awaitedPart_ = part;
    published_.wait(lock, [&] { return queued.next < queued.tapes.size() || queued.done; });
    awaitedPart_ = static_cast<std::size_t>(-1);
    if (queued.next == queued.tapes.size()) {
        if (queued.error) std::rethrow_exception(queued.error);
        queued.tapes.clear();
        return nullptr;
    }
    worker = queued.worker;
    return std::move(queued.tapes[queued.next++]);
}

void ParallelGrep::Pool::GiveBack(std::size_t worker, std::unique_ptr<EventTape> tape) {
    const std::size_t held = tape->HeldBytes();
    tape->Clear(handing_.tapeBytes * 4);
    const std::lock_guard lock(mutex_);
    Worker& owner = workers_[worker];
    owner.aheadBytes -= held;
    owner.spare.push_back(std::move(tape));
    if (owner.waiting && owner.aheadBytes <= handing_.aheadBytes) owner.room.notify_one();
}

Flow ParallelGrep::Pool::HandOn(std::size_t part, SearchEvents& events, MessageReporter& messages) {
    Flow flow = Flow::Go;
    std::size_t worker = 0;
    std::uint64_t read = 0;  // a stop reports the bytes read up to it, as the search does
    while (flow == Flow::Go) {
        std::unique_ptr<EventTape> tape = NextTape(part, worker);
        if (!tape) break;
        flow = tape->Play(events, messages, read);
        GiveBack(worker, std::move(tape));
    }
    return flow;
}

std::size_t GrepWorkerCount() {
    // Under a limit of the address space each worker must find room for its thread's stack
    // (8 MiB, as the system gives one) and its buffers beside what the program itself holds.
    constexpr std::uint64_t kProgramBytes = std::uint64_t{48} << 20;
    constexpr std::uint64_t kWorkerBytes = std::uint64_t{16} << 20;
    const std::size_t processors = UsableProcessorCount();
    const std::optional<std::uint64_t> limit = AddressSpaceLimit();
    if (!limit) return processors;
    const std::uint64_t room = *limit > kProgramBytes ? (*limit - kProgramBytes) / kWorkerBytes : 0;
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(room, 1, processors));
}

std::size_t OneFileWorkerCount() {
    return AddressSpaceLimit() ? 1 : UsableProcessorCount();
}

namespace {

// A GREP worker: GrepSearch::GrepFile with the settings of the search.
class GrepFileSearcher final : public FileSearcher {
public:
    GrepFileSearcher(const SearchSettings& settings, SearchEvents& events, MessageReporter& messages, Matcher& matcher)
        : settings_(settings), search_(events, messages) {
        search_.UseMatcher(matcher);
    }
    Flow SearchFile(const std::string& path) override { return search_.GrepFile(settings_, path); }

private:
    const SearchSettings& settings_;
    GrepSearch search_;
};

// The parts of a search of files: file i of the folder is part i.
class FilesOfFolder final : public PartSearcher {
public:
    FilesOfFolder(std::unique_ptr<FileSearcher> search, const std::string& directory, std::span<const std::string> names)
        : search_(std::move(search)), directory_(directory), names_(names) {}
    Flow SearchPart(std::size_t part) override { return search_->SearchFile(directory_ + names_[part]); }

private:
    const std::unique_ptr<FileSearcher> search_;
    const std::string& directory_;
    const std::span<const std::string> names_;
};

}  // namespace

ParallelGrep::ParallelGrep(const SearchSettings& settings, const std::string& directory,
                           std::span<const std::string> names, std::size_t workers, const Matcher& matcher)
    : ParallelGrep(
          [&settings](SearchEvents& events, MessageReporter& messages, Matcher& workerMatcher) {
              return std::make_unique<GrepFileSearcher>(settings, events, messages, workerMatcher);
          },
          directory, names, workers, matcher) {}

ParallelGrep::ParallelGrep(FileSearcherMaker makeSearcher, const std::string& directory,
                           std::span<const std::string> names, std::size_t workers, const Matcher& matcher)
    : ParallelGrep(
          [makeSearcher = std::move(makeSearcher), &directory, names](SearchEvents& events, MessageReporter& messages,
                                                                      Matcher& workerMatcher) {
              return std::make_unique<FilesOfFolder>(makeSearcher(events, messages, workerMatcher), directory, names);
          },
          names.size(), workers, matcher, kFilesHanding) {}

ParallelGrep::ParallelGrep(PartSearcherMaker makeSearcher, std::size_t parts, std::size_t workers,
                           const Matcher& matcher, Handing handing)
    : pool_(std::make_unique<Pool>(std::move(makeSearcher), parts, std::max<std::size_t>(1, std::min(workers, parts)),
                                   matcher, handing)) {}

ParallelGrep::~ParallelGrep() = default;

Flow ParallelGrep::HandOn(std::size_t part, SearchEvents& events, MessageReporter& messages) {
    return pool_->HandOn(part, events, messages);
}

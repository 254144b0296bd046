// Times a KWIC search whose result is shown in the real view against the same search whose
// result goes nowhere, in one process: the view's share of a search. The time in the view runs
// until the window has settled: the last lines written, painted, and the control's idle work
// done.
//
//   result_view_bench [--runs N] FILE KEY DELIMITER POS-START POS-END EXCEPT-START EXCEPT-END
//
// The texts after FILE are UTF-8. Prints one line per phase and a last line
// "view: S s engine: S s lines: N bytes: N" for bench/view_bench.py. Needs an X display
// (cmake --build build --target bench-view runs it under xvfb-run).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>

#include "app/zanod_view.h"
#include "platform/encoding.h"
#include "search/kwic_search.h"
#include "search/parallel_grep.h"
#include "results/kwic_text_printer.h"
#include "frame/result_buffer.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class NoMessages final : public MessageReporter {
public:
    void ShowMessage(std::string_view, std::string_view) override {}
};

class NoView final : public ResultView {
public:
    void ShowResultText(std::string_view) override {}
};

struct Search {
    std::string path;
    SearchSettings settings;
};

struct Timing {
    double search = 0;  // the engine with the view's writes while it runs
    double finish = 0;  // the last write, after the command
    double paint = 0;   // the first paint of the whole result
    double idle = 0;    // until the control wants no more idle time
    double Total() const { return search + finish + paint + idle; }
};

// The result stays in buffer, where the view may still read it.
void RunSearch(const Search& search, ResultView& view, ResultBuffer& buffer) {
    NoMessages messages;
    KwicTextPrinter printer(buffer);
    KwicSearch engine(printer, messages);
    engine.UseWorkers(OneFileWorkerCount());  // as the window's search
    view.ShowResultText("");
    buffer.EmptyResult();
    engine.SearchKwicFile(search.settings, search.path);
}

// Runs the toolkit's pending events and idle handlers until nobody asks for more.
void SettleEvents(wxEventLoopBase& loop) {
    for (;;) {
        while (loop.Pending()) loop.Dispatch();
        wxTheApp->ProcessPendingEvents();
        if (!wxTheApp->ProcessIdle()) break;
    }
}

Timing TimeInView(const Search& search, CZanodView& view, ResultBuffer& buffer, wxEventLoopBase& loop) {
    Timing timing;
    auto start = Clock::now();
    RunSearch(search, view, buffer);
    timing.search = SecondsSince(start);
    start = Clock::now();
    view.FinishResult();
    timing.finish = SecondsSince(start);
    start = Clock::now();
    view.Update();
    timing.paint = SecondsSince(start);
    start = Clock::now();
    SettleEvents(loop);
    timing.idle = SecondsSince(start);
    return timing;
}

class BenchApp final : public wxApp {
public:
    BenchApp(Search search, int runs) : search_(std::move(search)), runs_(runs) {}

    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(900, 640));
        auto* view = new CZanodView(frame);
        frame->Show();
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        SettleEvents(loop);

        NoMessages messages;
        NoView none;
        ResultBuffer nowhere(none, messages);
        ResultBuffer shown(*view, messages);
        double engine = 1e9;
        Timing best;
        best.search = 1e9;
        for (int run = 0; run <= runs_; ++run) {
            const auto start = Clock::now();
            RunSearch(search_, none, nowhere);
            if (run > 0) engine = std::min(engine, SecondsSince(start));
            const Timing timing = TimeInView(search_, *view, shown, loop);
            if (run > 0 && timing.Total() < best.Total()) best = timing;
        }
        const std::size_t bytes = nowhere.Text().size();
        if (view->DocumentUtf8() != Cp932ToUtf8(nowhere.Text())) std::puts("the view does not hold the result");
        const long lines = static_cast<long>(view->GetLineCount()) - 1;
        std::printf("engine alone:              %.4f s\n", engine);
        std::printf("in the view: search        %.4f s\n", best.search);
        std::printf("             last write    %.4f s\n", best.finish);
        std::printf("             paint         %.4f s\n", best.paint);
        std::printf("             idle work     %.4f s\n", best.idle);
        std::printf("view: %.4f s engine: %.4f s lines: %ld bytes: %zu\n", best.Total(), engine, lines, bytes);
        frame->Destroy();  // the program ends with its last window
        return true;
    }

private:
    Search search_;
    int runs_;
};

std::string Cp932Of(const char* utf8) {
    if (auto text = Utf8ToCp932(utf8)) return *text;
    std::fprintf(stderr, "result_view_bench: %s has no CP932 form\n", utf8);
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<const char*> args(argv + 1, argv + argc);
    int runs = 5;
    if (args.size() >= 2 && std::string(args[0]) == "--runs") {
        runs = std::max(1, std::atoi(args[1]));
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 7) {
        std::fprintf(stderr,
                     "usage: result_view_bench [--runs N] FILE KEY DELIMITER POS-START POS-END "
                     "EXCEPT-START EXCEPT-END\n");
        return 2;
    }
    Search search;
    search.path = args[0];
    SearchSettings& settings = search.settings;
    settings.SearchString = Cp932Of(args[1]);
    settings.Delimiter = Cp932Of(args[2]);
    settings.KwicPosStart = Cp932Of(args[3]);
    settings.KwicPosEnd = Cp932Of(args[4]);
    settings.ExceptStart = Cp932Of(args[5]);
    settings.ExceptEnd = Cp932Of(args[6]);
    wxApp::SetInstance(new BenchApp(std::move(search), runs));
    return wxEntry(argc, argv);
}

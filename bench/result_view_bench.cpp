// Times a search that writes 20,000 result lines into the real view, against the same lines
// written into a view that does nothing: the view's share should be small, not quadratic.
// Needs an X display (cmake --build build --target bench-view runs it under xvfb-run).

#include <chrono>
#include <cstdio>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>

#include "app/zanod_view.h"
#include "search/result_buffer.h"

namespace {

constexpr int kLines = 20'000;

class NoMessages final : public MessageReporter {
public:
    void ShowMessage(std::string_view, std::string_view) override {}
};

class NoView final : public ResultView {
public:
    void ShowResultText(std::string_view) override {}
};

// A KWIC-like line in CP932: location, context, the bracketed hit, context.
std::string LineOf(int i) {
    return "\x81y\x8a\xaa\x88\xea\x81E" + std::to_string(i) +
           "\x81z\x81@\x81@\x82\xb1\x82\xcc\x81m\x8d\x91\x81n\x82\xcc\x8ft\x82\xcd\x82\xa2\x82\xc2\x82\xe0";
}

double WriteLines(ResultView& view) {
    NoMessages messages;
    ResultBuffer buffer(view, messages);
    view.ShowResultText("");
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kLines; ++i) buffer.AppendResultLine(LineOf(i));
    if (auto* real = dynamic_cast<CZanodView*>(&view)) {
        real->FinishResult();
        if (real->DocumentUtf8().size() < static_cast<std::size_t>(kLines)) std::puts("view text short");
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class BenchApp final : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(800, 600));
        auto* view = new CZanodView(frame);
        frame->Show();
        NoView none;
        const double engine = WriteLines(none);
        const double shown = WriteLines(*view);
        std::printf("%d lines: %.3f s without a view, %.3f s into the view (%.1f x)\n", kLines, engine,
                    shown, shown / std::max(engine, 1e-9));
        frame->Destroy();  // the program ends with its last window
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }

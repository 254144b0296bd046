#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// One thing the user sees while a command runs. Texts are CP932, as the program shows them.
struct UiEvent {
    enum class Kind { MessageBox, WaitCursor, ArrowCursor, ViewText, Dialog, StatusText };
    Kind kind;
    std::string caption;  // of a message box (the application's title when none was given)
    std::string text;     // of a message box, the view's whole text, the dialog's class, or the status bar's
    bool operator==(const UiEvent&) const = default;
};

// Failures show the texts in UTF-8.
void PrintTo(const UiEvent& event, std::ostream* out);

// What a test expects to see; captions and message texts are written in UTF-8.
namespace ui {
UiEvent Box(std::string_view captionUtf8, std::string_view textUtf8);
UiEvent Wait();
UiEvent Arrow();
UiEvent View(std::string_view cp932Text);
UiEvent Dialog(std::string_view className);
UiEvent Status(std::string_view textUtf8);
}  // namespace ui

// Everything the user saw, in order.
class UiLog {
public:
    void Add(UiEvent event) { events_.push_back(std::move(event)); }
    const std::vector<UiEvent>& All() const { return events_; }
    // The same, with each run of view texts in a row (a result growing line by line) given by
    // its last text.
    std::vector<UiEvent> Screens() const;
    void Clear() { events_.clear(); }

private:
    std::vector<UiEvent> events_;
};

/*
 * Builds the events a test expects, prints events when a comparison fails, and condenses the log.
 * Box and Status convert their UTF-8 arguments, while View takes CP932 as it is, so expected and
 * logged events can be compared byte for byte.
 */
#include "ui_event.h"

#include "platform/encoding.h"
#include "platform/message_reporter.h"
#include "tests/search/test_support.h"

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of UiEvent.
void PrintTo(const UiEvent& event, std::ostream* out) {
    switch (event.kind) {
    case UiEvent::Kind::MessageBox:
        *out << "Box(" << Cp932ToUtf8(event.caption) << ": " << Cp932ToUtf8(event.text) << ")";
        return;
    case UiEvent::Kind::WaitCursor: *out << "Wait"; return;
    case UiEvent::Kind::ArrowCursor: *out << "Arrow"; return;
    case UiEvent::Kind::ViewText: *out << "View(\"" << Cp932ToUtf8(event.text) << "\")"; return;
    case UiEvent::Kind::Dialog: *out << "Dialog(" << event.text << ")"; return;
    case UiEvent::Kind::StatusText: *out << "Status(" << Cp932ToUtf8(event.text) << ")"; return;
    }
}

namespace ui {

UiEvent Box(std::string_view captionUtf8, std::string_view textUtf8) {
    return {UiEvent::Kind::MessageBox, Sj(captionUtf8), Sj(textUtf8)};
}
// Unused fields are left empty because equality compares all of them.
UiEvent Wait() { return {UiEvent::Kind::WaitCursor, "", ""}; }
UiEvent Arrow() { return {UiEvent::Kind::ArrowCursor, "", ""}; }
UiEvent View(std::string_view cp932Text) { return {UiEvent::Kind::ViewText, "", std::string(cp932Text)}; }
UiEvent Dialog(std::string_view className) { return {UiEvent::Kind::Dialog, "", std::string(className)}; }
UiEvent Status(std::string_view textUtf8) { return {UiEvent::Kind::StatusText, "", Sj(textUtf8)}; }

}  // namespace ui

std::vector<UiEvent> UiLog::Screens() const {
    std::vector<UiEvent> screens;
    for (const UiEvent& event : events_) {
        // Only neighbouring view texts merge: Wait, View a, View ab, Arrow becomes Wait, View ab,
        // Arrow.
        const bool grows = event.kind == UiEvent::Kind::ViewText && !screens.empty() &&
                           screens.back().kind == UiEvent::Kind::ViewText;
        if (grows) screens.back() = event;
        else screens.push_back(event);
    }
    return screens;
}

/*
 * Shows the program's modal message boxes and, when an environment variable names a file, appends
 * each text to it before the box opens. ShowMessage turns CP932 into UTF-8 and hands over to
 * ShowProgramMessage, which logs, builds the box and returns whether the second button was chosen.
 * The stored callback runs after that, once the box has closed.
 */
#include "platform/wx/wx_message_box.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/encoding.h"
#include "platform/wx/wx_text.h"

namespace {

void LogMessage(std::string_view utf8Text, std::string_view utf8Caption) {
    const char* path = std::getenv("ZANOD_MESSAGE_LOG");
    if (path == nullptr || *path == '\0') return;
    if (std::FILE* log = std::fopen(path, "ab")) {
        // A string_view need not end in a NUL, so its length goes along as the precision, which
        // printf takes as an int.
        std::fprintf(log, "%.*s: %.*s\n", static_cast<int>(utf8Caption.size()), utf8Caption.data(),
                     static_cast<int>(utf8Text.size()), utf8Text.data());
        std::fclose(log);
    }
}

}  // namespace

void WxMessageBox::ShowMessage(std::string_view text, std::string_view caption) {
    // Asked anew for each message. The first test guards the time before OfferSecondButton, since
    // calling an empty std::function throws.
    const bool second = secondOffered_ && secondOffered_();
    if (ShowProgramMessage(owner_, Cp932ToUtf8(text), Cp932ToUtf8(caption), second ? secondLabel_ : std::string_view())) {
        secondChosen_();
    }
}

void WxMessageBox::OfferSecondButton(std::string utf8Label, std::function<bool()> offered,
                                     std::function<void()> chosen) {
    secondLabel_ = std::move(utf8Label);
    secondOffered_ = std::move(offered);
    secondChosen_ = std::move(chosen);
}

bool ShowProgramMessage(wxWindow* owner, std::string_view utf8Text, std::string_view utf8Caption,
                        std::string_view utf8SecondButton) {
    const std::string_view caption = utf8Caption.empty() ? kApplicationTitle : utf8Caption;
    LogMessage(utf8Text, caption);
    if (utf8SecondButton.empty()) {
        ProgramMessageDialog box(owner, Utf8ToWx(utf8Text), Utf8ToWx(caption), wxOK | wxCENTRE);
        box.ShowModal();
        return false;
    }
    // The toolkit's Cancel is the button that Esc chooses.
    ProgramMessageDialog box(owner, Utf8ToWx(utf8Text), Utf8ToWx(caption), wxOK | wxCANCEL | wxCENTRE);
    box.SetOKCancelLabels("OK", Utf8ToWx(utf8SecondButton));
    return box.ShowModal() == wxID_CANCEL;
}

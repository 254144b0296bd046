#include "platform/wx/wx_message_box.h"

#include <cstdio>
#include <cstdlib>

#include "platform/encoding.h"
#include "platform/wx/wx_text.h"

namespace {

void LogMessage(std::string_view utf8Text, std::string_view utf8Caption) {
    const char* path = std::getenv("ZANOD_MESSAGE_LOG");
    if (path == nullptr || *path == '\0') return;
    if (std::FILE* log = std::fopen(path, "ab")) {
        std::fprintf(log, "%.*s: %.*s\n", static_cast<int>(utf8Caption.size()), utf8Caption.data(),
                     static_cast<int>(utf8Text.size()), utf8Text.data());
        std::fclose(log);
    }
}

}  // namespace

void WxMessageBox::ShowMessage(std::string_view text, std::string_view caption) {
    ShowProgramMessage(owner_, Cp932ToUtf8(text), Cp932ToUtf8(caption));
}

void ShowProgramMessage(wxWindow* owner, std::string_view utf8Text, std::string_view utf8Caption) {
    const std::string_view caption = utf8Caption.empty() ? kApplicationTitle : utf8Caption;
    LogMessage(utf8Text, caption);
    ProgramMessageDialog box(owner, Utf8ToWx(utf8Text), Utf8ToWx(caption), wxOK | wxCENTRE);
    box.ShowModal();
}

/*
 * All three Run methods share this one message and result.
 */
#include "app/unbuilt_dialogs.h"

#include "platform/wx/wx_message_box.h"

bool UnbuiltDialogs::Unbuilt() {
    ShowProgramMessage(owner_, "この設定画面はまだありません.", "");
    return false;
}

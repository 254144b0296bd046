#pragma once

#include "dialogs/dialog_runner.h"
#include "platform/cursor.h"
#include "platform/directory_lister.h"
#include "platform/drive_list.h"
#include "platform/message_reporter.h"
#include "platform/program_location.h"
#include "platform/result_text_view.h"
#include "platform/search_bar_controls.h"

// What the main frame's commands talk to: the windows and system services under them. The
// message reporter shows modal message boxes with an OK button.
struct FramePlatform {
    MessageReporter& messages;
    CursorControl& cursor;
    ResultTextView& view;
    SearchBarControls& searchBar;
    const DirectoryLister& directories;
    const ProgramLocation& program;
    const DriveList& drives;
    DialogRunner& dialogs;
};

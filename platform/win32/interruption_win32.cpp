#include "platform/interruption.h"

#include <cstring>
#include <windows.h>

namespace {

const char* interruptedLine = "";

// Called on a thread of its own, which ends the process as Ctrl+C does.
BOOL WINAPI EndInterrupted(DWORD) {
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), interruptedLine, static_cast<DWORD>(std::strlen(interruptedLine)),
                &written, nullptr);
    ::ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
}

}  // namespace

void SayWhenInterrupted(const char* line) {
    interruptedLine = line;
    ::SetConsoleCtrlHandler(EndInterrupted, TRUE);
}

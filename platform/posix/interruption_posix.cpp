#include "platform/interruption.h"

#include <csignal>
#include <initializer_list>
#include <cstring>
#include <unistd.h>

namespace {

const char* interruptedLine = "";
std::size_t interruptedLength = 0;

// Only calls that are safe in a signal handler: the line, then the signal's own ending.
void EndInterrupted(int signalNumber) {
    for (std::size_t written = 0; written < interruptedLength;) {
        const ssize_t got = ::write(STDERR_FILENO, interruptedLine + written, interruptedLength - written);
        if (got <= 0) break;
        written += static_cast<std::size_t>(got);
    }
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

}  // namespace

void SayWhenInterrupted(const char* line) {
    interruptedLine = line;
    interruptedLength = std::strlen(line);
    struct sigaction action {};
    action.sa_handler = EndInterrupted;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&action.sa_mask, signalNumber);
    }
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal the program was started to ignore (nohup) stays ignored.
        struct sigaction before {};
        if (::sigaction(signalNumber, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(signalNumber, &action, nullptr);
    }
}

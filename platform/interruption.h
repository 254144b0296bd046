#pragma once

// When the program is asked from outside to end (Ctrl+C, SIGINT, SIGTERM, SIGHUP; on Windows
// the console's Ctrl+C, Ctrl+Break and close), line is written to stderr and the program ends
// as that request ends a program, with the status that tells it (128 + the signal's number in
// a POSIX shell; STATUS_CONTROL_C_EXIT on Windows). Nothing else is done on the way: the
// output not yet written is lost, which line is there to say. line must outlive the program.
void SayWhenInterrupted(const char* line);

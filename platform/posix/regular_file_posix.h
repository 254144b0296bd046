#pragma once

#include <string>

#include <sys/stat.h>

// A regular file opened for reading. The open never blocks (a FIFO with no writer would hold a
// blocking one up for ever); the descriptor blocks again, as reads of a file do.
struct RegularFile {
    int fd = -1;              // -1 when not opened: errno says why, unless notRegular
    bool notRegular = false;  // there, but a FIFO, a device, a folder or the like: not opened
    struct stat status {};    // what the opened file is
};
RegularFile OpenRegularFile(const std::string& nativePath);

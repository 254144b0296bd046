#pragma once

#include <cstddef>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

// A regular file opened for reading. The open never blocks (a FIFO with no writer would hold a
// blocking one up for ever); the descriptor blocks again, as reads of a file do.
struct RegularFile {
    int fd = -1;              // -1 when not opened: errno says why, unless notRegular
    bool notRegular = false;  // there, but a FIFO, a device, a folder or the like: not opened
    struct stat status {};    // what the opened file is
};

// Blocking: the descriptor is made blocking at once. WhenNeeded: it is left as it was opened,
// for a reader that reads through ReadRegularFile, which makes it blocking only when a read
// would have to wait; a regular file on a local disk never does, and a call is saved.
enum class Blocking { AtOnce, WhenNeeded };
RegularFile OpenRegularFile(const std::string& nativePath, Blocking blocking = Blocking::AtOnce);

// read(2) of a file from OpenRegularFile: retried when interrupted or made to wait. -1 on a
// failure, errno saying why.
ssize_t ReadRegularFile(int fd, void* into, std::size_t size);

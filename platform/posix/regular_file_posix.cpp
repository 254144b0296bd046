/*
 * Opens regular files without blocking and reads them, making the descriptor blocking either at
 * the open or when a read would wait.
 */
#include "regular_file_posix.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool MakeBlocking(int fd) {
    // F_SETFL replaces the status flags as a set, so the present ones are read first and kept.
    const int flags = ::fcntl(fd, F_GETFL);
    return flags != -1 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

RegularFile OpenRegularFile(const std::string& nativePath, Blocking blocking) {
    RegularFile file;
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return file;
    if (::fstat(fd, &file.status) != 0 || !S_ISREG(file.status.st_mode) ||
        (blocking == Blocking::AtOnce && !MakeBlocking(fd))) {
        file.notRegular = !S_ISREG(file.status.st_mode);
        ::close(fd);
        return file;
    }
    file.fd = fd;
    return file;
}

ssize_t ReadRegularFile(int fd, void* into, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, into, size);
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        // After a successful switch the loop reads again, now waiting; any other error ends it.
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !MakeBlocking(fd)) return -1;
    }
}

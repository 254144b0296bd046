#include "regular_file_posix.h"

#include <fcntl.h>
#include <unistd.h>

RegularFile OpenRegularFile(const std::string& nativePath) {
    RegularFile file;
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return file;
    if (::fstat(fd, &file.status) != 0 || !S_ISREG(file.status.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        file.notRegular = !S_ISREG(file.status.st_mode);
        ::close(fd);
        return file;
    }
    file.fd = fd;
    return file;
}

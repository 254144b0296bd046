#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs body as an ordinary user, for whom file permissions hold. Root passes every permission
// check, so as root body runs in a child process that has become "nobody", with the folder and
// everything in it handed over to that user; otherwise it runs right here. False when the
// child could not be made or did not end normally.
inline bool RunAsOrdinaryUser(const std::string& folder, const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return true;
    }
    constexpr uid_t kNobody = 65534;
    if (::lchown(folder.c_str(), kNobody, kNobody) != 0) return false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) return false;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        body();
        std::fflush(nullptr);
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

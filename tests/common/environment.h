#pragma once

#include <cstdlib>

// Sets or removes a variable of the test's own environment.
inline void SetEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    ::_putenv_s(name, value);
#else
    ::setenv(name, value, 1);
#endif
}

inline void UnsetEnvironment(const char* name) {
#ifdef _WIN32
    ::_putenv_s(name, "");
#else
    ::unsetenv(name);
#endif
}

// Names the folder the program makes its temporary files in, or, with nullptr, the system's
// own again.
inline void SetTemporaryFolder(const char* path) {
#ifdef _WIN32
    constexpr const char* kVariable = "TMP";
#else
    constexpr const char* kVariable = "TMPDIR";
#endif
    if (path) {
        SetEnvironment(kVariable, path);
    } else {
        UnsetEnvironment(kVariable);
    }
}

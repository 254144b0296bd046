#pragma once

#include <optional>
#include <string>

// Where the running program lies; its directory is the default search directory.
class ProgramLocation {
public:
    virtual ~ProgramLocation() = default;
    // The executable's full path in CP932. Empty optional when it cannot be found or has no
    // CP932 form.
    virtual std::optional<std::string> ExecutablePath() const = 0;
};

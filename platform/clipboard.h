#pragma once

#include <optional>
#include <string>

// The system clipboard, read when the search key is taken from it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The clipboard's text in CP932. Empty optional when it holds no text, or text that CP932
    // cannot write (nothing is taken then rather than a changed text).
    virtual std::optional<std::string> Text() const = 0;
};

#pragma once

#include <string_view>

// Where the engines and commands show their modal messages. The GUI shows a message box
// with an OK button; the command line prints a line; tests record what was shown.
// Texts are CP932. An empty caption stands for the application's title.
class MessageReporter {
public:
    virtual ~MessageReporter() = default;
    virtual void ShowMessage(std::string_view text, std::string_view caption) = 0;
};

// The title a message without a caption is shown under.
inline constexpr std::string_view kApplicationTitle = "zanod";

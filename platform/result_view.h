#pragma once

#include <string_view>

// Shows the result text while it grows: the view's whole text is replaced and the window
// repainted after every line.
class ResultView {
public:
    virtual ~ResultView() = default;
    virtual void ShowResultText(std::string_view text) = 0;
};

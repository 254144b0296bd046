#pragma once

#include <array>
#include <string_view>

// The string table, UTF-8.
namespace strings {

inline constexpr std::string_view kAppTitle = "zanod";                    // 57344
inline constexpr std::string_view kUntitled = "Untitled";                 // 61443
inline constexpr std::string_view kIdle = "ﾚﾃﾞｨ";                         // the message pane at rest
inline constexpr std::string_view kAllFilesFilter = "すべてのﾌｧｲﾙ (*.*)";
inline constexpr std::string_view kNoSearchBar = "ダイアログバーを作成できません.";
// The key-state panes after the message pane, in order.
inline constexpr std::array<std::string_view, 4> kIndicators = {"ｶﾅ", "CAP", "NUM", "SCRL"};

}  // namespace strings

// A command's status-bar prompt and tooltip: the text before and after the line feed of its
// string. Both empty for a command without a prompt.
struct CommandPrompt {
    std::string_view prompt;
    std::string_view tooltip;
};
CommandPrompt PromptOf(int command);

#include "dialogs/jump_dlg.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "search/texts.h"

namespace {

// Blanks and tabs, an optional sign, decimal digits, blanks and tabs, and nothing else; a
// number that does not fit an int is no integer either.
std::optional<int> ParseInteger(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    const bool negative = text.front() == '-';
    if (text.front() == '+' || negative) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

CJumpDlg::CJumpDlg(MessageReporter& messages) : messages_(messages) {}

void CJumpDlg::OnInitDialog() {
    NumberText = std::to_string(Number);
    ChooseCount(0);
}

void CJumpDlg::OnLineRadio() { ChooseCount(0); }

void CJumpDlg::OnCharacterRadio() { ChooseCount(1); }

bool CJumpDlg::OnOK() {
    const std::optional<int> number = ParseInteger(NumberText);
    if (!number) {
        messages_.ShowMessage(texts::kMsgEnterInteger, kApplicationTitle);
        numberFocusRequested_ = true;
        return false;
    }
    Number = *number;
    if (Number >= 1) return true;
    numberFocusRequested_ = true;
    return false;
}

bool CJumpDlg::TakeNumberFocusRequest() { return std::exchange(numberFocusRequested_, false); }

void CJumpDlg::ChooseCount(int byCharacters) {
    ByCharacters = byCharacters;
    LineRadioOn = byCharacters == 0;
    CharacterRadioOn = byCharacters == 1;
    numberFocusRequested_ = true;
}

/*
 * A form's number is its index in the caller's vector, so the same vector must be passed until
 * Clear; known texts keep their numbers past the limit.
 */
#include "results/matched_text_forms.h"

#include "texts/cp932_texts.h"

std::size_t MatchedTextForms::FormOf(std::string_view text, std::vector<std::string>& forms) {
    if (const auto known = formOf_.find(text); known != formOf_.end()) return known->second;
    if (formOf_.size() == kMaxTexts) {
        if (!otherTexts_) {
            otherTexts_ = forms.size();
            forms.emplace_back(texts::kOtherMatchedTexts);
        }
        return *otherTexts_;
    }
    formOf_.emplace(std::string(text), forms.size());
    forms.emplace_back(text);
    return forms.size() - 1;
}

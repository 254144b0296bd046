/*
 * Turns the typed key into its spellings and compiles a pattern for each. forms_ and patterns_ run
 * in parallel by index, with form 0 the key as typed. ExpandForms relies on PrepareSearchKey
 * having reset forms_ to that one entry and loaded the variant table.
 */
#include "search/search_key.h"

#include "search/key_units.h"
#include "search/mbcs.h"
#include "texts/cp932_texts.h"

void SearchKey::PrepareSearchKey(const SearchSettings& settings, MessageReporter& messages) {
    const std::string_view key = UpToZeroByte(settings.SearchString);
    forms_.assign(1, std::string(key));
    if (variantTable_.LoadVariantTable(std::string(UpToZeroByte(settings.ItaijiPath)),
                                       InputEncodingOrCp932(settings.InputEncoding))) {
        if (settings.RegularExpression != 1) ExpandForms(key, messages);
    } else {
        // Without a table the key is searched alone and not cut, so it reports no key errors.
        messages.ShowMessage(texts::kMsgVariantFileMissing, texts::kCaptionError);
    }

    // patterns_ never shrinks, so entries past forms_.size() may be left from an earlier key and
    // do not belong to this one.
    if (patterns_.size() < forms_.size()) patterns_.resize(forms_.size());
    for (std::size_t form = 0; form < forms_.size(); ++form) CompileKeyPattern(forms_[form], patterns_[form]);
}

void SearchKey::ExpandForms(std::string_view key, MessageReporter& messages) {
    // How far each form's text has moved against the key through the replacements made in it.
    std::vector<std::ptrdiff_t> shifts(1, 0);
    bool stopped = false;
    auto expand = [&](KeyUnit unit) {
        if (stopped) return;
        variantTable_.LookupVariants(key.substr(unit.offset, unit.length), variants_);
        if (variants_.empty()) return;
        // Taken before any form is added, so this unit is not expanded again in its own results: 3
        // forms and 1 variant give 6.
        const std::size_t count = forms_.size();
        if (count * (variants_.size() + 1) > kMaxForms) {
            stopped = true;
            messages.ShowMessage(texts::kMsgTooManyKeyForms, texts::kCaptionKeyInput);
            return;
        }
        for (const std::string_view variant : variants_) {
            const std::ptrdiff_t growth =
                static_cast<std::ptrdiff_t>(variant.size()) - static_cast<std::ptrdiff_t>(unit.length);
            for (std::size_t i = 0; i < count; ++i) {
                std::string form = forms_[i];
                // Where a 2-byte unit became 4 bytes the shift is 2, so the unit at key offset 2
                // is replaced at 4.
                form.replace(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(unit.offset) + shifts[i]),
                             unit.length, variant);
                forms_.push_back(std::move(form));
                shifts.push_back(shifts[i] + growth);
            }
        }
    };
    auto reportError = [&](char byte) {
        messages.ShowMessage(std::string_view(&byte, 1), texts::kCaptionKeyInput);
    };
    CutKeyUnits(key, expand, reportError);
}

#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search/search_events.h"

// Hands every event to several consumers, in the order they were added (a printer and, beside
// it, whatever else follows the same search: the hits kept for the window, counts, a plot).
// Each event reaches every consumer; the answer is the strongest of theirs, Fail over Stop
// over Go.
class SearchEventsTee final : public SearchEvents {
public:
    SearchEventsTee() = default;
    SearchEventsTee(std::initializer_list<SearchEvents*> consumers) : consumers_(consumers) {}

    void Add(SearchEvents& consumer) { consumers_.push_back(&consumer); }

    void OnSearchStart() override {
        for (SearchEvents* consumer : consumers_) consumer->OnSearchStart();
    }
    Flow OnKey(std::span<const std::string> forms) override {
        return Each([&](SearchEvents& c) { return c.OnKey(forms); });
    }
    Flow OnFileStart(std::string_view path, TextEncoding encoding) override {
        return Each([&](SearchEvents& c) { return c.OnFileStart(path, encoding); });
    }
    Flow OnHit(const SearchHit& hit) override {
        return Each([&](SearchEvents& c) { return c.OnHit(hit); });
    }
    Flow OnGaijiCode(CharCode code) override {
        return Each([&](SearchEvents& c) { return c.OnGaijiCode(code); });
    }
    Flow OnGaijiNotation(CharCode code, std::string_view notation) override {
        return Each([&](SearchEvents& c) { return c.OnGaijiNotation(code, notation); });
    }
    Flow OnProgress(ProgressUnit unit, std::uint64_t done, std::uint64_t total) override {
        return Each([&](SearchEvents& c) { return c.OnProgress(unit, done, total); });
    }
    void OnFileRead(std::uint64_t bytes) override {
        for (SearchEvents* consumer : consumers_) consumer->OnFileRead(bytes);
    }
    Flow OnFileEnd() override {
        return Each([&](SearchEvents& c) { return c.OnFileEnd(); });
    }
    void OnSearchEnd() override {
        for (SearchEvents* consumer : consumers_) consumer->OnSearchEnd();
    }

private:
    template <class Event>
    Flow Each(Event event) {
        Flow answer = Flow::Go;
        for (SearchEvents* consumer : consumers_) {
            const Flow flow = event(*consumer);
            // Flow lists its answers from the weakest to the strongest.
            if (static_cast<int>(flow) > static_cast<int>(answer)) answer = flow;
        }
        return answer;
    }

    std::vector<SearchEvents*> consumers_;
};

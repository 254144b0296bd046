/*
 * Turns the calls of a search into lines of text in the order they come, so that a test can
 * compare a run as a whole. The handlers that return a Flow build their line and pass it to one
 * shared step, which stores it, tells the hook, counts it and picks the answer. The handlers that
 * return nothing, and the messages, add to the same lines but are not counted, so an event's
 * number is not its index in them.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_reporter.h"
#include "search/search_events.h"

// Writes every event, with everything it carries, and every message as one line of a log, and
// gives answer to the event numbered answerAt.
class FullLog final : public SearchEvents, public MessageReporter {
public:
    void ShowMessage(std::string_view text, std::string_view caption) override {
        lines.push_back("message " + std::string(caption) + ": " + std::string(text));
    }
    void OnSearchStart() override { lines.push_back("search"); }
    Flow OnKey(std::span<const std::string> forms) override {
        std::string line = "key";
        for (const std::string& form : forms) line += " " + form;
        return Event(line);
    }
    Flow OnFileStart(std::string_view path, TextEncoding) override { return Event("file " + std::string(path)); }
    Flow OnHit(const SearchHit& hit) override {
        std::string line = "hit " + std::to_string(hit.form);
        for (const std::size_t value : {hit.where.position, hit.where.headLength, hit.where.tailPosition,
                                        hit.where.tailLength, hit.textStart}) {
            line += " " + std::to_string(value);
        }
        for (const std::uint64_t value : {hit.firstLine, hit.lastLine, hit.recordBegin, hit.recordEnd, hit.hitBegin,
                                          hit.hitEnd}) {
            line += " " + std::to_string(value);
        }
        line += hit.where.paired ? " paired" : "";
        line += hit.firstInRecord ? " first" : "";
        line += " [" + std::string(hit.record.begin(), hit.record.end()) + "]";
        line += " [" + std::string(hit.location.begin(), hit.location.end()) + "]";
        return Event(line);
    }
    Flow OnProgress(ProgressUnit unit, std::uint64_t done, std::uint64_t total) override {
        return Event((unit == ProgressUnit::Files ? "files " : "bytes ") + std::to_string(done) + " of " +
                     std::to_string(total));
    }
    void OnFileRead(std::uint64_t bytes) override { lines.push_back("read " + std::to_string(bytes)); }
    Flow OnFileEnd() override { return Event("file end"); }
    void OnSearchEnd() override { lines.push_back("search end"); }

    std::vector<std::string> lines;
    std::size_t events = 0;
    // The largest size_t, a number no run reaches, so by default the answer is Go throughout.
    std::size_t answerAt = static_cast<std::size_t>(-1);
    Flow answer = Flow::Go;
    std::function<void(std::size_t event)> onEvent;

private:
    Flow Event(std::string line) {
        lines.push_back(std::move(line));
        if (onEvent) onEvent(events);
        // The number is compared before it is counted up: with answerAt 2 the third event gets the
        // answer, and those before and after it get Go. The hook has run by then, so it can still
        // change answer for the event it was told of.
        return events++ == answerAt ? answer : Flow::Go;
    }
};

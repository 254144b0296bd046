/*
 * Passes a matcher's hits in one record on singly, through one SearchHit rewritten for each, and
 * turns the way the search ended into a Flow.
 */
#include "search/record_hits.h"

#include "texts/cp932_texts.h"

namespace {

class HitReporter final : public HitSink {
public:
    HitReporter(SearchHit& hit, const CodePlace* places, SearchEvents& events)
        : hit_(hit), places_(places), events_(events) {}

    bool OnHits(std::span<const FormHit> hits) override {
        for (const FormHit& found : hits) {
            hit_.form = found.form;
            hit_.where = found.where;
            SetHitOffsets(hit_, places_);
            flow = events_.OnHit(hit_);
            hit_.firstInRecord = false;
            // False ends the matcher's search; flow keeps the answer that caused it.
            if (flow != Flow::Go) return false;
        }
        return true;
    }

    Flow flow = Flow::Go;

private:
    SearchHit& hit_;
    const CodePlace* places_;
    SearchEvents& events_;
};

}  // namespace

Flow ReportRecordHits(Matcher& matcher, SearchHit& hit, const CodePlace* places, SearchEvents& events,
                      MessageReporter& messages) {
    hit.firstInRecord = true;
    HitReporter reporter(hit, places, events);
    // FindHits is also false when OnHits refused more hits, but flow is then not Go; false with
    // flow still Go means the matcher itself failed, as when a regular expression search returns
    // an error.
    if (!matcher.FindHits(hit.record, reporter) && reporter.flow == Flow::Go) {
        messages.ShowMessage(matcher.Fault(), texts::kCaptionKeyInput);
        return Flow::Stop;
    }
    return reporter.flow;
}

#include "search/record_hits.h"

namespace {

class HitReporter final : public HitSink {
public:
    HitReporter(SearchHit& hit, const CodePlace* places, SearchEvents& events)
        : hit_(hit), places_(places), events_(events) {}

    bool OnFormHit(std::size_t form, const Hit& where) override {
        hit_.form = form;
        hit_.where = where;
        SetHitOffsets(hit_, places_);
        flow = events_.OnHit(hit_);
        hit_.firstInRecord = false;
        return flow == Flow::Go;
    }

    Flow flow = Flow::Go;

private:
    SearchHit& hit_;
    const CodePlace* places_;
    SearchEvents& events_;
};

}  // namespace

Flow ReportRecordHits(Matcher& matcher, SearchHit& hit, const CodePlace* places, SearchEvents& events) {
    hit.firstInRecord = true;
    HitReporter reporter(hit, places, events);
    matcher.FindHits(hit.record, reporter);
    return reporter.flow;
}

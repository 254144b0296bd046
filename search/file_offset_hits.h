#pragma once

#include "search/search_events.h"
#include "search/text_decoder.h"

// Where an engine reports the hits in a decoder's text: each hit goes on with its record's and
// its match's places turned into offsets in the file. The hits of a text whose places are the
// file's offsets go straight to the engine's consumer.
class FileOffsetHits final : public SearchEvents {
public:
    explicit FileOffsetHits(SearchEvents& events) : events_(events) {}

    // The consumer of the hits in the text of decoder, while it reads its file.
    SearchEvents& HitsOf(const TextDecoder& decoder) {
        decoder_ = &decoder;
        return decoder.Linear() ? events_ : *this;
    }

    Flow OnHit(const SearchHit& hit) override {
        SearchHit inFile = hit;
        inFile.recordBegin = decoder_->FileOffset(hit.recordBegin);
        inFile.recordEnd = decoder_->FileOffset(hit.recordEnd);
        inFile.hitBegin = decoder_->FileOffset(hit.hitBegin);
        inFile.hitEnd = decoder_->FileOffset(hit.hitEnd);
        return events_.OnHit(inFile);
    }

private:
    SearchEvents& events_;
    const TextDecoder* decoder_ = nullptr;
};

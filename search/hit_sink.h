#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "search/find_hits.h"

// A hit of one key form.
struct FormHit {
    std::size_t form = 0;
    Hit where;
};

// Takes the hits a matcher finds in a record, a batch at a time, in their order.
class HitSink {
public:
    // False stops the matcher; the hits of the batch after the one that stopped it are not
    // taken.
    virtual bool OnHits(std::span<const FormHit> hits) = 0;

protected:
    ~HitSink() = default;
};

// Gathers a matcher's hits of a record and hands them to the sink a batch at a time, so that
// a record of many hits costs the matcher one call per batch and holds little.
class HitBatch {
public:
    void Start(HitSink& sink) {
        sink_ = &sink;
        count_ = 0;
    }
    // False once the sink has stopped the matcher.
    bool Add(std::size_t form, const Hit& hit) {
        hits_[count_++] = {form, hit};
        return count_ < kSize || Flush();
    }
    // Hands on the hits gathered; the matcher calls it at the record's end.
    bool Flush() {
        const std::size_t count = count_;
        count_ = 0;
        return count == 0 || sink_->OnHits(std::span<const FormHit>(hits_.data(), count));
    }

private:
    static constexpr std::size_t kSize = 64;
    std::array<FormHit, kSize> hits_;  // made once, with the matcher
    std::size_t count_ = 0;
    HitSink* sink_ = nullptr;
};

#include "app/template_layout.h"

#include <algorithm>
#include <map>

namespace template_layout {
namespace {

// A drop-down combo box's template height is that of its open list; shut, it is one line.
constexpr int kShutComboUnits = 12;

struct AxisNeed {
    Span span;
    int least;
};

// The pixel position of each coordinate where a control starts or ends, or the template's
// area ends: the plain conversion of the step from the coordinate before, or more where a
// control ending here needs it.
std::map<int, int> StretchAxis(const std::vector<AxisNeed>& needs, int extent, const Conversion& toPixels) {
    std::map<int, int> pixels{{0, toPixels(0)}, {extent, 0}};
    std::multimap<int, const AxisNeed*> endingAt;
    for (const AxisNeed& need : needs) {
        pixels.emplace(need.span.start, 0);
        pixels.emplace(need.span.start + need.span.length, 0);
        endingAt.emplace(need.span.start + need.span.length, &need);
    }
    for (auto at = std::next(pixels.begin()); at != pixels.end(); ++at) {
        const auto before = std::prev(at);
        at->second = before->second + toPixels(at->first) - toPixels(before->first);
        const auto [first, last] = endingAt.equal_range(at->first);
        for (auto ending = first; ending != last; ++ending) {
            const AxisNeed& need = *ending->second;
            if (need.span.length > 0) at->second = std::max(at->second, pixels.at(need.span.start) + need.least);
        }
    }
    return pixels;
}

int End(Span span) { return span.start + span.length; }

bool Overlap(Span a, Span b) { return a.start < End(b) && b.start < End(a); }

bool Holds(Span outer, Span inner) { return outer.start <= inner.start && End(inner) <= End(outer); }

// Cuts the span at the edge of the other, on the side where the other lies.
void GiveWay(Span& span, Span other) {
    if (span.start < other.start) {
        span.length = other.start - span.start;
    } else {
        const int end = End(span);
        span.start = std::min(End(other), end);
        span.length = end - span.start;
    }
}

// A yielding item's box that overlaps another's, where neither frames the other, gives way on
// the axis where they overlap the least.
std::vector<Item> GiveWayWhereTheyOverlap(std::span<const Item> given) {
    std::vector<Item> items(given.begin(), given.end());
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        if (!item.yields) continue;
        for (std::size_t j = 0; j < given.size(); ++j) {
            const Item& other = given[j];
            if (i == j || !Overlap(item.x, other.x) || !Overlap(item.y, other.y)) continue;
            if (other.frames && Holds(other.x, item.x) && Holds(other.y, item.y)) continue;
            const int acrossX = std::min(End(item.x), End(other.x)) - std::max(item.x.start, other.x.start);
            const int acrossY = std::min(End(item.y), End(other.y)) - std::max(item.y.start, other.y.start);
            if (acrossY <= acrossX) {
                GiveWay(item.y, other.y);
            } else {
                GiveWay(item.x, other.x);
            }
        }
    }
    return items;
}

// Where an item starts and how far it reaches on one axis.
std::pair<int, int> Place(const std::map<int, int>& pixels, Span span, int least, bool fills,
                          const Conversion& toPixels) {
    const int start = pixels.at(span.start);
    if (fills) return {start, pixels.at(span.start + span.length) - start};
    const int own = toPixels(span.start + span.length) - toPixels(span.start);
    return {start, std::max(own, least)};
}

}  // namespace

Item ItemOf(const ControlSpec& spec, int leastWidth, int leastHeight) {
    const int height = spec.kind == ControlKind::DropDownCombo ? kShutComboUnits : spec.height;
    const bool label = spec.kind == ControlKind::Label || spec.kind == ControlKind::RightLabel;
    const bool group = spec.kind == ControlKind::GroupBox;
    return {{spec.x, spec.width}, {spec.y, height}, leastWidth, leastHeight, label || group, label, group};
}

Layout LayOut(std::span<const Item> given, int width, int height, const Conversion& xToPixels,
              const Conversion& yToPixels) {
    const std::vector<Item> items = GiveWayWhereTheyOverlap(given);
    std::vector<AxisNeed> across, down;
    for (const Item& item : items) {
        across.push_back({item.x, item.leastWidth});
        down.push_back({item.y, item.leastHeight});
    }
    const std::map<int, int> xs = StretchAxis(across, width, xToPixels);
    const std::map<int, int> ys = StretchAxis(down, height, yToPixels);
    Layout layout{{}, xs.rbegin()->second, ys.rbegin()->second};
    for (const Item& item : items) {
        const auto [x, w] = Place(xs, item.x, item.leastWidth, item.fills, xToPixels);
        const auto [y, h] = Place(ys, item.y, item.leastHeight, item.fills, yToPixels);
        layout.boxes.push_back({x, y, w, h});
    }
    return layout;
}

}  // namespace template_layout

#pragma once

#include <functional>
#include <span>
#include <vector>

#include "res/dialog_templates.h"

// Places a template's controls in pixels when the toolkit draws some of them larger than the
// template's dialog units allow (a GTK combo box is taller than a Windows one, a text wider).
//
// Each axis is stretched where a control needs more room: the pixel position of every
// template coordinate grows from the plain conversion by what the controls that end there
// need. A control keeps its template neighbours in the same order and at the same sides, and
// two controls whose template boxes do not overlap never overlap in pixels. Where everything
// fits, the layout is the plain conversion.
namespace template_layout {

// A span of one axis.
struct Span {
    int start = 0, length = 0;
};

struct Item {
    // The template box, in dialog units. No room is made for a control on an axis where its
    // box is empty.
    Span x, y;
    // The pixels the control needs at least.
    int leastWidth, leastHeight;
    // Whether the control takes the whole stretched box (a label, a group box), or keeps
    // its own size (the larger of its template size and the least size) at the box's start.
    bool fills;
    // Whether its box gives way to another control's that it overlaps (a label's box may
    // reach into the next control's by a unit where its text does not).
    bool yields = false;
    // Whether it frames the controls its box holds (a group box).
    bool frames = false;
};

struct Box {
    int x, y, width, height;
    bool operator==(const Box&) const = default;
};

struct Layout {
    std::vector<Box> boxes;  // one for each item, in the items' order
    int width, height;       // the whole template's area
};

// A template's control as an item: a drop-down combo box is as high as it is shut, labels and
// group boxes fill their boxes, labels yield and group boxes frame.
Item ItemOf(const ControlSpec& spec, int leastWidth, int leastHeight);

// Converts a coordinate of one axis, in dialog units, into pixels as the template's font
// gives them.
using Conversion = std::function<int(int)>;

Layout LayOut(std::span<const Item> items, int width, int height, const Conversion& xToPixels,
              const Conversion& yToPixels);

}  // namespace template_layout

#include "app/template_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/dialog_templates.h"

namespace {

using template_layout::Box;
using template_layout::Item;
using template_layout::ItemOf;
using template_layout::LayOut;

const auto kTwice = [](int units) { return 2 * units; };
const auto kThrice = [](int units) { return 3 * units; };

TEST(TemplateLayoutTest, WhatFitsIsThePlainConversion) {
    const std::vector<Item> items{
        {{10, 20}, {5, 10}, 40, 20, false},
        {{40, 30}, {5, 10}, 10, 10, true},
        {{10, 60}, {30, 20}, 0, 0, true},
    };
    const auto layout = LayOut(items, 100, 60, kTwice, kThrice);
    EXPECT_EQ(layout.boxes, (std::vector<Box>{{20, 15, 40, 30}, {80, 15, 60, 30}, {20, 90, 120, 60}}));
    EXPECT_EQ(layout.width, 200);
    EXPECT_EQ(layout.height, 180);
}

// A combo box at the top needs 40 pixels where its template gives 20: what lies below it moves
// down by the 20 more, a label beside it fills the taller row, a button keeps its own size
// and a frame around them all grows with them.
TEST(TemplateLayoutTest, AControlThatNeedsMoreRoomPushesWhatFollowsIt) {
    const std::vector<Item> items{
        {{10, 20}, {10, 10}, 0, 40, false},   // the combo box
        {{40, 20}, {10, 10}, 0, 10, true},    // a label beside it
        {{10, 20}, {24, 8}, 0, 10, true},     // a label below it
        {{40, 20}, {24, 10}, 0, 30, false},   // a button below the label beside it
        {{5, 60}, {5, 40}, 0, 0, true},       // a group box around them all
    };
    const auto layout = LayOut(items, 70, 50, kTwice, kTwice);
    EXPECT_EQ(layout.boxes, (std::vector<Box>{
                                {20, 20, 40, 40},
                                {80, 20, 40, 40},
                                {20, 68, 40, 16},
                                {80, 68, 40, 30},
                                {10, 10, 120, 110},
                            }));
    EXPECT_EQ(layout.height, 130);
    EXPECT_EQ(layout.width, 140);
}

TEST(TemplateLayoutTest, ATextWiderThanItsBoxPushesWhatStandsRightOfIt) {
    const std::vector<Item> items{
        {{10, 20}, {0, 10}, 70, 0, true},
        {{30, 10}, {0, 10}, 0, 0, false},
        {{10, 10}, {12, 10}, 0, 0, false},
    };
    const auto layout = LayOut(items, 50, 22, kTwice, kTwice);
    EXPECT_EQ(layout.boxes, (std::vector<Box>{{20, 0, 70, 20}, {90, 0, 20, 20}, {20, 24, 20, 20}}));
    EXPECT_EQ(layout.width, 130);
}

// A label whose box reaches a unit into the combo box below it gives way to it; a label in a
// group box stays framed by it.
TEST(TemplateLayoutTest, ALabelGivesWayToAControlItsBoxReachesInto) {
    const std::vector<Item> items{
        {{10, 40}, {10, 11}, 0, 10, true, true},       // the label
        {{12, 30}, {20, 10}, 0, 30, false},            // the combo box a unit into it
        {{0, 60}, {0, 40}, 0, 0, true, false, true},   // a group box around both
    };
    const auto layout = LayOut(items, 60, 40, kTwice, kTwice);
    EXPECT_EQ(layout.boxes[0], (Box{20, 20, 80, 20}));
    EXPECT_EQ(layout.boxes[1], (Box{24, 40, 60, 30}));
    EXPECT_EQ(layout.boxes[2], (Box{0, 0, 120, 90}));
}

bool Before(int startA, int lengthA, int startB) { return startA + lengthA <= startB; }

bool Frames(const Item& outer, const Item& inner) {
    return outer.frames && inner.x.start >= outer.x.start && inner.y.start >= outer.y.start &&
           inner.x.start + inner.x.length <= outer.x.start + outer.x.length &&
           inner.y.start + inner.y.length <= outer.y.start + outer.y.length;
}

// Every template, with its controls as large as a toolkit might draw them: what lies apart
// in the template lies apart in pixels, on the same side, and a group box still holds what
// it framed.
TEST(TemplateLayoutTest, EveryTemplateKeepsItsControlsApartAndInOrder) {
    const DialogSpec* dialogs[] = {&VersionInfoDialog(), &SearchBarDialog(), &SearchDriveDialog(),
                                   &SearchEnvDialog(), &JumpDialog()};
    struct Growth {
        int comboHeight, labelCharWidth, checkSize;
    } growths[] = {{20, 10, 14}, {34, 17, 20}, {60, 30, 40}};
    for (const DialogSpec* dialog : dialogs) {
        for (const Growth& growth : growths) {
            std::vector<Item> items;
            for (const ControlSpec& spec : dialog->controls) {
                const bool combo = spec.kind == ControlKind::DropDownCombo;
                const bool check = spec.kind == ControlKind::CheckBox;
                const int textWidth = static_cast<int>(spec.text.size()) / 3 * growth.labelCharWidth;
                items.push_back(ItemOf(spec, check ? growth.checkSize : textWidth,
                                   combo ? growth.comboHeight : check ? growth.checkSize : 16));
            }
            const auto layout = LayOut(items, dialog->width, dialog->height, kTwice, kTwice);
            const std::string what = std::string(dialog->caption) + " at " + std::to_string(growth.comboHeight);
            for (std::size_t a = 0; a < items.size(); ++a) {
                const Item& ia = items[a];
                const Box& pa = layout.boxes[a];
                EXPECT_GE(pa.width, ia.leastWidth) << what << " control " << a;
                EXPECT_GE(pa.height, ia.leastHeight) << what << " control " << a;
                EXPECT_LE(pa.x + pa.width, layout.width) << what << " control " << a;
                EXPECT_LE(pa.y + pa.height, layout.height) << what << " control " << a;
                for (std::size_t b = 0; b < items.size(); ++b) {
                    const Item& ib = items[b];
                    const Box& pb = layout.boxes[b];
                    if (Before(ia.x.start, ia.x.length, ib.x.start)) {
                        EXPECT_LE(pa.x + pa.width, pb.x) << what << " controls " << a << ", " << b;
                    }
                    if (Before(ia.y.start, ia.y.length, ib.y.start)) {
                        EXPECT_LE(pa.y + pa.height, pb.y) << what << " controls " << a << ", " << b;
                    }
                    if (Frames(ia, ib)) {
                        EXPECT_TRUE(pb.x >= pa.x && pb.y >= pa.y && pb.x + pb.width <= pa.x + pa.width &&
                                    pb.y + pb.height <= pa.y + pa.height)
                            << what << " group " << a << " lost " << b;
                    } else if (a < b && !Frames(ib, ia)) {
                        const bool apart = pa.x + pa.width <= pb.x || pb.x + pb.width <= pa.x ||
                                           pa.y + pa.height <= pb.y || pb.y + pb.height <= pa.y;
                        EXPECT_TRUE(apart) << what << " controls " << a << ", " << b << " overlap";
                    }
                }
            }
        }
    }
}

}  // namespace

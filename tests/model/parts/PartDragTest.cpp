#include "model/parts/PartList.h"

#include "PartFixture.h"

#include "model/nets/NetList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

/// Everything the display list holds, with visibility and place.
using Snapshot = std::vector<std::tuple<int, int, int, int, int, int, bool, int, int, int, int>>;

Snapshot snapshot(const CDisplayList& dl) {
    Snapshot s;
    for (int layer = 0; layer < MAX_LAYERS; ++layer)
        for (const dl_element* el : dl.GetLayerElements(layer))
            s.emplace_back(layer, el->m_id.type, el->m_id.st, el->m_id.i, el->m_id.sst, el->m_id.ii,
                           el->visible, el->x, el->y, el->x2, el->y2);
    std::ranges::sort(s);
    return s;
}

/// U1 with pin 1 in net N1 and three ratlines: two starting at U1.1 (to R1.1 and R2.1) and
/// one ending there (from R3.1). Q1's two pins are joined by a one-segment connection.
struct DragBoard : PartBoard {
    CNetList nlist{&dlist, &plist};
    cpart& u1 = Add("A", {0, 0});
    cpart& r1 = Add("R1", {5000000, 0});
    cpart& r2 = Add("R2", {5000000, 5000000});
    cpart& r3 = Add("R3", {-5000000, 5000000}, 1, 90);
    cpart& q1 = Add("Q1", {0, -5000000});
    cnet* n1 = nullptr;
    cnet* n2 = nullptr;

    DragBoard() {
        plist.SetNetList(&nlist);
        nlist.SetNumCopperLayers(4);
        n1 = nlist.AddNet("N1", 4, 0, 0, 0);
        for (const char* ref : {"A", "R1", "R2", "R3"})
            nlist.AddPinToNet(*n1, ref, "1", false);
        nlist.AddPinToPinConnection(*n1, 0, 1);
        nlist.AddPinToPinConnection(*n1, 0, 2);
        nlist.AddPinToPinConnection(*n1, 3, 0);
        n2 = nlist.AddNet("N2", 2, 0, 0, 0);
        nlist.AddPinToNet(*n2, "Q1", "1", false);
        nlist.AddPinToNet(*n2, "Q1", "2", false);
        nlist.AddPinToPinConnection(*n2, 0, 1);
    }
};

TEST(PartDragTest, EveryConnectionEndAtAPinGetsItsRatline) {
    DragBoard board;
    ASSERT_EQ(board.u1.m_arrPartPins[0].net, board.n1);
    const Point offset = board.plist.GetPinPoint(board.u1, 0); // the part is at the origin
    // Three connections at one pin of a part with two pins: more than twice its pins' count.
    EXPECT_EQ(board.plist.GetDragRatlines(board.u1),
              (std::vector<PartDragRatline>{{board.plist.GetPinPoint(board.r1, 0), offset},
                                            {board.plist.GetPinPoint(board.r2, 0), offset},
                                            {board.plist.GetPinPoint(board.r3, 0), offset}}));
    EXPECT_TRUE(board.plist.GetDragRatlines(board.u1, true, 3).empty());
    EXPECT_EQ(board.plist.GetDragRatlines(board.u1, true, 4).size(), 3u);
    // A one-segment trace between two pins of the part moves with it.
    EXPECT_TRUE(board.plist.GetDragRatlines(board.q1).empty());
    board.n1->visible = false;
    EXPECT_TRUE(board.plist.GetDragRatlines(board.u1).empty());
}

TEST(PartDragTest, StartingAndCancellingAPartDragLeavesTheElementsAsTheyWere) {
    DragBoard board;
    for (cpart* part : {&board.u1, &board.q1}) {
        const Snapshot before = snapshot(board.dlist);
        board.plist.StartDraggingPart(*part, true);
        EXPECT_EQ(board.dlist.GetDragMode(), DRAG_LINES);
        for (const part_pin& pin : part->m_arrPartPins)
            for (const dl_element* el : pin.dl_els)
                if (el)
                    EXPECT_FALSE(el->visible);
        EXPECT_TRUE(part->dl_sel->visible);
        cnet& net = part == &board.u1 ? *board.n1 : *board.n2;
        for (const cconnect& c : net.connect)
            EXPECT_FALSE(c.seg[0].dl_el->visible);
        EXPECT_NE(snapshot(board.dlist), before);

        board.plist.CancelDraggingPart(*part);
        EXPECT_EQ(snapshot(board.dlist), before);
    }
    // The other net's trace was never touched.
    EXPECT_TRUE(board.n2->connect[0].seg[0].dl_el->visible);
}

TEST(PartDragTest, StartingAndCancellingATextDragLeavesTheElementsAsTheyWere) {
    DragBoard board;
    const TextPlacement& v = board.fp->value_text;
    board.plist.SetValue(board.u1, "B", v.x, v.y, v.angle, v.size, v.stroke_width, true);
    const Snapshot before = snapshot(board.dlist);

    board.plist.StartDraggingRefText(board.u1);
    ASSERT_FALSE(board.u1.ref_text_stroke.empty());
    for (const stroke& s : board.u1.ref_text_stroke)
        EXPECT_FALSE(s.dl_el->visible);
    for (const stroke& s : board.u1.value_stroke)
        EXPECT_TRUE(s.dl_el->visible);
    board.plist.CancelDraggingRefText(board.u1);
    EXPECT_EQ(snapshot(board.dlist), before);

    board.plist.StartDraggingValue(board.u1);
    for (const stroke& s : board.u1.value_stroke)
        EXPECT_FALSE(s.dl_el->visible);
    board.plist.CancelDraggingValue(board.u1);
    EXPECT_EQ(snapshot(board.dlist), before);
}

} // namespace

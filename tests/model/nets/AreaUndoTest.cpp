/*
 * Checks that area undo records bring back a net's copper areas exactly. A fixture builds one net
 * with three areas, and each test takes a snapshot of the outlines, makes a record, edits the net,
 * runs the undo and compares with the snapshot. A record of a modified or deleted area has to be
 * made before the edit, because it holds the outline as it is at that moment. Two tests hand
 * records straight to the callback instead of going through the undo list.
 */
#include "AreaFixture.h"

#include "foundation/undo/UndoList.h"
#include "model/nets/AreaUndo.h"

#include <gtest/gtest.h>

namespace {

/// Everything of an area outline that undo must bring back.
struct Outline {
    int layer = 0;
    int hatch = 0;
    id owner;
    std::vector<undo_area_corner> corners;
    friend bool operator==(const Outline& a, const Outline& b) {
        return a.layer == b.layer && a.hatch == b.hatch && a.owner == b.owner &&
               std::ranges::equal(a.corners, b.corners, [](const auto& p, const auto& q) {
                   // Side styles are compared too, so an arc that came back as a straight side
                   // between the same corners would fail.
                   return p.x == q.x && p.y == q.y && p.end_contour == q.end_contour &&
                          p.side_style == q.side_style;
               });
    }
};

Outline outline_of(const carea& a) {
    const CPolyLine& poly = *a.poly;
    Outline o{poly.GetLayerNumber(), poly.GetHatch(), poly.GetOwnerId(), {}};
    // Walks all contours in one run; the end flag on each corner keeps an outline and its holes
    // apart.
    for (int ic = 0; ic < poly.CountCorners(); ++ic)
        o.corners.push_back({poly.GetCornerX(ic), poly.GetCornerY(ic), poly.IsContourEnd(ic),
                             static_cast<int>(poly.GetSideStyle(ic))});
    return o;
}

std::vector<Outline> outlines_of(const cnet& net) {
    std::vector<Outline> outlines;
    for (const carea& a : net.area)
        outlines.push_back(outline_of(a));
    return outlines;
}

// Area 0 is a bottom square, area 1 the top outline with arcs and a hole, area 2 a small top
// square. Area 1 has a neighbour on both sides, so a wrong index shows up as a changed neighbour.
struct AreaUndoTest : ::testing::Test, AreaFixture {
    AreaUndoTest() : net(Net("GND", {{"U1", "1"}})) {
        Rectangle(net, BOT, 0, 0, 4 * mm, 4 * mm, CPolyLine::DIAGONAL_FULL);
        // Top: an outline with an arc side around U1.1, with a hole.
        const int ia = nets.NewArea(net, TOP, -2 * mm, -2 * mm, CPolyLine::DIAGONAL_EDGE);
        nets.AddAreaCorner(net, ia, 2 * mm, -2 * mm, 0, false);
        nets.AddAreaCorner(net, ia, 3 * mm, mm, static_cast<int>(SideStyle::ARC_CW), false);
        nets.AddAreaCorner(net, ia, -2 * mm, 2 * mm, 0, false);
        nets.CloseArea(net, ia, static_cast<int>(SideStyle::ARC_CCW));
        // The contour before is closed, so this corner starts a new one: three corners of a hole,
        // which leaves U1.1 at (0, 0) in copper.
        nets.AddAreaCorner(net, ia, mm / 2, mm / 2, 0, false);
        nets.AddAreaCorner(net, ia, mm, mm / 2, 0, false);
        nets.AddAreaCorner(net, ia, mm, mm, 0, false);
        nets.CloseArea(net, ia, 0);
        Rectangle(net, TOP, 5 * mm, 5 * mm, 6 * mm, 6 * mm);
    }

    void Push(int ia, int type) {
        std::unique_ptr<undo_area> record = nets.MakeAreaUndoRecord(net, ia, type);
        // Read before the call, since the order in which arguments are evaluated is unspecified
        // and the record may already have been moved from.
        const int size = record->SizeInBytes();
        undo.AddItem(type, std::move(record), &CNetList::AreaUndoCallback, size);
    }
    void UndoEvent() {
        while (undo.UndoLastItem()) {
        }
    }

    cnet& net;
    // A member of the derived fixture is destroyed before its bases, so the records left here go
    // before the net list they point at.
    CUndoList undo{100};
};

TEST_F(AreaUndoTest, RecordHeadsAndCorners) {
    const std::unique_ptr<undo_area> head = nets.MakeAreaUndoRecord(net, 1, UNDO_AREA_ADD);
    EXPECT_EQ(head->nlist, &nets);
    EXPECT_EQ(head->net_name, "GND");
    EXPECT_EQ(head->iarea, 1);
    EXPECT_TRUE(head->corner.empty());

    // A delete record carries the outline: 4 outer corners and 3 of the hole make 7, while the
    // head of an added area has none.
    const std::unique_ptr<undo_area> full = nets.MakeAreaUndoRecord(net, 1, UNDO_AREA_DELETE);
    EXPECT_EQ(full->layer, TOP);
    EXPECT_EQ(full->hatch, CPolyLine::DIAGONAL_EDGE);
    EXPECT_EQ(full->w, 1);
    EXPECT_EQ(full->sel_box, 254000);
    EXPECT_EQ(full->corner.size(), 7u);
    EXPECT_GT(full->SizeInBytes(), head->SizeInBytes());

    // A hole still being drawn is left out.
    nets.AddAreaCorner(net, 1, -mm, -mm, 0, false);
    nets.AddAreaCorner(net, 1, -mm / 2, -mm, 0, false);
    EXPECT_EQ(nets.MakeAreaUndoRecord(net, 1, UNDO_AREA_MODIFY)->corner.size(), 7u);
}

TEST_F(AreaUndoTest, UndoingAnAddedAreaRemovesIt) {
    const std::vector<Outline> before = outlines_of(net);
    undo.NewEvent();
    const int ia = Rectangle(net, INNER1, 0, 0, mm, mm);
    // Pushed after drawing, because the index is known only then and undoing an addition needs no
    // outline.
    Push(ia, UNDO_AREA_ADD);
    UndoEvent();
    EXPECT_EQ(outlines_of(net), before);
}

TEST_F(AreaUndoTest, UndoingAModifiedAreaRestoresItsOutlineAndContacts) {
    const std::vector<Outline> before = outlines_of(net);
    ASSERT_EQ(net.area[1].pins.size(), 1u);
    undo.NewEvent();
    Push(1, UNDO_AREA_MODIFY);
    nets.MoveAreaCorner(net, 1, 0, 5 * mm, -2 * mm);
    nets.InsertAreaCorner(net, 1, 1, 4 * mm, -3 * mm, 0);
    nets.FindAreaContacts(net, 1);
    // The pin must really be lost here; otherwise the size check after the undo would pass without
    // a new search.
    ASSERT_TRUE(net.area[1].pins.empty());

    UndoEvent();
    EXPECT_EQ(outlines_of(net), before);
    EXPECT_EQ(net.area[1].pins.size(), 1u) << "contacts are found again";
    EXPECT_EQ(net.area[1].pins.at(0).thermal->m_id, id(ID_NET, ID_AREA, 1, ID_PIN_THERMAL, 0));
}

TEST_F(AreaUndoTest, UndoingAWholeNetRecreatesEveryAreaInItsPlace) {
    const std::vector<Outline> before = outlines_of(net);
    // As the board editor records a change of all the net's areas.
    undo.NewEvent();
    // Undo runs from the last record back: first everything is cleared, then areas 0, 1 and 2
    // return in rising order, each finding its index free.
    for (int ia = net.NumAreas() - 1; ia >= 0; --ia)
        Push(ia, UNDO_AREA_DELETE);
    Push(0, UNDO_AREA_CLEAR_ALL);
    nets.DeleteArea(net, 1);
    // The net has three areas again, so a check of the count alone would miss the change.
    Rectangle(net, INNER1, 0, 0, mm, mm);

    UndoEvent();
    EXPECT_EQ(outlines_of(net), before);
    // Sides 0 to 3 are the outer contour and 4 to 6 the hole, so this is the last side of the
    // hole.
    EXPECT_EQ(net.area[1].poly->GetSideElements().at(6)->m_id.i, 1);
}

TEST_F(AreaUndoTest, RecordOfAContourTooShortToCloseLeavesTheNextAreaAlone) {
    const std::vector<Outline> before = outlines_of(net);
    auto record = std::make_unique<undo_area>();
    record->nlist = &nets;
    record->net_name = "GND";
    record->iarea = 1;
    record->layer = TOP;
    // The first contour ends after two corners and cannot close, which drops the new area. Index 1
    // then means the old area again, and the three corners that follow must not be added to it.
    record->corner = {{0, 0, false, 0},
                      {mm, 0, true, 0},
                      {mm, mm, false, 0},
                      {2 * mm, mm, false, 0},
                      {2 * mm, 2 * mm, true, 0}};
    CNetList::AreaUndoCallback(UNDO_AREA_DELETE, std::move(record), true);
    EXPECT_EQ(outlines_of(net), before);
}

TEST_F(AreaUndoTest, RecordsOfAGoneNetOrDroppedUnusedChangeNothing) {
    const std::vector<Outline> before = outlines_of(net);
    // With the flag false the record is only dropped; carried out, it would have removed all three
    // areas.
    CNetList::AreaUndoCallback(UNDO_AREA_CLEAR_ALL, nets.MakeAreaUndoRecord(net, 0, 2), false);
    EXPECT_EQ(outlines_of(net), before);

    cnet& other = Net("OTHER", {});
    Rectangle(other, TOP, 0, 0, mm, mm);
    std::unique_ptr<undo_area> record = nets.MakeAreaUndoRecord(other, 0, UNDO_AREA_MODIFY);
    // The record outlives its net, so the callback has to cope with a net name that is no longer
    // found.
    nets.RemoveNet(other);
    CNetList::AreaUndoCallback(UNDO_AREA_MODIFY, std::move(record), true);
    EXPECT_EQ(outlines_of(net), before);
}

} // namespace

/*
 * Checks the editing of traces on one net: routing ratlines piece by piece, changing layers and
 * widths, merging, deleting, tidying, and moving vertices and ends. The Traces fixture builds a
 * net of four pins, and its helpers create a connection and return the index that the edits take.
 * Segment i runs from vertex i to vertex i + 1, so most checks read the segment layers in order
 * and then the vertices between them. Indices are positions: removing a connection shifts the
 * later ones down, and inserting or merging segments renumbers those behind.
 */
#include "NetFixture.h"

#include "foundation/display/DisplayList.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {

constexpr Length W = 200000;

struct Traces : ::testing::Test, NetFixture {
    /// A net of the pins U1.1 (through, 0 0), U1.2 (through, 1000000 0), R1.1 (top pad,
    /// 5000000 0) and C1.1 (bottom pad, 0 5000000).
    Traces() : net(*nets.AddNet("N", 4, 0, 0, 0)) {
        // This order fixes the pin indices used in the tests: 0 is U1.1, 1 is U1.2, 2 is R1.1 and
        // 3 is C1.1. Pins added by a test itself start at 4.
        for (const auto& [ref, pin] : {std::pair{"U1", "1"}, std::pair{"U1", "2"},
                                       std::pair{"R1", "1"}, std::pair{"C1", "1"}})
            nets.AddPinToNet(net, ref, pin, false);
    }

    // Adds one unrouted segment between two pins. The result is dereferenced unchecked, so both
    // pins must have a place on the board.
    int Ratline(int p1, int p2) { return *nets.AddPinToPinConnection(net, p1, p2); }

    /// A stub from pin p through the points, every segment on `layer`.
    int Stub(int p, std::vector<Point> points, int layer = LAY_TOP_COPPER) {
        // Vertex 0 is the pin, so point i of the list becomes vertex i + 1 at the far end of
        // segment i.
        const int ic = *nets.AddStubConnection(net, p);
        for (const Point& point : points)
            nets.AppendStubSegment(net, ic, point.x, point.y, layer, W);
        return ic;
    }

    std::vector<int> Layers(int ic) const {
        std::vector<int> layers;
        for (const cseg& s : net.connect.at(ic).seg)
            layers.push_back(s.layer);
        return layers;
    }

    cnet& net;
};

constexpr int RAT = LAY_RAT_LINE;
constexpr int TOP = LAY_TOP_COPPER;
constexpr int BOT = LAY_BOTTOM_COPPER;

// InsertSegment returns true when it put in a new vertex and a ratline remains behind it, and
// false when the point reached the vertex at the other end and the whole segment was routed.
TEST_F(Traces, RatlineIsRoutedPieceByPieceUpToItsEndPin) {
    const int ic = Ratline(0, 1);
    EXPECT_TRUE(
        nets.InsertSegment(net, ic, 0, 500000, 500000, TOP, W, RouteDirection::FromStart, true));
    EXPECT_EQ(Layers(ic), (std::vector{TOP, RAT}));
    EXPECT_FALSE(
        nets.InsertSegment(net, ic, 1, 1000000, 0, TOP, W, RouteDirection::FromStart, true));
    EXPECT_EQ(Layers(ic), (std::vector{TOP, TOP}));
    EXPECT_EQ(net.connect[ic].seg[1].width, W);
}

// C1.1 has its pad on the bottom layer, so a top segment cannot end on it. The new vertex lands on
// the pin's spot, and a ratline of zero length stays between the two to show that the connection
// is still open.
TEST_F(Traces, PadOfAnotherLayerIsNotReachedButGetsAVertexOnIt) {
    const int ic = Ratline(0, 3);
    nets.InsertSegment(net, ic, 0, 500000, 500000, TOP, W, RouteDirection::FromStart, true);
    EXPECT_TRUE(
        nets.InsertSegment(net, ic, 1, 0, 5000000, TOP, W, RouteDirection::FromStart, true));
    EXPECT_EQ(Layers(ic), (std::vector{TOP, TOP, RAT}));
    EXPECT_EQ(net.connect[ic].vtx[2].x, net.connect[ic].vtx[3].x);
}

TEST_F(Traces, APointNearerThanTenNanometresReachesTheVertex) {
    // The offsets count as a sum: 5 + 4 = 9 reaches the pin, while 5 + 5 = 10 does not, although
    // the straight distance is only about 7.
    for (const auto& [dx, dy, inserted] : {std::tuple{5, 4, false}, std::tuple{9, 0, false},
                                           std::tuple{5, 5, true}, std::tuple{10, 0, true}}) {
        const int ic = Ratline(0, 1);
        EXPECT_EQ(nets.InsertSegment(net, ic, 0, 1000000 - dx, dy, TOP, W,
                                     RouteDirection::FromStart, true),
                  inserted)
            << dx << " " << dy;
    }
}

// The same split seen from the other side: the ratline stays at the start pin and the routed piece
// joins the end pin.
TEST_F(Traces, RoutingFromTheEndRoutesThePieceAtTheEnd) {
    const int ic = Ratline(0, 1);
    EXPECT_TRUE(
        nets.InsertSegment(net, ic, 0, 500000, 500000, BOT, W, RouteDirection::FromEnd, true));
    EXPECT_EQ(Layers(ic), (std::vector{RAT, BOT}));
}

TEST_F(Traces, SegmentsOnPadOnlyPinsKeepThePinLayer) {
    struct Case {
        int p1, p2, layer;
        bool routed;
    };
    // The pad-only pin is the start in the first two rows and the end in the third, so both ends
    // of the segment are covered. The last row joins two through pins, which accept either layer.
    for (const Case& c : {Case{2, 0, BOT, false}, Case{2, 0, TOP, true}, Case{0, 3, TOP, false},
                          Case{0, 1, BOT, true}}) {
        const int ic = Ratline(c.p1, c.p2);
        EXPECT_EQ(nets.RouteSegment(net, ic, 0, c.layer, W), c.routed) << c.p1 << c.p2 << c.layer;
        // A refused segment must stay a ratline. ChangeSegmentLayer is then held to the same rule
        // as RouteSegment.
        EXPECT_EQ(net.connect[ic].seg[0].layer, c.routed ? c.layer : RAT);
        EXPECT_EQ(nets.ChangeSegmentLayer(net, ic, 0, c.layer), c.routed);
    }
}

TEST_F(Traces, ViasFollowLayerChangesAndTheirHolesStayWhenNotGiven) {
    const int ic = Stub(0, {{0, 1000000}, {1000000, 1000000}});
    // A reference into the vertex list, good only while no vertex is added or removed. The edits
    // below change widths and layers but keep the vertices.
    const cvertex& bend = net.connect[ic].vtx[1];
    EXPECT_FALSE(bend.HasVia());
    // Segment 0 stays on top and segment 1 goes to the bottom, so the vertex between them gains a
    // via of the default size.
    ASSERT_TRUE(nets.ChangeSegmentLayer(net, ic, 1, BOT));
    EXPECT_EQ(bend.via_w, DEFAULT_VIA_W);
    nets.SetSegmentWidths(net, ic, 1, 0, 800000, 0);
    EXPECT_EQ(bend.via_w, 800000);
    EXPECT_EQ(bend.via_hole_w, DEFAULT_VIA_HOLE_W) << "a hole of 0 leaves the hole unchanged";
    EXPECT_EQ(net.connect[ic].seg[1].width, W) << "a width of 0 leaves the width unchanged";
    // Setting the widths for the net also reaches vias that already exist, and here the hole is
    // given and does change.
    nets.SetNetWidths(net, 300000, 900000, 500000);
    EXPECT_EQ(bend.via_hole_w, 500000);
    EXPECT_EQ(net.connect[ic].seg[0].width, 300000);
    // Segment 1 becomes a ratline again. Only the top segment still needs the vertex, so the via
    // goes.
    nets.UnrouteSegmentOnly(net, ic, 1);
    EXPECT_FALSE(bend.HasVia());
}

TEST_F(Traces, RatlinesMergeWhereNothingHoldsTheVertex) {
    const int ic = Ratline(0, 1);
    // Three insertions leave ratlines to (0, 300000) and (300000, 300000), a top segment to
    // (600000, 300000) and a ratline to the end pin.
    nets.InsertSegment(net, ic, 0, 0, 300000, RAT, 0, RouteDirection::FromStart, true);
    nets.InsertSegment(net, ic, 1, 300000, 300000, RAT, 0, RouteDirection::FromStart, true);
    nets.InsertSegment(net, ic, 2, 600000, 300000, TOP, W, RouteDirection::FromStart, true);
    ASSERT_EQ(Layers(ic), (std::vector{RAT, RAT, TOP, RAT}));
    // The id returned names the merged segment, here 0. The second call finds no two ratlines side
    // by side and returns an empty id.
    EXPECT_EQ(nets.MergeRatlineSegments(net, ic), id(ID_NET, ID_CONNECT, ic, ID_SEL_SEG, 0));
    EXPECT_EQ(Layers(ic), (std::vector{RAT, TOP, RAT}));
    EXPECT_EQ(nets.MergeRatlineSegments(net, ic), id());
    // Unrouting the top segment puts three ratlines in a row. They merge into one at once, so the
    // id is that of segment 0 and not of the segment passed in.
    EXPECT_EQ(nets.UnrouteSegment(net, ic, 1), id(ID_NET, ID_CONNECT, ic, ID_SEL_SEG, 0));
    EXPECT_EQ(Layers(ic), (std::vector{RAT}));
}

TEST_F(Traces, ForcedViaOrTeeKeepsRatlinesApart) {
    const int ic = Ratline(0, 1);
    nets.InsertSegment(net, ic, 0, 0, 300000, RAT, 0, RouteDirection::FromStart, true);
    // Both neighbours of vertex 1 are ratlines, which call for no via. Only the force flag holds
    // it, and with it the vertex that merging would otherwise remove.
    nets.SetForcedVia(net, ic, 1, false);
    EXPECT_EQ(nets.MergeRatlineSegments(net, ic), id());
    EXPECT_EQ(net.connect[ic].vtx[1].via_w, DEFAULT_VIA_W);
    nets.ClearForcedVia(net, ic, 1, false);
    EXPECT_FALSE(net.connect[ic].vtx[1].HasVia());
}

TEST_F(Traces, DeletingTheLastSegmentOfAStub) {
    const int two = Stub(2, {{5000000, 1000000}, {6000000, 1000000}});
    nets.DeleteSegment(net, two, 0, true, false);
    EXPECT_EQ(net.connect[two].NumSegs(), 2) << "only the last segment can go";
    nets.DeleteSegment(net, two, 1, true, false);
    EXPECT_EQ(net.connect[two].NumSegs(), 1);
    nets.DeleteSegment(net, two, 0, true, false);
    EXPECT_EQ(net.NumCons(), 0) << "a stub left without segments goes";
    // The connection at index 0 went with its last segment, so the same index is now out of range.
    EXPECT_THROW(nets.DeleteSegment(net, 0, 0, true, false), std::out_of_range);
}

// Display ids contain the connection index. When the stub at 0 goes, the ratline moves from 1 to
// 0, and its elements must be given new ids or they would name a connection that is no longer
// there.
TEST_F(Traces, RemovingAConnectionRenumbersTheDisplayIdsOfTheOthers) {
    CDisplayList dlist(2540);
    CNetList drawn(&dlist, &parts);
    cnet& n = *drawn.AddNet("D", 2, 0, 0, 0);
    drawn.AddPinToNet(n, "U1", "1", false);
    drawn.AddPinToNet(n, "R1", "1", false);
    const int stub = *drawn.AddStubConnection(n, 1);
    drawn.AppendStubSegment(n, stub, 5000000, 1000000, TOP, W);
    const int ratline = *drawn.AddPinToPinConnection(n, 0, 1);
    ASSERT_NE(n.connect[ratline].seg[0].dl_el, nullptr);
    EXPECT_EQ(n.connect[ratline].seg[0].dl_el->m_id, id(ID_NET, ID_CONNECT, 1, ID_SEG, 0));
    drawn.DeleteSegment(n, stub, 0, true, false);
    ASSERT_EQ(n.NumCons(), 1);
    EXPECT_EQ(n.connect[0].seg[0].dl_el->m_id, id(ID_NET, ID_CONNECT, 0, ID_SEG, 0));
    EXPECT_EQ(n.connect[0].seg[0].dl_sel->m_id, id(ID_NET, ID_CONNECT, 0, ID_SEL_SEG, 0));
    drawn.RemoveConnection(n, 0, false);
    // Checks that the elements of both connections have left the display list, those of the
    // selection layer included.
    EXPECT_TRUE(dlist.GetLayerElements(TOP).empty());
    EXPECT_TRUE(dlist.GetLayerElements(RAT).empty());
    EXPECT_TRUE(dlist.GetLayerElements(LAY_SELECTION).empty());
}

TEST_F(Traces, TidyingRemovesWhatEditsLeftBehind) {
    struct Case {
        const char* what;
        std::vector<Point> points;
        std::vector<int> layers; ///< of the segments, one per point
        bool forced_end;
        std::optional<int> segments_left; ///< none: the stub goes
        const char* log;
    };
    // An empty log text means that tidying must leave the trace alone. Three pieces in line take
    // two merges, hence the message twice. A trace doubling back is also in line, but its second
    // segment runs the other way, so it is kept.
    const Case cases[] = {
        {"zero-length segment between plain vertices",
         {{0, 1000000}, {0, 1000000}, {1000000, 1000000}},
         {TOP, TOP, TOP},
         false,
         2,
         "net N: stub trace from U1.1: removing zero-length segment\r\n"},
        {"three colinear pieces",
         {{0, 1000000}, {0, 2000000}, {0, 3000000}},
         {TOP, TOP, TOP},
         false,
         1,
         "net N: stub trace from U1.1: combining colinear segments\r\n"
         "net N: stub trace from U1.1: combining colinear segments\r\n"},
        {"a trace doubling back", {{0, 2000000}, {0, 1000000}}, {TOP, TOP}, false, 2, ""},
        {"lone ratline to a free end",
         {{0, 1000000}},
         {RAT},
         false,
         std::nullopt,
         "net N: stub trace from U1.1: single unrouted segment and no end via, removed\r\n"},
        {"lone ratline to a via", {{0, 1000000}}, {RAT}, true, 1, ""},
    };
    for (const Case& c : cases) {
        // Index 0 is removed again and again because the rest move down after each removal.
        while (net.NumCons() > 0)
            nets.RemoveConnection(net, 0, false);
        const int ic = *nets.AddStubConnection(net, 0);
        for (std::size_t i = 0; i < c.points.size(); ++i)
            nets.AppendStubSegment(net, ic, c.points[i].x, c.points[i].y, c.layers[i], W);
        // With n segments the last vertex has index n, so this forces a via on the free end of the
        // stub.
        if (c.forced_end)
            nets.SetForcedVia(net, ic, net.connect[ic].NumSegs(), false);
        // A new log for each row, so that its whole text can be compared.
        StringLog log;
        nets.TidyConnection(net, &log);
        if (c.segments_left) {
            ASSERT_EQ(net.NumCons(), 1) << c.what;
            EXPECT_EQ(net.connect[0].NumSegs(), *c.segments_left) << c.what;
        } else {
            EXPECT_EQ(net.NumCons(), 0) << c.what;
        }
        EXPECT_EQ(log.Text(), c.log) << c.what;
    }
}

TEST_F(Traces, MovingATeeVertexTakesItsBranchesAlong) {
    const int trace = Ratline(0, 1);
    nets.InsertSegment(net, trace, 0, 500000, 1000000, TOP, W, RouteDirection::FromStart, true);
    nets.InsertSegment(net, trace, 1, 1000000, 0, TOP, W, RouteDirection::FromStart, true);
    const int branch = Stub(2, {{5000000, 1000000}, {500000, 1000000}}, BOT);
    // The tee is made by hand: both vertices get the same ID and the net list is told of it.
    // Writing the fields does not update the via, hence the call to UpdateVia.
    net.connect[trace].vtx[1].tee_ID = 5;
    net.connect[branch].vtx[2].tee_ID = 5;
    nets.AddTeeId(5);
    nets.UpdateVia(net, trace, 1, false);
    EXPECT_EQ(net.connect[trace].vtx[1].via_w, DEFAULT_VIA_W) << "the tee joins two layers";
    // The trace runs on top and the branch on the bottom, and they share one via, kept on the
    // trace vertex. Moving that vertex must carry along the branch end with the same tee ID, which
    // has no via of its own.
    nets.MoveVertex(net, trace, 1, 700000, 2000000);
    EXPECT_EQ(net.connect[branch].vtx[2].x, 700000);
    EXPECT_EQ(net.connect[branch].vtx[2].y, 2000000);
    EXPECT_FALSE(net.connect[branch].vtx[2].HasVia());

    // Removing the only branch clears the tee from the trace and from the list.
    nets.RemoveConnection(net, branch, false);
    EXPECT_EQ(net.connect[trace].vtx[1].tee_ID, 0);
    EXPECT_TRUE(nets.GetTeeIds().empty());
    // Without the branch both segments at the vertex are on top, so the via has no reason left.
    EXPECT_FALSE(net.connect[trace].vtx[1].HasVia());
}

TEST_F(Traces, ConnectionEndMovesToAnotherPinOfTheNet) {
    const int ic = Ratline(0, 1);
    // The flag true picks the end of the connection and false the start. The end vertex takes over
    // the position and pad layer of the new pin, which must belong to the net already: R1.2 does
    // not, so the call below throws.
    nets.ChangeConnectionEndPin(net, ic, true, *parts.FindPart("R1"), "1");
    EXPECT_EQ(net.connect[ic].end_pin, 2);
    EXPECT_EQ(net.connect[ic].vtx[1].x, 5000000);
    EXPECT_EQ(net.connect[ic].vtx[1].pad_layer, TOP);
    EXPECT_THROW(nets.ChangeConnectionEndPin(net, ic, false, *parts.FindPart("R1"), "2"),
                 std::out_of_range);
}

TEST_F(Traces, PinsWithoutPartOrFootprintPinGetNoConnection) {
    nets.AddPinToNet(net, "X1", "1", false);
    nets.AddPinToNet(net, "Q7", "1", false);
    // X1.1 and Q7.1 are in the net as pins 4 and 5 but have no place to draw a trace from, which
    // gives an empty result. Index 6 is no pin of the net at all, and that throws instead.
    EXPECT_EQ(nets.AddPinToPinConnection(net, 0, 4), std::nullopt);
    EXPECT_EQ(nets.AddStubConnection(net, 5), std::nullopt);
    EXPECT_EQ(net.NumCons(), 0);
    EXPECT_THROW(nets.AddStubConnection(net, 6), std::out_of_range);
}

} // namespace

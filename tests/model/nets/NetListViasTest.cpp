#include "NetFixture.h"

#include "foundation/outlines/PolyLine.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int RAT = LAY_RAT_LINE;
constexpr int TOP = LAY_TOP_COPPER;
constexpr int BOT = LAY_BOTTOM_COPPER;
constexpr int INNER = LAY_INNER1;
constexpr Length W = 200000;

/// Pins: U1.1 (through, 0 0), U1.2 (through, 1000000 0), R1.1 (top pad, 5000000 0).
struct Vias : ::testing::Test, NetFixture {
    Vias() : net(*nets.AddNet("N", 3, 0, 0, 0)) {
        nets.AddPinToNet(net, "U1", "1", false);
        nets.AddPinToNet(net, "U1", "2", false);
        nets.AddPinToNet(net, "R1", "1", false);
    }

    /// A stub from pin p along x = 0 with one segment per layer, 1 mm apart.
    int Stub(int p, const std::vector<int>& layers) {
        const int ic = *nets.AddStubConnection(net, p);
        Length y = 0;
        for (int layer : layers)
            nets.AppendStubSegment(net, ic, 0, y += 1000000, layer, layer == RAT ? 0 : W);
        return ic;
    }

    /// Which vertices of the connection have a via.
    std::vector<bool> ViaFlags(int ic) const {
        std::vector<bool> flags;
        for (const cvertex& v : net.connect.at(ic).vtx)
            flags.push_back(v.HasVia());
        return flags;
    }

    /// Ends a new stub from pin p, one segment on `layer`, on vertex iv of connection ic.
    int Branch(int p, int ic, int iv, int layer, int tee_id) {
        const cvertex& at = net.connect[ic].vtx[iv];
        const int branch = *nets.AddStubConnection(net, p);
        nets.AppendStubSegment(net, branch, at.x, at.y, layer, layer == RAT ? 0 : W);
        net.connect[ic].vtx[iv].tee_ID = tee_id;
        net.connect[branch].vtx.back().tee_ID = tee_id;
        nets.AddTeeId(tee_id);
        nets.UpdateVia(net, branch, 1, false); // decides the tee's trace vertex too
        return branch;
    }

    cnet& net;
};

// A via stands exactly at a change between two routed layers; ratlines and the stub's free end
// never make one.
TEST_F(Vias, FollowTheLayersOfTheSegments) {
    struct Case {
        std::vector<int> layers;
        std::vector<bool> vias; ///< per vertex, the start pin's first
    };
    const Case cases[] = {
        {{TOP, BOT}, {false, true, false}},
        {{TOP, TOP}, {false, false, false}},
        {{TOP, RAT}, {false, false, false}},
        {{RAT, BOT}, {false, false, false}},
        {{TOP, INNER, INNER, BOT}, {false, true, false, true, false}},
    };
    for (const Case& c : cases) {
        const int ic = Stub(0, c.layers);
        EXPECT_EQ(ViaFlags(ic), c.vias) << "stub of " << c.layers.size() << " segments";
        nets.RemoveConnection(net, ic, false);
    }
}

TEST_F(Vias, TakeTheNetsSizesAndKeepSizesTheyHave) {
    net.def_via_w = 800000; // the net's own pad; its hole follows the project
    const int ic = Stub(0, {TOP, BOT, BOT});
    cvertex& bend = net.connect[ic].vtx[1];
    EXPECT_EQ(bend.via_w, 800000);
    EXPECT_EQ(bend.via_hole_w, DEFAULT_VIA_HOLE_W);
    bend.via_w = 700000;
    bend.via_hole_w = 400000;
    nets.ChangeSegmentLayer(net, ic, 0, INNER);
    EXPECT_EQ(bend.via_w, 700000) << "a via that is still needed keeps its sizes";
    EXPECT_EQ(bend.via_hole_w, 400000);
    nets.UnrouteSegmentOnly(net, ic, 0);
    EXPECT_EQ(bend.via_w, 0);
    EXPECT_EQ(bend.via_hole_w, 0);
}

TEST_F(Vias, PinEndsAndFreeEndsChangeOnlyByForcing) {
    const int ratline = *nets.AddPinToPinConnection(net, 0, 1);
    nets.RouteSegment(net, ratline, 0, TOP, W);
    const int stub = Stub(2, {TOP, TOP});
    EXPECT_EQ(ViaFlags(ratline), (std::vector{false, false}));
    for (const auto& [ic, iv] :
         {std::pair{ratline, 0}, std::pair{ratline, 1}, std::pair{stub, 0}, std::pair{stub, 2}}) {
        nets.SetForcedVia(net, ic, iv, false);
        EXPECT_EQ(net.connect[ic].vtx[iv].via_w, DEFAULT_VIA_W) << ic << "." << iv;
        nets.ClearForcedVia(net, ic, iv, false);
        EXPECT_FALSE(net.connect[ic].vtx[iv].HasVia()) << ic << "." << iv;
    }
    // Nothing but forcing gives a pin vertex a via.
    nets.ChangeSegmentLayer(net, ratline, 0, BOT);
    EXPECT_EQ(ViaFlags(ratline), (std::vector{false, false}));
}

// The tee's trace vertex gets the via when a branch arrives on another copper layer; a branch
// still unrouted joins no layer, and the branch's own end never has one.
TEST_F(Vias, AtATeeJoinTheLayersOfTraceAndBranches) {
    const int trace = Stub(0, {TOP, TOP});
    const int ratline_branch = Branch(2, trace, 1, RAT, 77);
    EXPECT_FALSE(nets.TeeJoinsLayers(net, 77));
    EXPECT_FALSE(net.connect[trace].vtx[1].HasVia());
    const int branch = Branch(1, trace, 1, BOT, 77);
    EXPECT_TRUE(nets.TeeJoinsLayers(net, 77));
    EXPECT_TRUE(net.connect[trace].vtx[1].HasVia());
    EXPECT_FALSE(net.connect[branch].vtx.back().HasVia());
    EXPECT_FALSE(net.connect[ratline_branch].vtx.back().HasVia());

    nets.ChangeSegmentLayer(net, branch, 0, TOP);
    EXPECT_FALSE(net.connect[trace].vtx[1].HasVia()) << "the branch came onto the trace's layer";

    const std::optional<VertexRef> found = nets.FindTeeVertex(77);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->net, &net);
    EXPECT_EQ(found->ic, trace);
    EXPECT_EQ(found->iv, 1);
    EXPECT_FALSE(nets.FindTeeVertex(78));
}

TEST_F(Vias, RemovingTheLastBranchClearsTheTeeAndMergesItsRatlines) {
    const int trace = *nets.AddPinToPinConnection(net, 0, 1);
    nets.InsertSegment(net, trace, 0, 500000, 500000, RAT, 0, RouteDirection::FromStart, true);
    const int first = Branch(2, trace, 1, TOP, 9);
    const int second = Branch(2, trace, 1, BOT, 9);
    EXPECT_TRUE(nets.DetachBranch(net, first)) << "the second branch still ends on the tee";
    EXPECT_EQ(net.connect[first].vtx.back().tee_ID, 0);
    EXPECT_EQ(net.connect[trace].NumSegs(), 2);
    EXPECT_EQ(net.connect[trace].vtx[1].tee_ID, 9);
    nets.RemoveConnection(net, second, false);
    EXPECT_EQ(net.connect[trace].NumSegs(), 1) << "the ratlines on either side are one again";
    EXPECT_FALSE(nets.FindTeeId(9));
}

// On inner layers a via has a pad only where a trace or an area of its net joins it.
TEST_F(Vias, PadOnAnInnerLayerOnlyWhereSomethingJoins) {
    nets.SetNumCopperLayers(4);
    nets.SetViaAnnularRing(100000);
    const int ic = Stub(0, {TOP, BOT, BOT});
    const cvertex& via = net.connect[ic].vtx[1];
    const Length ring_pad = DEFAULT_VIA_HOLE_W + 2 * 100000;
    struct Case {
        int layer;
        int status;
        Length pad;
    };
    for (const Case& c : {Case{TOP, VIA_TRACE, DEFAULT_VIA_W}, Case{BOT, VIA_TRACE, DEFAULT_VIA_W},
                          Case{INNER, 0, 0}, Case{INNER + 1, 0, 0}}) {
        const ViaPad pad = nets.GetViaPadOnLayer(net, ic, 1, c.layer);
        EXPECT_EQ(pad.status, c.status) << c.layer;
        EXPECT_EQ(pad.pad_w, c.pad) << c.layer;
        EXPECT_EQ(pad.hole_w, DEFAULT_VIA_HOLE_W) << c.layer;
    }

    const int ia = nets.NewArea(net, INNER, -2000000, -2000000, 0);
    nets.AddAreaCorner(net, ia, 2000000, -2000000, 0, false);
    nets.AddAreaCorner(net, ia, 2000000, 3000000, 0, false);
    nets.AddAreaCorner(net, ia, -2000000, 3000000, 0, false);
    ASSERT_TRUE(nets.CloseArea(net, ia, 0));
    const ViaPad in_area = nets.GetViaPadOnLayer(net, ic, 1, INNER);
    EXPECT_EQ(in_area.status, VIA_AREA);
    EXPECT_EQ(in_area.pad_w, ring_pad);

    nets.ChangeSegmentLayer(net, ic, 1, INNER + 1);
    const ViaPad on_trace = nets.GetViaPadOnLayer(net, ic, 2, INNER + 1);
    EXPECT_EQ(on_trace.status, VIA_TRACE);
    EXPECT_EQ(on_trace.pad_w, ring_pad);
    EXPECT_EQ(via.via_w, DEFAULT_VIA_W);
    EXPECT_EQ(nets.GetViaLayerStatus(net, ic, 0, TOP), 0) << "the start pin is not a via";
}

TEST_F(Vias, ABranchEndOnATeeShowsTheTeesViaOnInnerLayers) {
    nets.SetNumCopperLayers(4);
    nets.SetViaAnnularRing(100000);
    const int trace = Stub(0, {TOP, TOP});
    net.connect[trace].vtx[1].via_w = 900000; // kept: the tee needs a via
    net.connect[trace].vtx[1].via_hole_w = 500000;
    const int branch = Branch(1, trace, 1, INNER, 5);
    ASSERT_EQ(net.connect[trace].vtx[1].via_w, 900000);
    const ViaPad pad = nets.GetViaPadOnLayer(net, branch, 1, INNER);
    EXPECT_EQ(pad.status, VIA_TRACE);
    EXPECT_EQ(pad.pad_w, 900000);
    EXPECT_EQ(pad.hole_w, 500000);

    // A tee on one layer only: the branch end is plain trace copper there.
    nets.ChangeSegmentLayer(net, branch, 0, TOP);
    EXPECT_EQ(nets.GetViaLayerStatus(net, branch, 1, TOP), 0);
}

TEST_F(Vias, NewTeeIdsAreNeverZeroNorInUse) {
    nets.AddTeeId(0);
    nets.AddTeeId(12);
    nets.AddTeeId(12);
    EXPECT_EQ(nets.GetTeeIds(), std::vector<int>{12});
    std::set<int> seen{12};
    for (int i = 0; i < 500; ++i) { // all within the same second or two
        const int tee = nets.NewTeeId();
        EXPECT_GE(tee, 1);
        EXPECT_LE(tee, PoolRandom::MAX);
        EXPECT_TRUE(seen.insert(tee).second) << tee << " handed out twice";
    }
    EXPECT_EQ(nets.GetTeeIds().size(), seen.size());
    nets.DropTeeId(12);
    EXPECT_FALSE(nets.FindTeeId(12));
}

} // namespace

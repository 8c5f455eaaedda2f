/*
 * Checks the bookkeeping of a net list over fake parts: nested iteration, links between net pins
 * and part pins, lookups, extent, and connections rebuilt from data. A helper builds each net from
 * a list of pins, and connections are then laid between positions in that list, so the order of
 * the pins fixes the indices the checks expect. Links are held on both sides, by the net pin and
 * by the part pin, and the tests read both. The copy and install tests take a connection apart and
 * compare what is built from it with the source.
 */
#include "NetFixture.h"

#include "foundation/outlines/PolyLine.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct NetListTest : ::testing::Test, NetFixture {
    // Pins go in one after another, so a pin's position in the braces is its index in the net: in
    // {{"U1", "1"}, {"R1", "1"}} R1.1 is net pin 1. A reference without a placed part is accepted
    // as well. The returned reference stays usable while further nets are added, which the tests
    // rely on when they hold several at once.
    cnet& Net(std::string_view name, std::vector<std::pair<const char*, const char*>> pins) {
        cnet& net = *nets.AddNet(name, 0, 0, 0, 0);
        for (const auto& [ref, pin] : pins)
            nets.AddPinToNet(net, ref, pin, false);
        return net;
    }

    // The part's side of the link. The index counts the footprint's pins from 0, so U1.1 is pin 0
    // here whatever its place in the net.
    cnet* PartPinNet(const char* ref, int pin) {
        return FakeParts::Of(*parts.FindPart(ref)).pins.at(pin).net;
    }
};

TEST_F(NetListTest, IterationNestsAndIsBounded) {
    EXPECT_EQ(nets.FirstNet(), nullptr);
    EXPECT_EQ(nets.NetIterationDepth(), 0) << "an empty list opens no level";
    // Added out of order on purpose: the expected text shows that iteration goes by name, not by
    // insertion.
    for (const char* name : {"C", "A", "B"})
        nets.AddNet(name, 0, 0, 0, 0);

    std::string seen;
    // Both loops run over the same list, so each FirstNet needs a position of its own. With one
    // shared position the inner loop would use up the outer one after "AA AB AC". A level closes
    // when its NextNet returns null, which brings the depth back to 0 without an abort.
    for (cnet* outer = nets.FirstNet(); outer; outer = nets.NextNet())
        for (cnet* inner = nets.FirstNet(); inner; inner = nets.NextNet())
            seen += outer->name + inner->name + " ";
    EXPECT_EQ(seen, "AA AB AC BA BB BC CA CB CC ");
    EXPECT_EQ(nets.NetIterationDepth(), 0);

    nets.FirstNet();
    nets.AbortNetIteration();
    EXPECT_EQ(nets.NetIterationDepth(), 0);
    // A second abort with no level open has to be harmless, and the depth must not fall below 0.
    nets.AbortNetIteration();
    EXPECT_EQ(nets.NextNet(), nullptr) << "nothing is open";

    // Loops that forget to close their level fail at the limit instead of overrunning it.
    for (int level = 0; level < MAX_NET_ITERATION_DEPTH; ++level)
        nets.FirstNet();
    // The refused call must leave the depth at the limit; counting the level before the check
    // would leave it one too high.
    EXPECT_THROW(nets.FirstNet(), std::logic_error);
    EXPECT_EQ(nets.NetIterationDepth(), MAX_NET_ITERATION_DEPTH);
}

TEST_F(NetListTest, RemovingANetInsideALoopKeepsTheLoopGoing) {
    for (const char* name : {"A", "B", "C"})
        nets.AddNet(name, 0, 0, 0, 0);
    std::string seen;
    // B goes while A is the current net, so the position must not rest on a next net chosen before
    // the loop body ran. The step from A then lands on C.
    for (cnet* net = nets.FirstNet(); net; net = nets.NextNet()) {
        seen += net->name;
        if (net->name == "A")
            nets.RemoveNet(*nets.FindNet("B"));
    }
    EXPECT_EQ(seen, "AC");
}

TEST_F(NetListTest, PinsLinkToPlacedPartsAndUnlinkWithTheirNet) {
    // Three kinds of pin: U1.1 exists, Q9 is not placed, and U1 has no pin 9. All three stay in
    // the net, so U1.9 is found at index 2.
    cnet& a = Net("A", {{"U1", "1"}, {"Q9", "1"}, {"U1", "9"}});
    EXPECT_EQ(a.pin[0].part, parts.FindPart("U1"));
    EXPECT_EQ(a.pin[1].part, nullptr) << "no placed part of that reference";
    EXPECT_EQ(PartPinNet("U1", 0), &a);
    EXPECT_EQ(nets.FindNetPinIndex(a, "U1", "9"), 2);
    EXPECT_EQ(nets.FindNetPinIndex(a, "u1", "1"), std::nullopt);

    cnet& b = Net("B", {{"R1", "1"}, {"U1", "2"}});
    // R1.1 stays listed in B but its part pin now names C. Removing B may therefore clear only the
    // part pins that still point to B: U1.2 is freed and R1.1 is left to C.
    Net("C", {{"R1", "1"}}); // takes R1.1 over from B
    nets.RemoveNet(b);
    EXPECT_EQ(PartPinNet("U1", 1), nullptr);
    EXPECT_EQ(PartPinNet("R1", 0), nets.FindNet("C")) << "a pin another net took keeps it";
    EXPECT_EQ(nets.FindNet("B"), nullptr);
}

TEST_F(NetListTest, PinPairsAreFoundByFootprintPin) {
    // The lookup takes indices of footprint pins and returns indices of net pins. U1 index 1 is
    // pin "2", net pin 1, and R1 index 1 is also pin "2", net pin 2. R1 index 0 is R1.1, which
    // this net lacks, so the last lookup finds no pair.
    cnet& a = Net("A", {{"U1", "1"}, {"U1", "2"}, {"R1", "2"}});
    cpart* u1 = parts.FindPart("U1");
    cpart* r1 = parts.FindPart("R1");
    EXPECT_EQ(a.FindPinPairIndices(parts, u1, 1, r1, 1), (std::pair{1, 2}));
    EXPECT_EQ(a.FindPinPairIndices(parts, u1, 0, u1, 0), (std::pair{0, 0}));
    EXPECT_EQ(a.FindPinPairIndices(parts, u1, 0, r1, 0), std::nullopt);
}

TEST_F(NetListTest, ExtentCoversViasWholeAndAreas) {
    EXPECT_EQ(nets.GetNetsExtent(), std::nullopt);
    cnet& a = Net("A", {{"U1", "1"}});
    const int ic = *nets.AddStubConnection(a, 0);
    // The stub has just its start vertex, at (0, 0). The extent reaches the full 600000 to each
    // side, not half the via's width.
    a.connect[ic].vtx[0].via_w = 600000;
    EXPECT_EQ(nets.GetNetsExtent(), (Rect{-600000, 600000, 600000, -600000}));
    const int ia = nets.NewArea(a, LAY_TOP_COPPER, 0, 0, 0);
    // With the corner that NewArea sets, the area spans (0, 0) to (2000000, 3000000). It pushes
    // the right and top edges out, while the via still sets the left and bottom ones.
    nets.AddAreaCorner(a, ia, 2000000, 0, 0, false);
    nets.AddAreaCorner(a, ia, 2000000, 3000000, 0, false);
    ASSERT_TRUE(nets.CloseArea(a, ia, 0));
    EXPECT_EQ(nets.GetNetsExtent(), (Rect{-600000, 3000000, 2000000, -600000}));
}

TEST_F(NetListTest, CopyHoldsTheSameTracesWithoutOwnWidths) {
    cnet& a = Net("A", {{"U1", "1"}, {"U1", "2"}, {"R1", "1"}});
    // The net's own width and its hidden state are set to values that must not reach the copy; the
    // widths of the segments must.
    a.def_w = 123;
    const int ic = *nets.AddPinToPinConnection(a, 0, 1);
    nets.InsertSegment(a, ic, 0, 0, 800000, LAY_TOP_COPPER, 300000, RouteDirection::FromStart,
                       true);
    nets.InsertSegment(a, ic, 1, 1000000, 0, LAY_BOTTOM_COPPER, 300000, RouteDirection::FromStart,
                       true);
    a.connect[ic].locked = true;
    const int stub = *nets.AddStubConnection(a, 2);
    nets.AppendStubSegment(a, stub, 5000000, 900000, LAY_TOP_COPPER, 100000);
    // A via at the free end of a stub exists by force alone, so the copy has to carry the flag
    // along with the sizes.
    nets.SetForcedVia(a, stub, 1, false);
    a.visible = false;

    CNetList copy(nullptr, &parts);
    copy.CopyFrom(nets);
    const cnet* b = copy.FindNet("A");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->def_w, 0);
    EXPECT_TRUE(b->visible);
    EXPECT_EQ(b->NumPins(), 3);
    ASSERT_EQ(b->NumCons(), 2);
    // Compared through ConnectionData on both sides, which leaves out what belongs to one list,
    // such as unique ids.
    for (int i = 0; i < 2; ++i) {
        const ConnectionData from = nets.GetConnectionData(a, i);
        const ConnectionData to = copy.GetConnectionData(*b, i);
        EXPECT_EQ(to.start_pin, from.start_pin);
        EXPECT_EQ(to.end_pin, from.end_pin);
        EXPECT_EQ(to.locked, from.locked);
        ASSERT_EQ(to.seg.size(), from.seg.size());
        for (std::size_t is = 0; is < to.seg.size(); ++is) {
            EXPECT_EQ(to.seg[is].layer, from.seg[is].layer);
            EXPECT_EQ(to.seg[is].width, from.seg[is].width);
        }
        for (std::size_t iv = 0; iv < to.vtx.size(); ++iv) {
            EXPECT_EQ(to.vtx[iv].x, from.vtx[iv].x);
            EXPECT_EQ(to.vtx[iv].y, from.vtx[iv].y);
            EXPECT_EQ(to.vtx[iv].force_via, from.vtx[iv].force_via);
            EXPECT_EQ(to.vtx[iv].via_w, from.vtx[iv].via_w);
        }
    }
}

// A connection the copy cannot build is left out, and the ones after it move down: the
// copy's areas must then name them by their new indices.
TEST_F(NetListTest, CopyWithoutAConnectionKeepsItsAreaContactsInStep) {
    cnet& a = Net("A", {{"R1", "1"}, {"U1", "2"}, {"U1", "1"}});
    nets.AddPinToPinConnection(a, 0, 1);
    const int stub = *nets.AddStubConnection(a, 2);
    nets.AppendStubSegment(a, stub, 0, 2000000, LAY_TOP_COPPER, 100000);
    const int ia = nets.NewArea(a, LAY_TOP_COPPER, -500000, 1500000, 0);
    nets.AddAreaCorner(a, ia, 500000, 1500000, 0, false);
    nets.AddAreaCorner(a, ia, 500000, 2500000, 0, false);
    nets.AddAreaCorner(a, ia, -500000, 2500000, 0, false);
    ASSERT_TRUE(nets.CloseArea(a, ia, 0));
    // The contact is the stub's end at (0, 2000000), inside the square from (-500000, 1500000) to
    // (500000, 2500000). It belongs to connection 1, vertex 1.
    ASSERT_EQ(a.area[ia].vias.size(), 1u);
    FakeParts::Of(*parts.FindPart("R1")).footprint.reset(); // its pins are gone

    CNetList copy(nullptr, &parts);
    copy.CopyFrom(nets);
    const cnet& b = *copy.FindNet("A");
    ASSERT_EQ(b.NumCons(), 1);
    ASSERT_EQ(b.area.at(0).vias.size(), 1u);
    // Connection 0 hung on R1.1 and was not copied, so the stub moved from index 1 to 0. A contact
    // copied unchanged would name connection 1, which the copy does not have.
    EXPECT_EQ(b.area[0].vias[0].ic, 0);
    EXPECT_EQ(b.area[0].vias[0].iv, 1);
}

TEST_F(NetListTest, InstallingFromDataRebuildsTheSameConnection) {
    cnet& a = Net("A", {{"U1", "1"}, {"U1", "2"}});
    const int ic = *nets.AddPinToPinConnection(a, 0, 1);
    nets.InsertSegment(a, ic, 0, 0, 800000, LAY_TOP_COPPER, 300000, RouteDirection::FromStart,
                       true);
    nets.InsertSegment(a, ic, 1, 1000000, 0, LAY_BOTTOM_COPPER, 300000, RouteDirection::FromStart,
                       true);
    const ConnectionData data = nets.GetConnectionData(a, ic);
    // The source connection stays in place, so the rebuilt one is appended as index 1.
    const std::optional<int> again = nets.InstallConnection(a, data);
    ASSERT_EQ(again, 1);
    const ConnectionData copy = nets.GetConnectionData(a, *again);
    ASSERT_EQ(copy.vtx.size(), 3u);
    EXPECT_EQ(copy.vtx[1].via_w, DEFAULT_VIA_W);
    EXPECT_EQ(copy.seg[1].layer, LAY_BOTTOM_COPPER);
    EXPECT_EQ(copy.vtx[2].x, 1000000);
}

TEST_F(NetListTest, ATeeKeepsItsViaWhicheverOfTraceAndBranchIsInstalledFirst) {
    // The trace's tee joins its bottom copper to the branch's top copper; only the tee
    // makes the via, whose size is not the net's.
    const ConnectionData trace{0,
                               1,
                               false,
                               {{LAY_RAT_LINE, 0}, {LAY_BOTTOM_COPPER, 300000}},
                               {{}, {500000, 500000, false, 700000, 400000, 9}, {}}};
    const ConnectionData branch{
        2, std::nullopt, false, {{LAY_TOP_COPPER, 300000}}, {{}, {500000, 500000, false, 0, 0, 9}}};
    // Installed first, the trace has a ratline and bottom copper at the tee, which alone call for
    // no via. Its sizes must survive until the branch arrives. Installed second, it finds the
    // branch's top copper already there.
    for (const bool trace_first : {true, false}) {
        cnet& net = Net(trace_first ? "T" : "B", {{"U1", "1"}, {"U1", "2"}, {"R1", "1"}});
        for (const ConnectionData* data :
             trace_first ? std::vector{&trace, &branch} : std::vector{&branch, &trace})
            ASSERT_TRUE(nets.InstallConnection(net, *data)) << trace_first;
        // The trace's index is its place in the order of installing: 0 when it goes first, 1 after
        // the branch.
        const cconnect& c = net.connect[trace_first ? 0 : 1];
        EXPECT_EQ(c.vtx.at(1).via_w, 700000) << trace_first;
        EXPECT_EQ(c.vtx.at(1).via_hole_w, 400000) << trace_first;
    }
    // A tee that turns out not to join layers loses the via when its branch comes.
    cnet& flat = Net("F", {{"U1", "1"}, {"U1", "2"}, {"R1", "1"}});
    ConnectionData bottom_branch = branch;
    bottom_branch.seg[0].layer = LAY_BOTTOM_COPPER;
    nets.InstallConnection(flat, trace);
    nets.InstallConnection(flat, bottom_branch);
    // Bottom copper on both the trace and the branch leaves nothing to join, so the stored 700000
    // is dropped.
    EXPECT_FALSE(flat.connect[0].vtx.at(1).HasVia());
}

TEST_F(NetListTest, ANameGivenTwiceReplacesTheEarlierNet) {
    Net("A", {{"U1", "1"}});
    // Adding the name again discards the first net along with its links: U1.1 is freed because the
    // new net has no pins.
    cnet& again = Net("A", {});
    EXPECT_EQ(nets.FindNet("A"), &again);
    EXPECT_EQ(nets.Nets().size(), 1u);
    EXPECT_EQ(PartPinNet("U1", 0), nullptr);
}

} // namespace

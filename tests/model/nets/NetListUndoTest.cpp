/*
 * Checks that undo records bring nets and connections back, using a net list that draws into a
 * display list. Each test opens an event, pushes records made from the present state, edits the
 * nets and then undoes the event through the callbacks of CNetList. The last record pushed is the
 * first undone, so the order of pushing decides what is in place when each connection is rebuilt.
 * Other tests cover records that no longer fit the board and records dropped without being undone.
 */
#include "NetFixture.h"

#include "foundation/display/DisplayList.h"
#include "foundation/undo/UndoList.h"
#include "model/nets/NetUndo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int RAT = LAY_RAT_LINE;
constexpr int TOP = LAY_TOP_COPPER;
constexpr int BOT = LAY_BOTTOM_COPPER;
constexpr Length W = 200000;

/// Everything undo must bring back of one connection, its unique ids included.
std::string describe(const cnet& net, const cconnect& c) {
    std::string text = std::to_string(c.m_uid.value()) + " pins " + std::to_string(c.start_pin) +
                       "-" + (c.end_pin ? std::to_string(*c.end_pin) : "stub") +
                       (c.locked ? " locked" : "") + "\n";
    for (const cseg& s : c.seg)
        text += " seg " + std::to_string(s.m_uid.value()) + " " + std::to_string(s.layer) + " " +
                std::to_string(s.width) + "\n";
    for (const cvertex& v : c.vtx)
        text += " vtx " + std::to_string(v.m_uid.value()) + " " + std::to_string(v.x) + "," +
                std::to_string(v.y) + (v.force_via_flag ? " forced" : "") + " via " +
                std::to_string(v.via_w) + "/" + std::to_string(v.via_hole_w) + " tee " +
                std::to_string(v.tee_ID) + "\n";
    return net.name + ": " + text;
}

std::vector<std::string> pins_of(const cnet& net) {
    std::vector<std::string> pins;
    for (const cpin& pin : net.pin)
        pins.push_back(pin.ref_des + "." + pin.pin_name);
    return pins;
}

/// A drawn board: U1.1 (0), U1.2 (1), R1.1 (2) and C1.1 (3) in the net "N".
struct Undo : ::testing::Test {
    // The order of the pins fixes the indices used throughout: connections name their ends as 0 to
    // 3. Default sizes are set before any copper is laid, since vias take theirs from them.
    Undo() : nets(&dlist, &parts) {
        add_board_parts(parts);
        nets.SetDefaultWidths(DEFAULT_TRACE_W, DEFAULT_VIA_W, DEFAULT_VIA_HOLE_W);
        nets.SetNumCopperLayers(2);
        net = nets.AddNet("N", 4, 0, 0, 0);
        for (const auto& [ref, pin] : {std::pair{"U1", "1"}, std::pair{"U1", "2"},
                                       std::pair{"R1", "1"}, std::pair{"C1", "1"}})
            nets.AddPinToNet(*net, ref, pin, false);
    }

    // Copies the connection as it stands at this moment, so it has to be called before the edit
    // that is to be undone.
    void PushConnection(int ic) {
        undo.AddItem(UNDO_CONNECT_MODIFY, nets.MakeConnectionUndoRecord(*net, ic, 1),
                     CNetList::ConnectionUndoCallback, 1);
    }
    // The type picks what undoing does: restore the pins, remove a net that was added, or lay its
    // ratlines afresh.
    void PushNet(const cnet& which, NetUndoType type) {
        undo.AddItem(type, nets.MakeNetUndoRecord(which), CNetList::NetUndoCallback, 1);
    }
    // Each call undoes one item, and the loop ends when the list reports that it undid none.
    void UndoEvent() {
        while (undo.UndoLastItem())
            ;
    }
    FakePin& Pin(const char* ref, int index) {
        return FakeParts::Of(*parts.FindPart(ref)).pins.at(index);
    }

    // The order of these members matters: the net list takes the addresses of the display list and
    // the parts, so both must exist before it and outlive it. The undo list comes last and so is
    // destroyed first, while the nets are still there.
    CDisplayList dlist{1};
    FakeParts parts;
    CNetList nets;
    cnet* net = nullptr;
    CUndoList undo{100};
};

// The board editor's snapshot of a net: one record per connection, then the net record.
// Undoing it brings back the pins and every connection with its ids, vias, tees and flags.
TEST_F(Undo, SnapshotOfANetRestoresItExactly) {
    // U1.1 to U1.2 by way of (500000, 500000) and (700000, 500000): top, bottom, and a ratline for
    // the rest. The change from top to bottom puts a via at vertex 1.
    const int trace = *nets.AddPinToPinConnection(*net, 0, 1);
    nets.InsertSegment(*net, trace, 0, 500000, 500000, TOP, W, RouteDirection::FromStart, true);
    nets.InsertSegment(*net, trace, 1, 700000, 500000, BOT, W, RouteDirection::FromStart, true);
    // Sizes given by hand, so that a restore which merely took the net's defaults would show up in
    // the comparison.
    net->connect[trace].vtx[1].via_w = 700000;
    net->connect[trace].vtx[1].via_hole_w = 400000;
    net->connect[trace].locked = true;
    const int stub = *nets.AddStubConnection(*net, 3);
    nets.AppendStubSegment(*net, stub, 0, 6000000, BOT, W);
    nets.AppendStubSegment(*net, stub, 2000000, 6000000, BOT, W);
    nets.SetForcedVia(*net, stub, 2, false);
    net->connect[stub].vtx[2].via_w = 650000;
    net->connect[stub].vtx[2].via_hole_w = 350000;
    const int branch = *nets.AddStubConnection(*net, 2);
    nets.AppendStubSegment(*net, branch, 3000000, 500000, TOP, W);
    nets.AppendStubSegment(*net, branch, 500000, 500000, TOP, W);
    const int tee = nets.NewTeeId();
    // The branch ends at (500000, 500000), the trace's vertex 1. Both vertices must carry the same
    // id for undo to join them again.
    net->connect[trace].vtx[1].tee_ID = tee;
    net->connect[branch].vtx[2].tee_ID = tee;
    nets.DrawConnection(*net, branch);

    std::vector<std::string> before;
    for (const cconnect& c : net->connect)
        before.push_back(describe(*net, c));
    const std::vector<std::string> pins = pins_of(*net);
    undo.NewEvent();
    // The net record goes in last and is thus undone first. The pins are back before the
    // connections that refer to them by index are rebuilt.
    for (int ic = 0; ic < net->NumCons(); ++ic)
        PushConnection(ic);
    PushNet(*net, UNDO_NET_MODIFY);

    // The edit: the traces go, a pin joins and gets a ratline.
    while (net->NumCons())
        nets.RemoveConnection(*net, net->NumCons() - 1, false);
    // R1.2 becomes net pin 4 and gets a ratline from R1.1, pin 2. Undo has to take away both, or
    // the net would end with four connections instead of three.
    nets.AddPinToNet(*net, "R1", "2", false);
    nets.AddPinToPinConnection(*net, 2, 4);
    ASSERT_EQ(Pin("R1", 1).net, net);

    UndoEvent();
    EXPECT_EQ(pins_of(*net), pins);
    EXPECT_EQ(Pin("R1", 1).net, nullptr) << "the pin the edit added is no longer the net's";
    EXPECT_EQ(Pin("U1", 0).net, net);
    ASSERT_EQ(net->NumCons(), 3);
    for (int k = 0; k < 3; ++k) // the records come back newest first
        EXPECT_EQ(describe(*net, net->connect[k]), before[2 - k]);
    // Removing the traces gave the id up. Two restored vertices carry it, yet it must be
    // registered once.
    EXPECT_EQ(nets.GetTeeIds(), std::vector<int>{tee});
    // They stand at the trace's vertex 1 and at the forced end of the stub. The branch's end on
    // the tee has no via of its own.
    EXPECT_EQ(dlist.GetLayerElements(LAY_PAD_THRU).size(), 2u) << "two vias drawn again";
}

// A bend within reach of a through-hole end pin ends the route there, as when a file is
// read: the record is rebuilt up to the pin instead of running out of segments.
TEST_F(Undo, ARouteThatReachesItsEndPinEarlyEndsThere) {
    const int ic = *nets.AddPinToPinConnection(*net, 0, 1);
    nets.InsertSegment(*net, ic, 0, 500000, 500000, TOP, W, RouteDirection::FromStart, true);
    // The bend now lies 5 units short of the centre of U1.2 at (1000000, 0). The record still
    // holds two segments, the top one to the bend and a ratline for the last 5 units.
    nets.MoveVertex(*net, ic, 1, 999995, 0);
    const int first_uid = net->connect[ic].seg[0].m_uid.value();
    undo.NewEvent();
    PushConnection(ic);
    nets.RemoveConnection(*net, ic, false);
    ASSERT_NO_THROW(UndoEvent());
    ASSERT_EQ(net->NumCons(), 1);
    const cconnect& c = net->connect[0];
    ASSERT_EQ(c.NumSegs(), 1);
    EXPECT_EQ(c.seg[0].layer, TOP);
    // The surviving segment is the first of the record, with its id, and its end is set exactly on
    // the pin's centre instead of at 999995.
    EXPECT_EQ(c.seg[0].m_uid.value(), first_uid);
    EXPECT_EQ(std::pair(c.vtx[1].x, c.vtx[1].y), std::pair(1000000, 0));
}

TEST_F(Undo, RecordsThatCannotBeRestoredChangeNothing) {
    const int ratline = *nets.AddPinToPinConnection(*net, 0, 2);
    // A stub without a single segment: its record has no route to rebuild.
    const int empty_stub = *nets.AddStubConnection(*net, 1);
    undo.NewEvent();
    PushConnection(ratline);
    PushConnection(empty_stub);
    // The higher index goes first, so that the ratline is still at index 0 for the next call.
    nets.RemoveConnection(*net, empty_stub, false);
    nets.RemoveConnection(*net, ratline, false);
    FakeParts::Of(*parts.FindPart("R1")).footprint.reset(); // its pins are gone

    // Counted after the edit: an attempt that drew something before it gave up would leave the
    // number higher.
    const std::size_t elements = dlist.GetLayerElements(LAY_SELECTION).size();
    UndoEvent();
    EXPECT_EQ(net->NumCons(), 0);
    EXPECT_EQ(dlist.GetLayerElements(LAY_SELECTION).size(), elements);

    // A record of a net that has gone is only let go.
    undo.NewEvent();
    PushConnection(*nets.AddPinToPinConnection(*net, 0, 1));
    nets.RemoveNet(*net);
    ASSERT_NO_THROW(UndoEvent());
    EXPECT_TRUE(nets.Nets().empty());
}

TEST_F(Undo, DroppedRecordsLeaveTheNetsAsTheyAre) {
    const int ic = *nets.AddPinToPinConnection(*net, 0, 1);
    undo.NewEvent();
    PushConnection(ic);
    PushNet(*net, UNDO_NET_MODIFY);
    // Undoing an add record removes its net, so clearing the list must release the record without
    // running that step.
    PushNet(*net, UNDO_NET_ADD);
    undo.Clear();
    EXPECT_EQ(nets.FindNet("N"), net);
    EXPECT_EQ(net->NumCons(), 1);
    EXPECT_EQ(net->NumPins(), 4);
}

TEST_F(Undo, UndoingANewNetRemovesItAndFreesItsPartPins) {
    cnet* added = nets.AddNet("NEW", 1, 0, 0, 0);
    nets.AddPinToNet(*added, "C1", "2", false);
    ASSERT_EQ(Pin("C1", 1).net, added);
    undo.NewEvent();
    // An add record is made once the net exists, unlike a modify record, which is made before the
    // change.
    PushNet(*added, UNDO_NET_ADD);
    UndoEvent();
    EXPECT_EQ(nets.FindNet("NEW"), nullptr);
    EXPECT_EQ(Pin("C1", 1).net, nullptr);
    EXPECT_EQ(nets.FindNet("N"), net);
}

// Undoing an area edit lays the net's ratlines afresh along the shortest tree of its pins.
TEST_F(Undo, AnOptimizeRecordLaysTheRatlinesAgain) {
    // Pin 3 lies midway between the other two, 1270000 from each. The shortest tree joins both
    // outer pins to it, 2540000 in all, so the ratline between pins 1 and 2 laid below, as long as
    // that by itself, must go.
    parts.Add({"J1",
               "SIP3",
               {{"1", {0, 9000000}}, {"2", {2540000, 9000000}}, {"3", {1270000, 9000000}}}});
    cnet& line = *nets.AddNet("L", 3, 0, 0, 0);
    for (const char* pin : {"1", "2", "3"})
        nets.AddPinToNet(line, "J1", pin, false);
    nets.AddPinToPinConnection(line, 0, 1);
    undo.NewEvent();
    PushNet(line, UNDO_NET_OPTIMIZE);
    UndoEvent();
    ASSERT_EQ(line.NumCons(), 2);
    // Net pin 2 is J1.3, the middle one, and both new ratlines start there.
    EXPECT_EQ(std::pair(line.connect[0].start_pin, *line.connect[0].end_pin), std::pair(2, 1));
    EXPECT_EQ(std::pair(line.connect[1].start_pin, *line.connect[1].end_pin), std::pair(2, 0));
    EXPECT_EQ(line.connect[0].seg.at(0).layer, RAT);
}

} // namespace
